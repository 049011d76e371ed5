// Whether a run can write its results: checked once its input has been read
// and checked, before the design, so that a folder or file it cannot write
// is refused by name and not met with error screens and partial results.
#pragma once

#include "input_faults.h"
#include "input_refusal.h"

// The faults that keep a run from writing the result files of `values`:
// the program folder, where no new file can be made (tried with a probe file
// that is removed at once), and every result file that is there but is no
// regular file the user may write (tried by opening it for appending, which
// changes nothing). A name with "*" or "?" stands for the regular files it
// matches. A full disk cannot be foreseen and is not looked at.
input_faults result_writing_faults(const input_refusal_values& values);

// Refuses the run (exit status 2) with those faults; returns when there is
// none.
void refuse_unless_results_writable(const input_refusal_values& values);

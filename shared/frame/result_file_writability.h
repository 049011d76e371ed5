// Whether a run can write its results: checked once its input has been read
// and checked, before the design, so that a folder or file it cannot write
// is refused by name and not met with error screens and partial results.
#pragma once

#include "input_faults.h"
#include "input_refusal.h"

// Clears the stale results of `values` and gathers the faults that keep the
// run from writing its results, in this order:
// - every entry of a result file's name (a name with "*" or "?" standing for
//   every entry it matches, of any type) that may be replaced
//   (replaceable_result_file) is removed; every other one is a fault, named
//   once and left where it is: "Die Ergebnisdatei NAME kann nicht
//   geschrieben werden." (a write-protected file, another user's, a folder,
//   FIFO or link), or, for a file the run only removes, the message of a
//   stale result that cannot be removed (kept_result_file_message);
// - every entry of a work file's name but a folder is removed
//   (remove_work_files); a folder is a fault, left as it is: "Die
//   Arbeitsdatei NAME kann nicht geschrieben werden: unter ihrem Namen steht
//   ein Ordner.";
// - a probe file of a name no program uses is made, one byte written to it
//   (a byte needs a data block, an empty file none) and the file removed: a
//   folder that takes no new file is a fault, and so is a full disk or an
//   exhausted quota, named with its cause. A file size limit is no fault
//   here: the writes meet it and say so.
input_faults result_writing_faults(const input_refusal_values& values);

// Refuses the run (exit status 2) with those faults, under a head that names
// the program folder; returns when there is none.
void refuse_unless_results_writable(const input_refusal_values& values);

// Refuses the run (exit status 2) with write faults met later in the run
// (a work file the run cannot go on without), under the same head; returns
// when there is none.
void refuse_result_writing_faults(const input_refusal_values& values, const input_faults& faults);

// The stale results of a program folder: what an earlier run left under the
// names of this run's result and work files, removed so that nothing of an
// earlier run can pass for this one. One rule decides for the check before
// the design and for the removal of a refused run's results.
#pragma once

#include <string>
#include <vector>

#include "input_refusal.h"

// The entries of the program folder a result-file name stands for: every
// entry (of any type: file, folder, FIFO, link) named like a plain name or
// matched by a name with "*" or "?", regardless of case. None for a name
// that is not bare.
std::vector<std::string> result_file_entries(const std::string& name);

// Whether a result file may be replaced: a regular file (not a link) that is
// not write-protected (its owner's write bit is set, the rule of
// delete_files) and that the user may write. Another user's file without
// write permission is not one, nor is a write-protected file for root.
bool replaceable_result_file(const std::string& entry);

// Every entry of `names` that may be replaced is removed; the entries that
// stay are returned.
std::vector<std::string> remove_replaceable_entries(const std::vector<std::string>& names);

// The same for a refused or ended run's result files: the entries that stay
// (write-protected, another user's, a folder, FIFO or link, or one the
// folder does not let go) are returned and named on standard error.
std::vector<std::string> remove_result_files(const std::vector<std::string>& result_files);

// Every entry of a work file's name (matched regardless of case; a name is
// never a pattern) but a folder is removed, whatever it is: a link or FIFO is
// unlinked, never followed or opened. No other entry is touched, so a user's
// "TQ-DLT.txt" beside the work files stays. A folder of such a name stays
// unnamed and untouched (the check before the design refuses it). The
// entries that could not be removed are returned.
std::vector<std::string> remove_work_files(const std::vector<std::string>& names);

// Both removals for the names of a program: its result files, the files it
// only removes and its work files. The entries that stay are returned.
std::vector<std::string> remove_stale_results(const input_refusal_values& values);

// The result files of the running program, handed over with its refusal
// values when it first looks at its input file, so that a fatal end removes
// stale ones of an earlier run as a refusal does.
void set_run_result_files(const input_refusal_values& values);

// Removes the running program's result, removed and work files
// (remove_stale_results); none before they are known.
void remove_run_result_files();

// Whether `name` is one of the running program's work files (matched
// regardless of case): its faults are named "Arbeitsdatei".
bool is_run_work_file(const std::string& name);

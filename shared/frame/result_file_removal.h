// The removal of a refused run's result files, so that nothing of an earlier
// run can pass for this one.
#pragma once

#include <string>
#include <vector>

// The entries of the program folder a result-file name stands for: the
// regular files a name with "*" or "?" matches, or every entry (of any type)
// named like a plain name, regardless of case. None for a name that is not
// bare.
std::vector<std::string> result_file_entries(const std::string& name);

// Every name of `result_files` that exists is removed; the names that exist
// and cannot be removed (write-protected, a folder, any other non-regular
// entry) are returned and named on standard error. A name with "*" or "?"
// stands for the regular files it matches (links are left alone, as
// delete_files does).
std::vector<std::string> remove_result_files(const std::vector<std::string>& result_files);

// The result files of the running program, handed over with its refusal
// values when it first looks at its input file, so that a fatal end (out of
// memory) removes them as a refusal does.
void set_run_result_files(const std::vector<std::string>& result_files);

// Removes the running program's result files (remove_result_files); none
// before they are known.
void remove_run_result_files();

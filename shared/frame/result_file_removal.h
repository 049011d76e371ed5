// The removal of a refused run's result files, so that nothing of an earlier
// run can pass for this one.
#pragma once

#include <string>
#include <vector>

// Every name of `result_files` that exists is removed; the names that exist
// and cannot be removed (write-protected, a folder, any other non-regular
// entry) are returned and named on standard error. A name with "*" or "?"
// stands for the regular files it matches (links are left alone, as
// delete_files does).
std::vector<std::string> remove_result_files(const std::vector<std::string>& result_files);

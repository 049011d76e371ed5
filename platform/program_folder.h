// The program folder: the folder of the running executable, where every
// file of the suite lives. Files are bare names matched regardless of case.
#pragma once

#include <optional>
#include <string>
#include <vector>

// The folder of the running executable (the kernel's link to the program
// file, not argv[0]).
std::optional<std::string> program_file_folder();

// Makes the folder of the running executable the current folder.
bool change_to_program_folder();

// Takes the lock of the current folder that keeps two runs from writing its
// files at once: an advisory lock on the folder itself, held for as long as
// the process lives and released by the kernel when it ends, however it
// ends. False when another process holds it; a folder that takes no lock
// at all (a file system without locks) is taken as locked by this run.
bool lock_program_folder();

// Two file names that differ at most in the case of ASCII letters.
bool same_name_ignoring_case(const std::string& a, const std::string& b);

// A bare file name: not empty, no path separator, not "." or "..", no "..".
bool is_bare_file_name(const std::string& name);

// The name of the existing regular file of the current folder that matches
// `name` regardless of case; the exact-case name wins.
std::optional<std::string> find_existing_file(const std::string& name);

// Every entry of the current folder (of any type: file, folder, link,
// device) whose name matches `name` regardless of case, sorted.
std::vector<std::string> find_entries_named(const std::string& name);

// Every entry of the current folder (of any type) whose name matches the
// pattern ("*" any characters, "?" one character, case ignored), sorted.
std::vector<std::string> find_entries_matching(const std::string& pattern);

// Regular files of the current folder whose names match the pattern
// ("*" any characters, "?" one character, case ignored), sorted. A symbolic
// link is not one of them, whatever it points at.
std::vector<std::string> find_matching_files(const std::string& pattern);

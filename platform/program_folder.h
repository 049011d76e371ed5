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

// The file whose lock keeps two runs from writing a folder's files at once.
// It stays in the folder: it is no result, and nothing removes it.
inline constexpr char program_folder_lock_file[] = ".kv-statik.lock";

// Takes the lock of the current folder: flock(LOCK_EX | LOCK_NB) on
// program_folder_lock_file, made when it is not there and opened for writing
// (so that the lock holds on a network file system too), held for as long as
// the process lives and released by the kernel when it ends, however it
// ends. False when another process holds it. A folder that takes no new
// file goes on without a lock (the write check refuses it); a lock file that
// cannot be opened for writing, or a lock refused for any other reason, goes
// on with a note on standard error.
bool lock_program_folder();

// What a listing of the current folder that fails hands up: its errno value
// (ENOMEM when memory ran out, EACCES for a folder that may be entered but
// not listed, EMFILE for too many open files). A listing that fails is never
// taken for an empty folder: the handler ends the run; where it returns (a
// listing made while the run ends), the caller gets what was read so far.
using folder_listing_failure_handler = void (*)(int error);
void set_folder_listing_failure_handler(folder_listing_failure_handler handler);

// Lists the current folder once, so that one that cannot be listed is met
// before any of its files is looked for.
void check_folder_listing();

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

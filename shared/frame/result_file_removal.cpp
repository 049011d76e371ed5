/*
 * Removes result and work files by name and collects the entries that stay. Result names may be
 * patterns, and their entries go only if they pass the replaceability test; work names are taken
 * literally and lose everything but folders. A program's name lists are stored once for the
 * process, and both the removal at a fatal end and the wording of faults draw on them.
 */
#include "result_file_removal.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>

#include "program_folder.h"

std::vector<std::string> result_file_entries(const std::string& name) {
  return find_entries_matching(name);
}

bool replaceable_result_file(const std::string& entry) {
  struct stat info {};
  // lstat looks at the entry itself, so a link to a regular file fails this test instead of
  // passing for its target.
  if (::lstat(entry.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return false;
  if ((info.st_mode & S_IWUSR) == 0) return false;  // write-protected, for root too
  return ::access(entry.c_str(), W_OK) == 0;
}

namespace {

bool gone(const std::string& entry) {
  struct stat info {};
  // A link whose target is missing still counts as present, because lstat does not follow it.
  return ::lstat(entry.c_str(), &info) != 0;
}

void name_kept(const std::string& entry) {
  std::fprintf(stderr, "%s: kann nicht geloescht werden\n", entry.c_str());
}

}  // namespace

std::vector<std::string> remove_replaceable_entries(const std::vector<std::string>& names) {
  std::vector<std::string> kept;
  for (const std::string& name : names) {
    for (const std::string& entry : result_file_entries(name)) {
      if (replaceable_result_file(entry) && ::unlink(entry.c_str()) == 0) continue;
      // An entry that vanished between the listing and the unlink is not reported as kept.
      if (!gone(entry)) kept.push_back(entry);
    }
  }
  return kept;
}

std::vector<std::string> remove_result_files(const std::vector<std::string>& result_files) {
  const std::vector<std::string> kept = remove_replaceable_entries(result_files);
  for (const std::string& entry : kept) name_kept(entry);
  return kept;
}

std::vector<std::string> remove_work_files(const std::vector<std::string>& names) {
  std::vector<std::string> kept;
  for (const std::string& name : names) {
    for (const std::string& entry : find_entries_named(name)) {
      struct stat info {};
      if (::lstat(entry.c_str(), &info) != 0) continue;  // gone meanwhile
      if (S_ISDIR(info.st_mode)) continue;               // what a folder holds is no work file's
      if (::unlink(entry.c_str()) != 0) {
        name_kept(entry);
        kept.push_back(entry);
      }
    }
  }
  return kept;
}

std::vector<std::string> remove_stale_results(const input_refusal_values& values) {
  std::vector<std::string> kept = remove_result_files(values.result_files);
  // The braces evaluate from left to right, so the work files are removed last and the returned
  // entries follow the same order.
  for (const std::vector<std::string>& left :
       {remove_result_files(values.removed_files), remove_work_files(values.work_files)}) {
    kept.insert(kept.end(), left.begin(), left.end());
  }
  return kept;
}

namespace {

input_refusal_values& run_refusal_values() {
  static input_refusal_values values;
  return values;
}

}  // namespace

// Stores a copy that replaces the earlier one; later changes to the caller's lists have no effect.
void set_run_result_files(const input_refusal_values& values) { run_refusal_values() = values; }

// The kept entries can be dropped here because each was named on standard error during the
// removal.
void remove_run_result_files() { (void)remove_stale_results(run_refusal_values()); }

bool is_run_work_file(const std::string& name) {
  for (const std::string& work_file : run_refusal_values().work_files) {
    if (same_name_ignoring_case(work_file, name)) return true;
  }
  return false;
}

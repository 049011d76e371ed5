#include "result_file_removal.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>

#include "program_folder.h"
#include "text_files.h"

std::vector<std::string> result_file_entries(const std::string& name) {
  if (!is_bare_file_name(name)) return {};
  if (name.find_first_of("*?") != std::string::npos) return find_matching_files(name);
  return find_entries_named(name);
}

namespace {

std::vector<std::string>& run_result_files() {
  static std::vector<std::string> names;
  return names;
}

// A regular file the user may write: removed. Anything else stays.
bool remove_entry(const std::string& entry) {
  struct stat info {};
  if (::lstat(entry.c_str(), &info) != 0) return true;  // gone meanwhile
  if (!S_ISREG(info.st_mode)) return false;
  if ((info.st_mode & S_IWUSR) == 0) return false;  // write-protected
  return ::unlink(entry.c_str()) == 0;
}

}  // namespace

std::vector<std::string> remove_result_files(const std::vector<std::string>& result_files) {
  std::vector<std::string> kept;
  for (const std::string& name : result_files) {
    for (const std::string& entry : result_file_entries(name)) {
      if (!remove_entry(entry)) {
        std::fprintf(stderr, "%s: kann nicht geloescht werden\n", entry.c_str());
        kept.push_back(entry);
      }
    }
  }
  return kept;
}

void set_run_result_files(const std::vector<std::string>& result_files) {
  run_result_files() = result_files;
}

void remove_run_result_files() { (void)remove_result_files(run_result_files()); }

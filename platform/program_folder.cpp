#include "program_folder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <new>
#include <system_error>

namespace fs = std::filesystem;

namespace {

unsigned char fold(unsigned char c) {
  // Only ASCII letters fold; code page 437 letters are compared as they are.
  return (c >= 'A' && c <= 'Z') ? static_cast<unsigned char>(c - 'A' + 'a') : c;
}

// Wildcard match: "*" any run of characters, "?" exactly one.
bool matches(const std::string& pattern, std::size_t p, const std::string& name, std::size_t n) {
  while (p < pattern.size()) {
    const unsigned char pc = static_cast<unsigned char>(pattern[p]);
    if (pc == '*') {
      while (p < pattern.size() && pattern[p] == '*') ++p;
      if (p == pattern.size()) return true;
      for (std::size_t k = n; k <= name.size(); ++k) {
        if (matches(pattern, p, name, k)) return true;
      }
      return false;
    }
    if (n >= name.size()) return false;
    if (pc != '?' && fold(pc) != fold(static_cast<unsigned char>(name[n]))) return false;
    ++p;
    ++n;
  }
  return n == name.size();
}

folder_listing_failure_handler listing_failure_handler = nullptr;

// A listing that fails is handed up: the caller would take what was read
// so far for the whole folder.
void listing_failed(int error) {
  if (listing_failure_handler != nullptr) listing_failure_handler(error);
}

// Hands every entry of the current folder to `take`; a failure of the
// listing goes to the handler, with what was read so far kept.
template <typename Take>
void list_folder(const Take& take) {
  std::error_code ec;
  try {
    for (fs::directory_iterator it(".", ec), end; !ec && it != end; it.increment(ec)) take(*it);
  } catch (const std::bad_alloc&) {
    ec = std::make_error_code(std::errc::not_enough_memory);
  }
  if (ec) listing_failed(ec.value());
}

enum class links { followed, not_followed };

// With links followed, a link to a regular file counts as one (reading);
// not followed, a link is no file at all (deleting).
std::vector<std::string> regular_files(links how) {
  std::vector<std::string> names;
  list_folder([&](const fs::directory_entry& entry) {
    std::error_code type_ec;
    // Both tests use the type the folder listing gives, without a stat per entry.
    const bool regular =
        (how == links::followed || !entry.is_symlink(type_ec)) && entry.is_regular_file(type_ec);
    if (regular) names.push_back(entry.path().filename().string());
  });
  std::sort(names.begin(), names.end());
  return names;
}

// Every entry of the current folder whose name passes `wanted`, sorted.
template <typename Test>
std::vector<std::string> entries_where(const Test& wanted) {
  std::vector<std::string> found;
  list_folder([&](const fs::directory_entry& entry) {
    std::string name = entry.path().filename().string();
    if (wanted(name)) found.push_back(std::move(name));
  });
  std::sort(found.begin(), found.end());
  return found;
}

// A note on standard error for a lock that cannot be taken: the run goes on
// without it.
void note_folder_unlocked(const char* why) {
  std::fprintf(stderr, "%s: %s - ein zweiter Lauf im Programmordner wird nicht abgewiesen\n",
               program_folder_lock_file, why);
}

}  // namespace

std::optional<std::string> program_file_folder() {
  std::error_code ec;
  const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (ec) return std::nullopt;
  return exe.parent_path().string();
}

bool change_to_program_folder() {
  const std::optional<std::string> folder = program_file_folder();
  return folder && ::chdir(folder->c_str()) == 0;
}

bool lock_program_folder() {
  // Opened for writing: a network file system (NFS, CIFS) emulates flock by
  // a byte-range lock, which needs it. The descriptor stays open to the end
  // of the process: it holds the lock.
  static const int lock_file = ::open(program_folder_lock_file,
                                      O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
  if (lock_file < 0) {
    // A folder that takes no new file is refused by the write check; a lock
    // file that is there but cannot be opened (another user's) is not.
    struct stat entry {};
    if (::lstat(program_folder_lock_file, &entry) == 0) {
      note_folder_unlocked("kann nicht zum Schreiben geoeffnet werden");
    }
    return true;
  }
  if (::flock(lock_file, LOCK_EX | LOCK_NB) == 0) return true;
  if (errno == EWOULDBLOCK) return false;
  note_folder_unlocked("kann nicht gesperrt werden");
  return true;
}

void set_folder_listing_failure_handler(folder_listing_failure_handler handler) {
  listing_failure_handler = handler;
}

void check_folder_listing() {
  list_folder([](const fs::directory_entry&) {});
}

bool same_name_ignoring_case(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (fold(static_cast<unsigned char>(a[i])) != fold(static_cast<unsigned char>(b[i]))) {
      return false;
    }
  }
  return true;
}

bool is_bare_file_name(const std::string& name) {
  if (name.empty() || name == "." || name == "..") return false;
  if (name.find("..") != std::string::npos) return false;
  for (const char c : name) {
    if (c == '/' || c == '\\' || c == ':' || c == '\0') return false;
  }
  return true;
}

std::optional<std::string> find_existing_file(const std::string& name) {
  if (!is_bare_file_name(name)) return std::nullopt;
  // The exact name wins, so a regular file of that name needs no look
  // through the whole folder.
  std::error_code ec;
  if (fs::is_regular_file(name, ec)) return name;
  std::optional<std::string> folded;
  for (const std::string& candidate : regular_files(links::followed)) {
    if (candidate == name) return candidate;
    if (!folded && same_name_ignoring_case(candidate, name)) folded = candidate;
  }
  return folded;
}

std::vector<std::string> find_entries_named(const std::string& name) {
  if (!is_bare_file_name(name)) return {};
  return entries_where(
      [&name](const std::string& entry) { return same_name_ignoring_case(entry, name); });
}

std::vector<std::string> find_entries_matching(const std::string& pattern) {
  if (!is_bare_file_name(pattern)) return {};
  return entries_where(
      [&pattern](const std::string& entry) { return matches(pattern, 0, entry, 0); });
}

std::vector<std::string> find_matching_files(const std::string& pattern) {
  std::vector<std::string> found;
  for (const std::string& candidate : regular_files(links::not_followed)) {
    if (matches(pattern, 0, candidate, 0)) found.push_back(candidate);
  }
  return found;
}

#include "command_line.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <optional>
#include <sstream>
#include <vector>

#include "program_folder.h"
#include "regular_file_writing.h"

namespace {

std::string lower(std::string text) {
  for (char& c : text) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return text;
}

std::vector<std::string> split_words(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> words;
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

std::vector<std::string> split_plus(const std::string& list) {
  std::vector<std::string> parts;
  std::string part;
  for (const char c : list) {
    if (c == '+') {
      parts.push_back(part);
      part.clear();
    } else {
      part += c;
    }
  }
  parts.push_back(part);
  return parts;
}

command_outcome fail(copy_fault fault, const std::string& why) {
  std::fprintf(stderr, "%s\n", why.c_str());
  command_outcome outcome;
  outcome.fault = fault;
  return outcome;
}

enum class source_links { followed, not_followed };

// A source is read only as a regular file; a FIFO does not wait for a
// writer. An installed file may be a link and is read through it; the run's
// own files, joined, are never read through a link (no file outside the
// folder comes into a join).
bool read_whole(const std::string& name, source_links links, std::string& bytes) {
  const int no_follow = links == source_links::not_followed ? O_NOFOLLOW : 0;
  const int fd = ::open(name.c_str(), O_RDONLY | no_follow | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat opened {};
  bool read_all = ::fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode);
  char block[65536];
  while (read_all) {
    const ssize_t got = ::read(fd, block, sizeof block);
    if (got == 0) break;
    if (got < 0) {
      if (errno == EINTR) continue;
      read_all = false;
      break;
    }
    bytes.append(block, static_cast<std::size_t>(got));
  }
  ::close(fd);
  return read_all;
}

// The entry of the folder that a source name means, of any type: the
// exact-case name wins; none when no entry bears the name.
std::optional<std::string> source_entry(const std::string& source) {
  const std::vector<std::string> entries = find_entries_named(source);
  for (const std::string& entry : entries) {
    if (entry == source) return entry;
  }
  if (entries.empty()) return std::nullopt;
  return entries.front();
}

// "copy A B" and "copy A+B+C D": the sources one after the other, byte for
// byte, onto the destination.
command_outcome copy_files(const std::string& source_list, const std::string& destination) {
  if (!is_bare_file_name(destination)) {
    return fail(copy_fault::refused, "Ungueltiger Dateiname - " + destination);
  }
  const auto existing_destination = find_existing_file(destination);
  const std::string target = existing_destination ? *existing_destination : destination;
  std::string joined;
  std::vector<std::string> resolved;
  const std::vector<std::string> sources = split_plus(source_list);
  const source_links links =
      sources.size() == 1 ? source_links::followed : source_links::not_followed;
  for (const std::string& source : sources) {
    if (!is_bare_file_name(source)) {
      return fail(copy_fault::refused, "Ungueltiger Dateiname - " + source);
    }
    // Only a name with no entry is missing: a folder, a FIFO or a dangling
    // link of that name is there and cannot be read.
    const std::optional<std::string> entry = source_entry(source);
    command_outcome outcome;
    if (!entry) {
      outcome = fail(copy_fault::source_missing, "Die Datei wurde nicht gefunden - " + source);
    } else if (!read_whole(*entry, links, joined)) {
      outcome = fail(copy_fault::source_unreadable, "Lesefehler - " + source);
    } else {
      resolved.push_back(*entry);
      continue;
    }
    outcome.target = target;
    outcome.source = source;
    return outcome;
  }
  if (resolved.size() == 1 && resolved.front() == target) {
    return fail(copy_fault::refused,
                "Die Datei kann nicht auf sich selbst kopiert werden - " + target);
  }
  command_outcome outcome;
  outcome.target = target;
  std::FILE* out = open_regular_file_for_writing(target, write_start::empty, outcome.error);
  if (out == nullptr) {
    std::fprintf(stderr, "Zugriff verweigert - %s\n", target.c_str());
    outcome.fault = copy_fault::target_not_created;
    return outcome;
  }
  errno = 0;
  const bool written = std::fwrite(joined.data(), 1, joined.size(), out) == joined.size();
  outcome.error = errno;
  const bool closed = close_written_file(out) == 0;
  if (outcome.error == 0) outcome.error = errno;
  if (!closed || !written) {
    // A full disk or a file size limit: no cut copy may pass for the file.
    std::remove(target.c_str());
    std::fprintf(stderr, "Schreibfehler - %s\n", target.c_str());
    outcome.fault = copy_fault::target_cut;
    return outcome;
  }
  outcome.error = 0;
  return outcome;
}

}  // namespace

command_outcome do_command_line(const std::string& line) {
  const std::vector<std::string> words = split_words(line);
  if (words.size() == 5 && lower(words[0]) == "cmd" && lower(words[1]) == "/c" &&
      lower(words[2]) == "copy") {
    return copy_files(words[3], words[4]);
  }
  return fail(copy_fault::refused, "Befehl nicht ausgefuehrt: " + line);
}

bool run_command_line(const std::string& line) {
  return do_command_line(line).fault == copy_fault::none;
}

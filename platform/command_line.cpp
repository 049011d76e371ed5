#include "command_line.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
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

// A source is read only as the regular file of its name: a link is not
// followed (no file outside the folder comes into a copy), and a FIFO does
// not wait for a writer.
bool read_whole(const std::string& name, std::string& bytes) {
  const int fd = ::open(name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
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
  for (const std::string& source : split_plus(source_list)) {
    if (!is_bare_file_name(source)) {
      return fail(copy_fault::refused, "Ungueltiger Dateiname - " + source);
    }
    const auto existing = find_existing_file(source);
    command_outcome outcome;
    if (!existing) {
      outcome = fail(copy_fault::source_missing, "Die Datei wurde nicht gefunden - " + source);
    } else if (!read_whole(*existing, joined)) {
      outcome = fail(copy_fault::source_unreadable, "Lesefehler - " + source);
    } else {
      resolved.push_back(*existing);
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

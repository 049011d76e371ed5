#include "command_line.h"

#include <cstdio>
#include <fstream>
#include <iterator>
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

bool refuse(const std::string& why) {
  std::fprintf(stderr, "%s\n", why.c_str());
  return false;
}

bool read_whole(const std::string& name, std::string& bytes) {
  std::ifstream in(name, std::ios::binary);
  if (!in) return false;
  bytes.append(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return !in.bad();
}

// "copy A B" and "copy A+B+C D": the sources one after the other, byte for
// byte, onto the destination.
bool copy_files(const std::string& source_list, const std::string& destination) {
  std::string joined;
  std::vector<std::string> resolved;
  for (const std::string& source : split_plus(source_list)) {
    if (!is_bare_file_name(source)) return refuse("Ungueltiger Dateiname - " + source);
    const auto existing = find_existing_file(source);
    if (!existing) return refuse("Die Datei wurde nicht gefunden - " + source);
    resolved.push_back(*existing);
    if (!read_whole(*existing, joined)) return refuse("Lesefehler - " + source);
  }
  if (!is_bare_file_name(destination)) return refuse("Ungueltiger Dateiname - " + destination);
  const auto existing_destination = find_existing_file(destination);
  const std::string target = existing_destination ? *existing_destination : destination;
  if (resolved.size() == 1 && resolved.front() == target) {
    return refuse("Die Datei kann nicht auf sich selbst kopiert werden - " + target);
  }
  int cause = 0;
  std::FILE* out = open_regular_file_for_writing(target, write_start::empty, cause);
  if (out == nullptr) return refuse("Zugriff verweigert - " + target);
  const bool written = std::fwrite(joined.data(), 1, joined.size(), out) == joined.size();
  if (std::fclose(out) != 0 || !written) {
    // A full disk or a file size limit: no cut copy may pass for the file.
    std::remove(target.c_str());
    return refuse("Schreibfehler - " + target);
  }
  return true;
}

}  // namespace

bool run_command_line(const std::string& line) {
  const std::vector<std::string> words = split_words(line);
  if (words.size() == 5 && lower(words[0]) == "cmd" && lower(words[1]) == "/c" &&
      lower(words[2]) == "copy") {
    return copy_files(words[3], words[4]);
  }
  return refuse("Befehl nicht ausgefuehrt: " + line);
}

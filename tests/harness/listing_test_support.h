// Helpers for end-to-end checks of result listings.
#pragma once

#include <algorithm>
#include <ctime>
#include <initializer_list>
#include <string>
#include <vector>

inline const std::string ruler_61(61, '-');
inline const std::string ruler_66(66, '-');

inline std::string blanks(std::size_t n) { return std::string(n, ' '); }

// dd.mm.yyyy of the local date now, as the page header shows it.
inline std::string today() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[16];
  std::strftime(text, sizeof text, "%d.%m.%Y", &local);
  return text;
}

// The lines as a text file: each ended with CR LF.
inline std::string crlf_lines(const std::vector<std::string>& lines) {
  std::string bytes;
  for (const std::string& line : lines) bytes += line + "\r\n";
  return bytes;
}

// How often `what` stands in `text` (overlapping matches counted).
inline int occurrences(const std::string& text, const std::string& what) {
  int count = 0;
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) {
    ++count;
  }
  return count;
}

// Whether one of the lines equals `line`.
inline bool has_line(const std::vector<std::string>& lines, const std::string& line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// The lines of several parts of a listing, one after the other.
inline std::vector<std::string> joined(std::initializer_list<std::vector<std::string>> parts) {
  std::vector<std::string> all;
  for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

// Appends `more` to `lines`.
inline void append(std::vector<std::string>& lines, const std::vector<std::string>& more) {
  lines.insert(lines.end(), more.begin(), more.end());
}

// Test support for the unit prices: a fresh empty folder per test with a
// recording error handler, and price lists in the file's layout.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "folder_test_support.h"
#include "price_file.h"

// The lines of a price list in the file's layout: two free lines, the
// title, then each number after its label line, with a group heading
// before the numbers that open a group of the list.
inline std::vector<std::string> price_list_lines(const price_numbers& numbers) {
  constexpr int openers[] = {2, 5, 31, 38, 42, 68, 75, 80};
  std::vector<std::string> lines = {"Preisliste Test", "Stand: Test", "Testpreise"};
  for (int k = 1; k <= 94; ++k) {
    for (const int opener : openers) {
      if (k == opener) lines.push_back("--- Gruppe ab Nummer " + std::to_string(k) + " ---");
    }
    lines.push_back("Bezeichnung der Nummer " + std::to_string(k) + ":");
    // Whole numbers and one decimal place are all the fixtures need.
    const auto tenths = static_cast<long>(numbers[static_cast<std::size_t>(k)] * 10.0);
    std::string text = std::to_string(tenths / 10);
    // GCC 12: a character before a text, not a literal (cmake/gcc12_work_arounds.md).
    if (tenths % 10 != 0) text += '.' + std::to_string(tenths % 10);
    lines.push_back(text);
  }
  return lines;
}

// The line of Pk in the file's layout: 3 + 2k + g, g the numbers that open
// a group up to k (P1 on line 5, P3 on 10, P94 on 199).
inline int value_line_of(int k) {
  int line = 3 + 2 * k;
  for (const int opener : {2, 5, 31, 38, 42, 68, 75, 80}) {
    if (opener <= k) ++line;
  }
  return line;
}

// The first `count` lines, each with CR LF.
inline std::string file_text(const std::vector<std::string>& lines, std::size_t count) {
  std::string text;
  for (std::size_t i = 0; i < count && i < lines.size(); ++i) text += lines[i] + "\r\n";
  return text;
}

// Every number distinct: the value k stands on the line of Pk.
inline price_numbers numbered_values() {
  price_numbers numbers{};
  for (int k = 1; k <= 94; ++k) numbers[static_cast<std::size_t>(k)] = static_cast<float>(k);
  return numbers;
}

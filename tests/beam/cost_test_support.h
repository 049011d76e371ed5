// Support for the tests of the price comparison and the alternatives: a
// price list with chosen numbers, synthetic wide-flange tables, and the
// work files that pass 333 hands to the final sequence.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "listing_test_support.h"
#include "section_table.h"

// "preise.dat" in its layout: two free lines, the title, then P1..P94 each
// after its label line, a group heading before P2, P5, P31, P38, P42, P68,
// P75 and P80 (P1 on line 5, P94 on line 199). Numbers not given are 0.
inline std::vector<std::string> price_file_lines(const std::string& title,
                                                 const std::map<int, std::string>& numbers) {
  std::vector<std::string> lines = {"KV-Statik Preisdatei", "Stand Test", title};
  for (int k = 1; k <= 94; ++k) {
    for (const int opener : {2, 5, 31, 38, 42, 68, 75, 80}) {
      if (k == opener) lines.push_back("--- Gruppe ---");
    }
    // GCC 12: a character before a text, not a literal (cmake/gcc12_work_arounds.md).
    lines.push_back('P' + std::to_string(k));
    const auto found = numbers.find(k);
    lines.push_back(found == numbers.end() ? "0" : found->second);
  }
  return lines;
}

// The prices of the tests, all factors 1 (P1, P2, P38, P75, P80):
//   in situ: concrete P3 100 + B25 P6 0 = 100 per m3, formwork P4 30 per m2,
//            reinforcement P31 1000 + BSt 500 P32 0 = 1000 per t;
//   precast: piece P39 300 + P41 200 = 500, P40 50 per t of element,
//            concrete B25 P44 250 per m3, reinforcement P68 1200 + P69 0;
//   steel:   P77 50 per part, P76 2000 + S235 P78 0 = 2000 per t
//            (S355 P79 300: 2300 per t);
//   timber:  P82 20 per part, P81 600 + NH S13 C30 P85 0 = 600 per m3.
inline const std::map<int, std::string> test_prices = {
    {1, "1"},     {2, "1"},   {3, "100"},  {4, "30"},   {31, "1000"}, {38, "1"},
    {39, "300"},  {40, "50"}, {41, "200"}, {44, "250"}, {68, "1200"}, {75, "1"},
    {76, "2000"}, {77, "50"}, {79, "300"}, {80, "1"},   {81, "600"},  {82, "20"},
};

// The same list without any reinforcement price, so that a whole run's
// prices do not depend on the steel the report designs.
inline std::map<int, std::string> prices_without_reinforcement() {
  std::map<int, std::string> numbers = test_prices;
  numbers.erase(31);
  numbers.erase(68);
  return numbers;
}

// A synthetic wide-flange table, 24 records of 11 numbers, one per line:
// row k has the designation 100 + 20 k, the area `area_step` x k (cm2),
// Iy `inertia_step` x k (cm4), a flange of 2 x 10 cm and a depth of
// 2 x 10 cm (Wy = Iy / 10). The columns the sizing does not use are 1.
inline std::string synthetic_wide_flange_table(double area_step, double inertia_step) {
  std::string text;
  for (int k = 1; k <= 24; ++k) {
    auto number = [](double v) {
      std::string s = std::to_string(v);
      s.erase(s.find_last_not_of('0') + 1);
      if (s.back() == '.') s.pop_back();
      return s;
    };
    text += std::to_string(100 + 20 * k) + ", " + number(area_step * k) + ", 1, 1, 1, " +
            number(inertia_step * k) + ", 1, -10, 10, -10, 10\r\n";
  }
  return text;
}

// Row k of a table in memory: designation, area, Iy, flange parts, depth
// parts, and Wy = Iy / |col 10| as the reader derives it.
// The values are stored as 32-bit values, as the reader stores them.
inline void set_table_row(section_table& table, int k, double designation, double area,
                          double inertia, double c8, double c9, double c10, double c11) {
  auto f = [](double v) { return static_cast<float>(v); };
  table.columns[1][k] = f(designation);
  table.columns[2][k] = f(area);
  table.columns[6][k] = f(inertia);
  table.columns[8][k] = f(c8);
  table.columns[9][k] = f(c9);
  table.columns[10][k] = f(c10);
  table.columns[11][k] = f(c11);
  table.derived_modulus_y[k] =
      static_cast<float>(static_cast<long double>(f(inertia)) / (c10 < 0 ? -f(c10) : f(c10)));
}

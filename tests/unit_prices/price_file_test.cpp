#include "price_file.h"

#include <cstdio>
#include <ostream>
#include <string>
#include <vector>

#include "input_faults.h"
#include "missing_data_files.h"
#include "price_test_support.h"

using price_file = in_temporary_folder;

namespace {

// Line n of the fixture holds the number n, so every number read reports
// the line it came from.
std::string line_numbers_file() {
  std::string text;
  for (int line = 1; line <= 199; ++line) text += std::to_string(line) + "\r\n";
  return text;
}

}  // namespace

TEST_F(price_file, every_number_comes_from_its_line) {
  write_bytes("preise.dat", line_numbers_file());
  price_numbers p;
  std::string title;
  read_price_file(p, title);
  EXPECT_EQ(title, "3");
  // Lines where the price list puts the numbers that open a group: P1 on
  // line 5, P2 on 8, P5 on 15, P31 on 68, P38 on 83, P42 on 92, P68 on
  // 145, P75 on 160, P80 on 171. Inside a group each number stands two
  // lines below the one before (one label line, one number line).
  struct group_start {
    int number;
    int line;
  };
  const group_start starts[] = {{1, 5},   {2, 8},    {5, 15},   {31, 68}, {38, 83},
                                {42, 92}, {68, 145}, {75, 160}, {80, 171}};
  for (int k = 1; k <= 94; ++k) {
    group_start start = starts[0];
    for (const group_start& s : starts) {
      if (s.number <= k) start = s;
    }
    EXPECT_EQ(p[static_cast<std::size_t>(k)],
              static_cast<float>(start.line + 2 * (k - start.number)))
        << "P" << k;
  }
  // The lines the price list names outright.
  EXPECT_EQ(p[3], 10.0f);
  EXPECT_EQ(p[94], 199.0f);
  EXPECT_TRUE(recorded_errors().empty());
  EXPECT_FALSE(file_is_open(price_file_number));
}

TEST_F(price_file, numbered_fixture_puts_value_k_on_the_line_of_pk) {
  // Guards the fixture writer of the selection tests against the line
  // positions above.
  const std::vector<std::string> lines = price_list_lines(numbered_values());
  ASSERT_EQ(lines.size(), 199u);
  EXPECT_EQ(lines[5 - 1], "1");
  EXPECT_EQ(lines[8 - 1], "2");
  EXPECT_EQ(lines[68 - 1], "31");
  EXPECT_EQ(lines[160 - 1], "75");
  EXPECT_EQ(lines[199 - 1], "94");
  write_bytes("preise.dat", file_text(lines, lines.size()));
  price_numbers p;
  std::string title;
  read_price_file(p, title);
  EXPECT_EQ(p, numbered_values());
  EXPECT_EQ(title, "Testpreise");
  EXPECT_TRUE(recorded_errors().empty());
}

TEST_F(price_file, missing_file_is_noted_once_and_read_as_zeros) {
  // Guards against a screen for the opening and one for each of the 199
  // reads of the unopened file number, none naming the file.
  price_numbers p;
  p.fill(7);
  std::string title = "alt";
  input_faults faults;
  gather_price_file_faults(faults);  // the look at the start of a run
  read_price_file(p, title);
  EXPECT_TRUE(faults.found.empty());
  EXPECT_TRUE(recorded_errors().empty());
  EXPECT_EQ(missing_data_file_notes(),
            (std::vector<std::string>{"Hinweis: Die Preisdatei preise.dat fehlt im "
                                      "Programmordner: die Preise werden mit 0.00 ausgegeben."}));
  EXPECT_EQ(p, price_numbers{});
  EXPECT_EQ(title, "");
  EXPECT_FALSE(file_is_open(price_file_number));
}

struct short_file_case {
  std::size_t lines_present;
  int last_number_read;  // highest k whose line is present (0: none)
};

void PrintTo(const short_file_case& c, std::ostream* out) { *out << c.lines_present << " lines"; }

class short_price_file : public in_temporary_folder,
                         public ::testing::WithParamInterface<short_file_case> {};

TEST_P(short_price_file, each_read_past_the_end_is_reported) {
  const std::vector<std::string> lines = price_list_lines(numbered_values());
  write_bytes("preise.dat", file_text(lines, GetParam().lines_present));
  price_numbers p;
  std::string title;
  read_price_file(p, title);
  // One error 62 (input past end of file) for each of the 199 reads that
  // finds no line left.
  EXPECT_EQ(recorded_errors(), std::vector<int>(199 - GetParam().lines_present, 62));
  for (int k = 1; k <= 94; ++k) {
    const float expected = k <= GetParam().last_number_read ? static_cast<float>(k) : 0.0f;
    EXPECT_EQ(p[static_cast<std::size_t>(k)], expected) << "P" << k;
  }
  EXPECT_FALSE(file_is_open(price_file_number));
}

// Numbers present per line count: P46 stands on line 100 (P42 on 92, then
// 94, 96, 98, 100); P93 on 197, P94 on 199.
INSTANTIATE_TEST_SUITE_P(cut_points, short_price_file,
                         ::testing::Values(short_file_case{0, 0}, short_file_case{3, 0},
                                           short_file_case{5, 1}, short_file_case{100, 46},
                                           short_file_case{198, 93}));

// The check a program makes before its design: a price file that is there
// must give every number from a line of one number. A missing file is left
// to the reading above (error screens, prices of 0).
TEST_F(price_file, faults_of_a_file_that_is_there_name_their_line) {
  const std::vector<std::string> lines = price_list_lines(numbered_values());
  struct fault_case {
    const char* what;
    std::string text;      // the file, or empty for none
    std::string expected;  // the one fault's text, or empty for none
  };
  std::vector<std::string> comma = lines;
  comma[10 - 1] = "98,00";  // P3 after the group heading of P2 and its label
  const fault_case cases[] = {
      {"a sound file", file_text(lines, lines.size()), ""},
      {"no file", "", ""},
      {"a decimal comma", file_text(comma, comma.size()),
       "Zeile 10 (Bezeichnung der Nummer 3): \"98,00\" ist keine Zahl"},
      {"a file that ends early", file_text(lines, 100),
       "Zeile 101 fehlt: die Datei endet nach Zeile 100."},
  };
  for (const fault_case& c : cases) {
    std::remove("preise.dat");
    if (!c.text.empty()) write_bytes("preise.dat", c.text);
    input_faults faults;
    gather_price_file_faults(faults);
    if (c.expected.empty()) {
      EXPECT_TRUE(faults.found.empty()) << c.what << ": " << fault_text(faults.found.front());
    } else {
      ASSERT_EQ(faults.found.size(), 1u) << c.what;
      EXPECT_EQ(fault_text(faults.found.front()).rfind(c.expected, 0), 0u)
          << c.what << ": " << fault_text(faults.found.front());
    }
    EXPECT_TRUE(recorded_errors().empty()) << c.what;
    EXPECT_FALSE(file_is_open(price_file_number)) << c.what;
  }
}

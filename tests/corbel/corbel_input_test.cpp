// Reading "kv_Konso.inp" and refusing input that makes the design
// meaningless.
#include "corbel_input.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <ostream>

#include "corbel_test_support.h"

namespace {

// The 23 lines of an input file: head, then nine label/value pairs.
std::vector<std::string> input_lines(const std::string& position, const std::string& title,
                                     const std::vector<std::string>& values) {
  std::vector<std::string> lines = {"KV-Statik Eingabe Konsole", "Position:", position,
                                    "Titel:", title};
  const char* labels[9] = {
      "Konsole an Position:",  "Belastung aus Position:", "Dynamische Last (111 = ja):",
      "Last F [kN]:",          "Konsol-Breite KB [cm]:",  "Abstand der Last a [cm]:",
      "Konsol-Hoehe H1 [cm]:", "Voute-Hoehe H2 [cm]:",    "Stuetzen-Breite SB [cm]:"};
  for (std::size_t i = 0; i < values.size(); ++i) {
    lines.push_back(labels[i]);
    lines.push_back(values[i]);
  }
  return lines;
}

const std::vector<std::string> worked_values = {
    "Stuetze B3", "Unterzug Pos. 4", "0", "100", "30", "15", "40", "0", "30"};

class corbel_input_file : public corbel_in_temporary_folder {
 protected:
  corbel_program read(const std::vector<std::string>& lines) {
    write_lines(corbel_input_name, lines);
    corbel_program p;
    p.lines.blank_pad = std::string(62, ' ');  // as the project file reader leaves it
    read_corbel_input(p);
    return p;
  }
};

TEST_F(corbel_input_file, reads_the_head_and_the_nine_values) {
  const corbel_program p = read(input_lines("Pos. 7", "Stuetzenkonsole", worked_values));
  EXPECT_EQ(p.head.position_number, "Pos. 7" + std::string(14, ' '));
  EXPECT_EQ(p.head.title_line, "Stuetzenkonsole" + std::string(51, ' '));
  EXPECT_EQ(p.input.corbel_position, "Stuetze B3");
  EXPECT_EQ(p.input.load_position, "Unterzug Pos. 4");
  EXPECT_EQ(p.input.dynamic_code, 0);
  EXPECT_EQ(p.input.load_f, 100);
  EXPECT_EQ(p.input.corbel_width_kb, 30);
  EXPECT_EQ(p.input.load_distance_a, 15);
  EXPECT_EQ(p.input.corbel_height_h1, 40);
  EXPECT_EQ(p.input.haunch_height_h2, 0);
  EXPECT_EQ(p.input.column_width_sb, 30);
  EXPECT_TRUE(recorded_errors().empty());
  EXPECT_FALSE(file_is_open(data_file_number));
}

TEST_F(corbel_input_file, cuts_and_pads_position_and_title) {
  const std::string long_position = "Position 12345678901234567";  // 26 characters
  const std::string title_70(70, 'T');
  const corbel_program p = read(input_lines(long_position, title_70, worked_values));
  EXPECT_EQ(p.head.position_number, long_position.substr(0, 20));
  EXPECT_EQ(p.head.title_line, std::string(66, 'T'));
  const corbel_program short_one = read(input_lines("Pos.5", "T", worked_values));
  EXPECT_EQ(short_one.head.position_number, "Pos.5" + std::string(15, ' '));
}

TEST_F(corbel_input_file, a_decimal_comma_shifts_the_later_values) {
  // KB "12,5": KB = 12 and the comma ends the field; the label read of a
  // takes the rest "5", so a is read from the label line (no number: 0),
  // H1 from the line of a (15), H2 from the line of H1 (40) and SB from the
  // line of H2 (0).
  std::vector<std::string> values = worked_values;
  values[4] = "12,5";
  const corbel_program p = read(input_lines("Pos. 7", "Titel", values));
  EXPECT_EQ(p.input.corbel_width_kb, 12);
  EXPECT_EQ(p.input.load_distance_a, 0);
  EXPECT_EQ(p.input.corbel_height_h1, 15);
  EXPECT_EQ(p.input.haunch_height_h2, 40);
  EXPECT_EQ(p.input.column_width_sb, 0);
}

TEST_F(corbel_input_file, cut_after_line_22_reads_past_the_end_once) {
  std::vector<std::string> lines = input_lines("Pos. 7", "Titel", worked_values);
  lines.pop_back();  // no line 23
  const corbel_program p = read(lines);
  EXPECT_EQ(recorded_errors(), std::vector<int>{62});
  EXPECT_EQ(p.input.column_width_sb, 0);
  EXPECT_EQ(meaningless_input_lines(p.input),
            std::vector<std::string>{
                "Stuetzen-Breite SB 0 cm ist unzulaessig: sie muss groesser als 0 sein."});
}

struct refusal_case {
  const char* name;
  corbel_case_input input;
  std::vector<std::string> lines;
};

void PrintTo(const refusal_case& c, std::ostream* os) { *os << c.name; }

class corbel_refusal_lines : public ::testing::TestWithParam<refusal_case> {};

TEST_P(corbel_refusal_lines, name_each_meaningless_value) {
  EXPECT_EQ(meaningless_input_lines(make_input(GetParam().input)), GetParam().lines);
}

INSTANTIATE_TEST_SUITE_P(
    cases, corbel_refusal_lines,
    ::testing::Values(
        refusal_case{"the worked corbel", {100, 0, 30, 15, 40, 0, 30}, {}},
        // A negative load is designed as |F|; the smallest depth above 8 cm.
        refusal_case{"negative load", {-100, 0, 30, 15, 40, 0, 30}, {}},
        refusal_case{"h 8.5", {100, 0, 30, 15, 8, 1, 30}, {}},
        refusal_case{"no load",
                     {0, 111, 30, 15, 40, 0, 30},
                     {"Belastung F 0 KN ist unzulaessig: die Last darf nicht 0 sein."}},
        refusal_case{"every dimension",
                     {100, 0, 0, -15, 0, -2, -1},
                     {"Konsol-Breite KB 0 cm ist unzulaessig: sie muss groesser als 0 sein.",
                      "Abstand A -15 cm ist unzulaessig: er muss groesser als 0 sein.",
                      "Konsol-Hoehe H1 0 cm ist unzulaessig: sie muss groesser als 0 sein.",
                      "Voute-Hoehe H2 -2 cm ist unzulaessig: sie darf nicht negativ sein.",
                      "Stuetzen-Breite SB -1 cm ist unzulaessig: sie muss groesser als 0 sein."}},
        // h = 6 + 4 / 2 = 8: h' = 4 = d1, the compression-steel lever arm is 0.
        refusal_case{"h 8",
                     {100, 0, 30, 15, 6, 4, 30},
                     {"Konsolhoehe H1 + H2/2 = 8 cm ist zu klein (erlaubt: ueber 8 cm)."}},
        refusal_case{"h 7.5",
                     {100, 0, 30, 15, 7.5f, 0, 30},
                     {"Konsolhoehe H1 + H2/2 = 7.5 cm ist zu klein (erlaubt: ueber 8 cm)."}}));

}  // namespace

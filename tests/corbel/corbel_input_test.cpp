// Reading "kv_Konso.inp" and refusing input that makes the design
// meaningless.
#include "corbel_input.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <ostream>

#include "corbel_refusal.h"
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

TEST_F(corbel_input_file, a_decimal_comma_or_a_comma_in_a_text_is_gathered_naming_its_line) {
  // "12,5" would read 12 and leave "5" for the next read, shifting every
  // later value; a comma in the column's name would do the same. The line
  // is passed over whole, so the values after it are read from their lines.
  struct comma_case {
    std::size_t value;  // of the nine
    const char* text;
    const char* message;
  };
  for (const comma_case c : {
           comma_case{4, "12,5",
                      "Zeile 15 (Konsol-Breite KB [cm]): \"12,5\" ist keine Zahl - Dezimalpunkt "
                      "verwenden, nur die Zahl in die Zeile"},
           comma_case{0, "Stuetze, B3",
                      "Zeile 7 (Konsole an Position): \"Stuetze, B3\" enthaelt ein Komma - den "
                      "Text ohne Komma eingeben"},
       }) {
    SCOPED_TRACE(c.text);
    std::vector<std::string> values = worked_values;
    values[c.value] = c.text;
    const corbel_program p = read(input_lines("Pos. 7", "Titel", values));
    ASSERT_EQ(p.faults.found.size(), 1U);
    EXPECT_EQ(p.faults.found[0].file_name, corbel_input_name);
    EXPECT_EQ(fault_text(p.faults.found[0]), c.message);
    EXPECT_EQ(p.input.load_position, "Unterzug Pos. 4");
    EXPECT_EQ(p.input.column_width_sb, 30);
    EXPECT_TRUE(recorded_errors().empty());
  }
}

TEST_F(corbel_input_file, commas_in_position_and_title_stay_part_of_them) {
  const corbel_program p = read(input_lines("Pos. 7, Achse B", "Konsole, Achse B", worked_values));
  EXPECT_EQ(p.head.position_number, "Pos. 7, Achse B" + std::string(5, ' '));
  EXPECT_EQ(p.head.title_line, "Konsole, Achse B" + std::string(50, ' '));
  EXPECT_EQ(p.input.corbel_position, "Stuetze B3");
  EXPECT_EQ(p.input.column_width_sb, 30);
  EXPECT_TRUE(recorded_errors().empty());
}

TEST_F(corbel_input_file, cut_after_line_22_is_gathered_naming_line_23) {
  std::vector<std::string> lines = input_lines("Pos. 7", "Titel", worked_values);
  lines.pop_back();  // no line 23
  const corbel_program p = read(lines);
  ASSERT_EQ(p.faults.found.size(), 1U);
  EXPECT_EQ(fault_text(p.faults.found[0]),
            "Zeile 23 (Stuetzen-Breite SB [cm]) fehlt: die Datei endet nach Zeile 22.");
  EXPECT_EQ(p.input.column_width_sb, 0);
  EXPECT_TRUE(recorded_errors().empty());
}

struct refusal_case {
  const char* name;
  corbel_case_input input;
  std::vector<std::string> lines;
};

void PrintTo(const refusal_case& c, std::ostream* os) { *os << c.name; }

class corbel_refusal_lines : public ::testing::TestWithParam<refusal_case> {};

// Each fault begins with the line and label of the value it refuses (the
// labels of input_lines: the dynamic answer on line 11, then F 13, KB 15,
// a 17, H1 19, H2 21, SB 23).
TEST_P(corbel_refusal_lines, name_each_meaningless_value_on_its_line) {
  corbel_program program;
  program.input = make_input(GetParam().input);
  typed_corbel_input& typed = program.typed;
  typed.dynamic_answer = {"Dynamische Last (111 = ja):", 11, GetParam().input.dynamic_code};
  typed.load_f = {"Last F [kN]:", 13};
  typed.kb = {"Konsol-Breite KB [cm]:", 15};
  typed.a = {"Abstand der Last a [cm]:", 17};
  typed.h1 = {"Konsol-Hoehe H1 [cm]:", 19};
  typed.h2 = {"Voute-Hoehe H2 [cm]:", 21};
  typed.sb = {"Stuetzen-Breite SB [cm]:", 23};
  std::vector<std::string> messages;
  for (const input_fault& fault : meaningless_input_faults(program).found) {
    EXPECT_EQ(fault.file_name, corbel_input_name);
    messages.push_back(fault_text(fault));
  }
  EXPECT_EQ(messages, GetParam().lines);
}

INSTANTIATE_TEST_SUITE_P(
    cases, corbel_refusal_lines,
    ::testing::Values(
        refusal_case{"the worked corbel", {100, 0, 30, 15, 40, 0, 30}, {}},
        // A negative load is designed as |F|; the smallest depth above 8 cm.
        refusal_case{"negative load", {-100, 0, 30, 15, 40, 0, 30}, {}},
        refusal_case{"h 8.5", {100, 0, 30, 15, 8, 1, 30}, {}},
        refusal_case{"dynamic load 111", {100, 111, 30, 15, 40, 0, 30}, {}},
        // Only 111 doubles the load: a 1 meant as yes would design half of it.
        refusal_case{"dynamic answer 1",
                     {100, 1, 30, 15, 40, 0, 30},
                     {"Zeile 11 (Dynamische Last (111 = ja)): 1 - zulaessig sind 111 (ja) und 0 "
                      "(nein)"}},
        refusal_case{"no load",
                     {0, 111, 30, 15, 40, 0, 30},
                     {"Zeile 13 (Last F [kN]): Belastung F 0 KN ist unzulaessig: die Last darf "
                      "nicht 0 sein."}},
        refusal_case{"every dimension",
                     {100, 0, 0, -15, 0, -2, -1},
                     {"Zeile 15 (Konsol-Breite KB [cm]): Konsol-Breite KB 0 cm ist unzulaessig: "
                      "sie muss groesser als 0 sein.",
                      "Zeile 17 (Abstand der Last a [cm]): Abstand A -15 cm ist unzulaessig: er "
                      "muss groesser als 0 sein.",
                      "Zeile 19 (Konsol-Hoehe H1 [cm]): Konsol-Hoehe H1 0 cm ist unzulaessig: "
                      "sie muss groesser als 0 sein.",
                      "Zeile 21 (Voute-Hoehe H2 [cm]): Voute-Hoehe H2 -2 cm ist unzulaessig: sie "
                      "darf nicht negativ sein.",
                      "Zeile 23 (Stuetzen-Breite SB [cm]): Stuetzen-Breite SB -1 cm ist "
                      "unzulaessig: sie muss groesser als 0 sein."}},
        // h = 6 + 4 / 2 = 8: h' = 4 = d1, the compression-steel lever arm is
        // 0. A message about H1 and H2 stands on the line of H1 and names H2's.
        refusal_case{"h 8",
                     {100, 0, 30, 15, 6, 4, 30},
                     {"Zeile 19 (Konsol-Hoehe H1 [cm]): Konsolhoehe H1 + H2/2 = 8 cm ist zu "
                      "klein (erlaubt: ueber 8 cm; H2 in Zeile 21)."}},
        refusal_case{"h 7.5 beside a load of 0, in line order",
                     {0, 0, 30, 15, 7.5f, 0, 30},
                     {"Zeile 13 (Last F [kN]): Belastung F 0 KN ist unzulaessig: die Last darf "
                      "nicht 0 sein.",
                      "Zeile 19 (Konsol-Hoehe H1 [cm]): Konsolhoehe H1 + H2/2 = 7.5 cm ist zu "
                      "klein (erlaubt: ueber 8 cm; H2 in Zeile 21)."}}));

}  // namespace

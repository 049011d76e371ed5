// The project file's fields, the centring and padding rules, and the head
// of the input files with the line buffer's carry-over.
#include "project_file.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "input_file_head.h"
#include "material_file.h"
#include "missing_data_files.h"
#include "report_test_support.h"

namespace {

const std::string pad(62, ' ');

std::string blanks(std::size_t n) { return std::string(n, ' '); }

// A value of L characters whose every position is recognisable: the
// characters cycle through 94 printable ones from "!".
std::string value_of_length(std::size_t length) {
  std::string value;
  for (std::size_t i = 0; i < length; ++i) value += static_cast<char>('!' + i % 94);
  return value;
}

// Centring in 65 columns. Each row: blanks before the value, the first
// character of the value that shows (counting from 1) and how many show;
// the rest of the 65 columns is blank. From the rule start = INT((L + 124)
// / 2) - 32 over blank_pad + value + blank_pad, e.g. L = 100: start = 80,
// the value begins at character 63, so characters 18 to 82 show.
struct centring_case {
  std::size_t length;
  std::size_t blanks_before;
  std::size_t first_shown;
  std::size_t shown;
};

void PrintTo(const centring_case& c, std::ostream* out) { *out << "length " << c.length; }

class centring : public ::testing::TestWithParam<centring_case> {};

TEST_P(centring, places_the_value_in_65_columns) {
  const centring_case& c = GetParam();
  const std::string value = value_of_length(c.length);
  std::string expected = blanks(c.blanks_before) + value.substr(c.first_shown - 1, c.shown);
  expected += blanks(65 - expected.size());
  EXPECT_EQ(centre_in_65(value, pad), expected);
}

INSTANTIATE_TEST_SUITE_P(
    value_lengths, centring,
    ::testing::Values(centring_case{0, 65, 1, 0},    // empty: 65 blanks
                      centring_case{1, 33, 1, 1},    // column 34, one right of the middle
                      centring_case{2, 32, 1, 2},    // columns 33-34
                      centring_case{10, 28, 1, 10},  // columns 29-38
                      centring_case{64, 1, 1, 64},   // columns 2-65
                      centring_case{65, 1, 1, 64},   // the last character is lost
                      centring_case{66, 0, 1, 65},   // the first 65
                      centring_case{67, 0, 1, 65},   // the first 65
                      centring_case{68, 0, 2, 65},   // characters 2 to 66
                      centring_case{100, 0, 18, 65}  // characters 18 to 82
                      ),
    [](const auto& row) { return "length_" + std::to_string(row.param.length); });

// Leading blanks are part of the value: "  X" is a value of three characters
// (32 blanks before it, X in column 35).
TEST(centring_rule, leading_blanks_count) {
  EXPECT_EQ(centre_in_65("  X", pad), blanks(34) + "X" + blanks(30));
}

// Padding and cutting: value + 62 blanks, first w characters.
struct padding_case {
  std::size_t length;
  int width;
  std::size_t expected_columns;
  const char* why;
};

void PrintTo(const padding_case& c, std::ostream* out) { *out << c.why; }

class padding : public ::testing::TestWithParam<padding_case> {};

TEST_P(padding, fills_with_at_most_62_blanks_and_cuts) {
  const padding_case& c = GetParam();
  const std::string value = value_of_length(c.length);
  const std::string field = pad_and_cut(value, pad, c.width);
  ASSERT_EQ(field.size(), c.expected_columns) << c.why;
  const std::size_t kept = c.length < field.size() ? c.length : field.size();
  EXPECT_EQ(field, value.substr(0, kept) + blanks(field.size() - kept)) << c.why;
}

INSTANTIATE_TEST_SUITE_P(widths, padding,
                         ::testing::Values(padding_case{0, 66, 62, "empty title: 62 blanks"},
                                           padding_case{2, 66, 64, "two characters and 62 blanks"},
                                           padding_case{3, 66, 65,
                                                        "three characters and 62 blanks"},
                                           padding_case{4, 66, 66, "from 4 characters exactly 66"},
                                           padding_case{66, 66, 66, "exactly 66"},
                                           padding_case{80, 66, 66, "cut to its first 66"},
                                           padding_case{0, 20, 20, "empty position: 20 blanks"},
                                           padding_case{2, 20, 20, "short value filled"},
                                           padding_case{25, 20, 20, "cut to its first 20"}));

// ---------------------------------------------------------------------------
class project_file_test : public in_temporary_folder {};

TEST_F(project_file_test, forms_the_seven_fields) {
  write_lines("projekt.dat",
              {"Projektdatei", "Bauvorhaben:", "Neubau Halle", "Ort:", "\"Am Markt 1\", Stadt",
               "Bauherr:", "B", "Aufsteller:", "Ing", "Auftrag:", "Auftragsnummer-2024-0017",
               "Bearbeiter:", "", "Fusszeile:", "Fuss"});
  project_header h;
  frame_line_texts lines;
  read_project_file(h, lines);
  EXPECT_TRUE(recorded_errors().empty());
  EXPECT_EQ(lines.blank_pad, pad);
  EXPECT_EQ(lines.line_buffer, "Fuss");
  // "Neubau Halle": L = 12, 33 - 6 = 27 blanks before, 26 after.
  EXPECT_EQ(h.project_line_1, blanks(27) + "Neubau Halle" + blanks(26));
  // Quotes and the comma are part of the value: L = 19, 24 blanks before.
  EXPECT_EQ(h.project_line_2, blanks(24) + "\"Am Markt 1\", Stadt" + blanks(22));
  EXPECT_EQ(h.project_line_3, blanks(33) + "B" + blanks(31));
  EXPECT_EQ(h.project_line_4, "Ing" + pad);  // 65 columns for a value of three
  EXPECT_EQ(h.order_number, "Auftragsnummer-2024-");
  EXPECT_EQ(h.project_line_6, blanks(65));
  EXPECT_EQ(h.project_line_7, blanks(31) + "Fuss" + blanks(30));
  EXPECT_FALSE(file_is_open(data_file_number));
}

TEST_F(project_file_test, lines_after_line_fifteen_are_not_read) {
  write_lines("projekt.dat",
              {"P", "", "1", "", "2", "", "3", "", "4", "", "5", "", "6", "", "7", "Zusatz", "8"});
  project_header h;
  frame_line_texts lines;
  read_project_file(h, lines);
  EXPECT_TRUE(recorded_errors().empty());
  EXPECT_EQ(h.project_line_7, blanks(33) + "7" + blanks(31));
  EXPECT_EQ(lines.line_buffer, "7");
}

// Without "projekt.dat" every field is formed from the line buffer as the
// material file left it, and the file is noted to be named once at the end
// of the run: no screen at the read (there were 16, one per statement).
TEST_F(project_file_test, missing_file_forms_every_field_from_the_carried_line) {
  project_header h;
  frame_line_texts lines;
  lines.line_buffer = "DIN 1045-1";  // line 3 of the material file
  read_project_file(h, lines);
  read_project_file(h, lines);  // the beam reads it again in each pass: noted once
  EXPECT_TRUE(recorded_errors().empty());
  EXPECT_EQ(missing_data_file_notes(),
            (std::vector<std::string>{"Hinweis: Die Projektdatei projekt.dat fehlt im "
                                      "Programmordner: Deckblatt und Fusszeilen zeigen die "
                                      "Normzeile aus material.dat."}));
  EXPECT_EQ(lines.line_buffer, "DIN 1045-1");
  EXPECT_EQ(lines.blank_pad, pad);
  const std::string centred = blanks(28) + "DIN 1045-1" + blanks(27);
  EXPECT_EQ(h.project_line_1, centred);
  EXPECT_EQ(h.project_line_2, centred);
  EXPECT_EQ(h.project_line_3, centred);
  EXPECT_EQ(h.project_line_4, "DIN 1045-1" + blanks(56));
  EXPECT_EQ(h.order_number, "DIN 1045-1" + blanks(10));
  EXPECT_EQ(h.project_line_6, centred);
  EXPECT_EQ(h.project_line_7, centred);
}

// With an empty line buffer (the roof's missing material file) the fields
// are blanks: 65, 62 and 20 of them, and the note says so.
TEST_F(project_file_test, missing_file_after_an_empty_buffer_gives_blank_fields) {
  project_header h;
  frame_line_texts lines;
  read_project_file(h, lines);
  EXPECT_EQ(h.project_line_1, blanks(65));
  EXPECT_EQ(h.project_line_4, blanks(62));
  EXPECT_EQ(h.order_number, blanks(20));
  EXPECT_EQ(h.project_line_7, blanks(65));
  EXPECT_EQ(missing_data_file_notes(),
            (std::vector<std::string>{"Hinweis: Die Projektdatei projekt.dat fehlt im "
                                      "Programmordner: Deckblatt und Fusszeilen bleiben ohne "
                                      "Projektangaben."}));
}

// Nine lines: values 1 to 4 are read; the six reads from line 10 on run past
// the end (62 each) and values 5 to 7 come from empty text.
TEST_F(project_file_test, short_file_gives_blank_fields_after_its_end) {
  write_lines("projekt.dat", {"P", "", "Eins", "", "Zwei", "", "Drei", "", "Vier"});
  project_header h;
  frame_line_texts lines;
  read_project_file(h, lines);
  EXPECT_EQ(recorded_errors().size(), 6u);
  EXPECT_EQ(count_of(62), 6);
  EXPECT_EQ(h.project_line_4, "Vier" + blanks(62));
  EXPECT_EQ(h.order_number, blanks(20));
  EXPECT_EQ(h.project_line_6, blanks(65));
  EXPECT_EQ(h.project_line_7, blanks(65));
  EXPECT_EQ(lines.line_buffer, "");
}

// ---------------------------------------------------------------------------
class input_head_test : public in_temporary_folder {
 protected:
  frame_line_texts lines{"", std::string(62, ' ')};
  input_file_head head;
  input_faults faults;

  void read_head(const std::string& name) {
    open_file(name, file_mode::reading, data_file_number);
    read_input_file_head(data_file_number, faults, head, lines);
  }
};

TEST_F(input_head_test, reads_position_and_title_and_leaves_the_file_at_line_6) {
  write_lines("kv_test.inp", {"Eingabe", "Position:", "Pos. 1.01",
                              "Titel:", "Unterzug im Erdgeschoss", "Spannweite:", "5.5"});
  read_head("kv_test.inp");
  EXPECT_TRUE(recorded_errors().empty());
  EXPECT_TRUE(faults.found.empty());
  EXPECT_EQ(head.position_number, "Pos. 1.01" + blanks(11));
  EXPECT_EQ(head.title_line, "Unterzug im Erdgeschoss" + blanks(43));
  EXPECT_EQ(lines.line_buffer, "Unterzug im Erdgeschoss");
  std::string label;
  line_input(data_file_number, label);
  EXPECT_EQ(label, "Spannweite:");
}

TEST_F(input_head_test, long_lines_are_cut) {
  const std::string position(25, 'P');
  const std::string title = value_of_length(80);
  write_lines("kv_test.inp", {"", "", position, "", title});
  read_head("kv_test.inp");
  EXPECT_EQ(head.position_number, std::string(20, 'P'));
  EXPECT_EQ(head.title_line, title.substr(0, 66));
}

// A missing input file: 53 for the open, 52 for each of the five reads; the
// position number and the title come from the last text in the buffer
// (value 7 of the project file).
TEST_F(input_head_test, missing_file_carries_the_last_project_value) {
  lines.line_buffer = "Fusszeile des Projekts";
  read_head("kv_fehlt.inp");
  ASSERT_EQ(recorded_errors().size(), 6u);
  EXPECT_EQ(recorded_errors().front(), 53);
  EXPECT_EQ(head.position_number, "Fusszeile des Projek");
  EXPECT_EQ(head.title_line, "Fusszeile des Projekts" + blanks(44));
}

// Fewer than five lines: the input file is refused naming the first line
// that is not there.
// A short head is one fault, at its first missing line; the lines after it
// read empty without an error screen.
TEST_F(input_head_test, short_file_is_a_fault_naming_its_first_missing_line) {
  struct short_head {
    std::vector<std::string> lines;
    const char* message;
  };
  for (const short_head& c : {short_head{{"Eingabe", "Position:", "Pos. 7"},
                                         "Zeile 4 fehlt: die Datei endet nach Zeile 3."},
                              short_head{{"Eingabe", "Position:", "Pos. 7", "Titel:"},
                                         "Zeile 5 fehlt: die Datei endet nach Zeile 4."},
                              short_head{{}, "Zeile 1 fehlt: die Datei ist leer."}}) {
    write_lines("kv_kurz.inp", c.lines);
    faults = input_faults{};
    read_head("kv_kurz.inp");
    close_file(data_file_number);
    ASSERT_EQ(faults.found.size(), 1u);
    EXPECT_EQ(fault_text(faults.found[0]), c.message);
  }
  EXPECT_TRUE(recorded_errors().empty());
}

// A comma in the position or the title is part of it: both lines are read
// whole.
TEST_F(input_head_test, commas_stay_in_position_and_title) {
  write_lines("kv_test.inp", {"Eingabe, Fassung 2", "Position:", "Pos. 1, 2",
                              "Titel:", "Unterzug, Achse B", "Spannweite:", "5.5"});
  read_head("kv_test.inp");
  EXPECT_TRUE(recorded_errors().empty());
  EXPECT_EQ(head.position_number, "Pos. 1, 2" + blanks(11));
  EXPECT_EQ(head.title_line, "Unterzug, Achse B" + blanks(49));
}

}  // namespace

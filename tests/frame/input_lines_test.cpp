// The checked reading of input files and "material.dat": what a value line
// may hold, the number it gives (the float input_number gives for the same
// text), and the message of every refused line.
#include "input_lines.h"

#include <cmath>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "frame_test_support.h"

namespace {

using input_lines_in_folder = in_temporary_folder;

const std::string label = "Nutzlast oben p [kN/m2]";
const std::string line_25 = "Zeile 25 (Nutzlast oben p [kN/m2]): ";
const std::string not_a_number =
    " ist keine Zahl - Dezimalpunkt verwenden, nur die Zahl in die Zeile";

struct value_line_case {
  std::string line;
  std::optional<float> value;  // the number read; none: refused with `refusal`
  std::string refusal;
};

bool same_bits(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// Each row: the line as typed, and what the reader makes of it. An accepted
// number is the float of the text's double (strtod), as input_number reads
// it; -0 keeps its sign.
const std::vector<value_line_case> value_line_cases = {
    {"7,5", std::nullopt, line_25 + "\"7,5\"" + not_a_number},  // the decimal comma
    {"7.5", 7.5f, ""},
    {"  7.5  ", 7.5f, ""},  // blanks around the number
    {"\t7.5", std::nullopt, line_25 + "\"<Tab>7.5\"" + not_a_number},
    {"5 kN/m2", std::nullopt, line_25 + "\"5 kN/m2\"" + not_a_number},  // a unit
    {"1 2", std::nullopt, line_25 + "\"1 2\"" + not_a_number},          // a second number
    {"fuenf", std::nullopt, line_25 + "\"fuenf\"" + not_a_number},
    {".", std::nullopt, line_25 + "\".\"" + not_a_number},  // a point without a digit
    {"-", std::nullopt, line_25 + "\"-\"" + not_a_number},
    {"1E", std::nullopt, line_25 + "\"1E\"" + not_a_number},  // an exponent without a digit
    {"1e39", std::nullopt,
     line_25 + "\"1e39\" liegt ausserhalb des Zahlenbereichs (Betrag hoechstens 3.4E+38)"},
    {"", 0.0f, ""},                            // an empty line is 0
    {"   ", 0.0f, ""},                         // so is a line of blanks
    {"1E-44", static_cast<float>(1e-44), ""},  // subnormal, as input_number gives it
    {"-0", -0.0f, ""},
    {"+3.", 3.0f, ""},
    {".5", 0.5f, ""},
    {"1D2", 100.0f, ""},  // D as the exponent letter
};

TEST_F(input_lines_in_folder, a_value_line_holds_one_number_read_as_input_number_reads_it) {
  for (const value_line_case& c : value_line_cases) {
    SCOPED_TRACE("\"" + c.line + "\"");
    const value_line_result result = check_value_line(c.line, 25, label);
    EXPECT_EQ(result.accepted, c.value.has_value());
    if (!c.value) {
      EXPECT_EQ(result.refusal, c.refusal);
      continue;
    }
    EXPECT_TRUE(same_bits(result.value, *c.value)) << result.value;
    EXPECT_EQ(result.refusal, "");
    // The same text through input_number: the same float, bit for bit.
    write_bytes("wert.txt", c.line + "\r\n");
    open_file("wert.txt", file_mode::reading, 3);
    EXPECT_TRUE(same_bits(input_number(3), result.value));
    close_file(3);
  }
  EXPECT_TRUE(recorded_errors().empty());
}

TEST(text_value_line, a_comma_or_an_open_quotation_mark_is_refused) {
  const std::string line_7 = "Zeile 7 (Konsole an Position): ";
  EXPECT_EQ(text_value_line_refusal("Stuetze, B3", 7, "Konsole an Position:"),
            line_7 + "\"Stuetze, B3\" enthaelt ein Komma - den Text ohne Komma eingeben");
  EXPECT_EQ(text_value_line_refusal("\"Stuetze B3", 7, "Konsole an Position:"),
            line_7 + "\"\"Stuetze B3\" - das Anfuehrungszeichen wird nicht geschlossen");
  for (const char* accepted : {"Stuetze B3", "\"Stuetze B3\"", "", "  w  ", "Pos. 4; Achse B"}) {
    EXPECT_EQ(text_value_line_refusal(accepted, 7, "Konsole an Position:"), "") << accepted;
  }
}

TEST(missing_line, names_the_line_its_label_and_where_the_file_ends) {
  EXPECT_EQ(missing_line_refusal(25, label),
            "Zeile 25 (Nutzlast oben p [kN/m2]) fehlt: die Datei endet nach Zeile 24.");
  EXPECT_EQ(missing_line_refusal(8, ""), "Zeile 8 fehlt: die Datei endet nach Zeile 7.");
  EXPECT_EQ(missing_line_refusal(1, ""), "Zeile 1 fehlt: die Datei ist leer.");
  // A label is named without its blanks and colon, a long one cut.
  EXPECT_EQ(line_and_label(9, "  Beton C:  "), "Zeile 9 (Beton C)");
  EXPECT_EQ(line_and_label(9, std::string(60, 'L')), "Zeile 9 (" + std::string(50, 'L') + "...)");
}

TEST(screen_message, breaks_at_blanks_within_75_columns) {
  const std::string message = line_25 + "\"7,5\"" + not_a_number;
  EXPECT_EQ(screen_message_lines(message),
            (std::vector<std::string>{
                "Zeile 25 (Nutzlast oben p [kN/m2]): \"7,5\" ist keine Zahl - Dezimalpunkt",
                "verwenden, nur die Zahl in die Zeile"}));
  EXPECT_EQ(screen_message_lines(std::string(80, 'x')),
            (std::vector<std::string>{std::string(75, 'x'), std::string(5, 'x')}));
}

// Line numbers follow every kind of line end (CR, LF, CR LF, LF CR); a last
// line without a line end is a line of its own.
TEST_F(input_lines_in_folder, reads_labelled_values_and_texts_and_counts_every_line_end) {
  write_bytes("kv_test.inp", "Wert A\r3.5\nText B\r\n  w  \n\rWert C\r\n-2");
  open_file("kv_test.inp", file_mode::reading, 2);
  const labelled_number a = read_labelled_number(2);
  EXPECT_EQ(a.label, "Wert A");
  EXPECT_EQ(a.line_number, 2);
  EXPECT_EQ(a.value, 3.5f);
  std::string text;
  read_labelled_text(2, text);
  EXPECT_EQ(text, "w");
  const labelled_number c = read_labelled_number(2);
  EXPECT_EQ(c.line_number, 6);
  EXPECT_EQ(c.value, -2.0f);
  std::string next;
  int number = 0;
  EXPECT_EQ(peek_next_line(2, next, number), next_line_state::end_of_file);
  EXPECT_EQ(number, 7);
  EXPECT_TRUE(recorded_errors().empty());
}

// A file that could not be opened was reported at its open: each read is
// reported as before (52) and reads 0, without a refusal.
TEST_F(input_lines_in_folder, a_file_number_not_open_reads_as_before) {
  std::string label_line = "vorher";
  EXPECT_EQ(read_labelled_value(4, label_line), 0.0f);
  EXPECT_EQ(label_line, "vorher");
  std::string text = "vorher";
  read_labelled_text(4, text);
  EXPECT_EQ(text, "vorher");
  EXPECT_EQ(recorded_errors(), (std::vector<int>{52, 52, 52, 52}));
}

// A refused line ends the run: the screen names the file, the line and the
// registered closing line; the registered result files are removed.
TEST_F(input_lines_in_folder, a_refused_line_ends_the_run_with_the_registered_refusal) {
  write_bytes("kv_test.inp",
              "Kopf\r\nPosition:\r\nPos. 1\r\nTitel:\r\nT\r\n" + label + "\r\n7,5\r\n");
  write_bytes("ergebnis.003", "alte Liste");
  EXPECT_EXIT(
      {
        refusal_screen_on_standard_error();
        set_input_refusal({"kv_test.inp", "Das Bauteil wird nicht berechnet.", {"ergebnis.003"}});
        open_file("KV_TEST.INP", file_mode::reading, 2);
        for (int line = 1; line <= 5; ++line) {
          std::string dropped;
          read_required_line(2, dropped);
        }
        read_labelled_value(2);
      },
      ::testing::ExitedWithCode(2),
      screen_pattern("Eingabe-Fehler in kv_test.inp") + ".*" +
          screen_pattern("Zeile 7 (Nutzlast oben p [kN/m2]): \"7,5\" ist keine Zahl") + ".*" +
          screen_pattern("Das Bauteil wird nicht berechnet."));
  EXPECT_FALSE(std::filesystem::exists("ergebnis.003"));
}

}  // namespace

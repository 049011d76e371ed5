// What a line of an input file or "material.dat" may hold: the number a
// value line gives (the float input_number gives for the same text), and the
// message of every refused line.
#include "value_line_check.h"

#include <cmath>
#include <cstring>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "frame_test_support.h"
#include "input_faults.h"

namespace {

using value_line_in_folder = in_temporary_folder;

const std::string label = "Nutzlast oben p [kN/m2]";
const std::string line_25 = "Zeile 25 (Nutzlast oben p [kN/m2]): ";
const std::string not_a_number = " ist keine Zahl - nur die Zahl in die Zeile";
// The advice to type a point, only where a comma stands between digits.
const std::string decimal_comma =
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
    {"7,5", std::nullopt, line_25 + "\"7,5\"" + decimal_comma},  // the decimal comma
    {"1,5E2", std::nullopt, line_25 + "\"1,5E2\"" + decimal_comma},
    {"7,", std::nullopt, line_25 + "\"7,\"" + not_a_number},  // no digit after the comma
    {",5", std::nullopt, line_25 + "\",5\"" + not_a_number},
    {"3 , 0", std::nullopt, line_25 + "\"3 , 0\"" + not_a_number},
    {"a,b", std::nullopt, line_25 + "\"a,b\"" + not_a_number},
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

TEST_F(value_line_in_folder, a_value_line_holds_one_number_read_as_input_number_reads_it) {
  for (const value_line_case& c : value_line_cases) {
    SCOPED_TRACE("\"" + c.line + "\"");
    const value_line_result result = check_value_line(c.line);
    EXPECT_EQ(result.accepted, c.value.has_value());
    if (!c.value) {
      EXPECT_EQ(fault_text({"kv_test.inp", 25, label, result.reason}), c.refusal);
      continue;
    }
    EXPECT_TRUE(same_bits(result.value, *c.value)) << result.value;
    EXPECT_EQ(result.reason, "");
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
  EXPECT_EQ(line_7 + text_value_line_fault("Stuetze, B3"),
            line_7 + "\"Stuetze, B3\" enthaelt ein Komma - den Text ohne Komma eingeben");
  EXPECT_EQ(line_7 + text_value_line_fault("\"Stuetze B3"),
            line_7 + "\"\"Stuetze B3\" - das Anfuehrungszeichen wird nicht geschlossen");
  for (const char* accepted : {"Stuetze B3", "\"Stuetze B3\"", "", "  w  ", "Pos. 4; Achse B"}) {
    EXPECT_EQ(text_value_line_fault(accepted), "") << accepted;
  }
}

// A typed text is quoted with every byte visible: a blank-looking CP437 255
// or a non-breaking space shows by its code, so the cause of a refusal can
// be seen on the screen.
TEST(typed_text, shows_bytes_outside_printable_ascii_by_their_code) {
  EXPECT_EQ(quoted_typed_text("  5\xFF "), "\"5<FF>\"");
  EXPECT_EQ(quoted_typed_text("5\tm\r"), "\"5<Tab>m<CR>\"");
  EXPECT_EQ(quoted_typed_text("\x84"
                              "berh\x94hung\x7F\x01"),
            "\"<84>berh<94>hung<7F><01>\"");
  // Cut after 30 typed characters, never inside a shown code.
  EXPECT_EQ(quoted_typed_text(std::string(29, 'x') + "\xFF\xFF"),
            "\"" + std::string(29, 'x') + "<FF>...\"");
  const value_line_result refused = check_value_line("5\xFF");
  EXPECT_EQ(refused.reason, "\"5<FF>\"" + not_a_number);
}

TEST(missing_line, names_the_line_its_label_and_where_the_file_ends) {
  const auto missing = [](int line_number, const std::string& line_label) {
    return fault_text(
        {"kv_test.inp", line_number, line_label, missing_line_reason(line_number), " "});
  };
  EXPECT_EQ(missing(25, label),
            "Zeile 25 (Nutzlast oben p [kN/m2]) fehlt: die Datei endet nach Zeile 24.");
  EXPECT_EQ(missing(8, ""), "Zeile 8 fehlt: die Datei endet nach Zeile 7.");
  EXPECT_EQ(missing(1, ""), "Zeile 1 fehlt: die Datei ist leer.");
  // With the line that asks for the lines the file lacks.
  EXPECT_EQ(
      fault_text({"kv_dlt.inp", 64, "", missing_line_reason(64, "Zeile 7 verlangt 3 Felder"), " "}),
      "Zeile 64 fehlt: die Datei endet nach Zeile 63, Zeile 7 verlangt 3 Felder");
}

// The first line of a shifted file quotes its label as far as a label is
// shown, not cut after 30 characters like a typed value.
TEST(shifted_line, names_the_label_it_holds_and_the_cause) {
  EXPECT_EQ(
      fault_text({"kv_wst.inp", 9, "",
                  shifted_line_reason("Staendige Ueberdeckung vorn H2 [m]:", line_shift::deleted)}),
      "Zeile 9: \"Staendige Ueberdeckung vorn H2 [m]:\" ist keine Zahl - hier steht eine "
      "Bezeichnung: oberhalb ist eine Zeile geloescht.");
  EXPECT_EQ(shifted_line_reason("Wert", line_shift::inserted),
            "\"Wert\" ist keine Zahl - hier steht eine Bezeichnung: oberhalb ist eine Zeile "
            "eingefuegt.");
}

TEST(end_mark, names_the_text_before_it_or_the_start_of_its_line) {
  EXPECT_EQ(end_mark_reason("98.00"),
            "Dateiende-Zeichen (Strg-Z) nach \"98.00\" - die Datei endet hier");
  EXPECT_EQ(end_mark_reason("  "),
            "Dateiende-Zeichen (Strg-Z) am Anfang der Zeile - die Datei endet hier");
}

// The number a label line ends in: its last blank-separated item, whole a
// sign, digits and one point. Each row: the label line, the number read from
// it (empty: the line does not end in a number).
TEST(label_line, ends_in_a_number_only_where_its_last_item_is_whole_one) {
  const std::vector<std::pair<std::string, std::string>> labels = {
      {"Nutzlast oben p [kN/m2]  10", "10"},    // the slip the check is for
      {"Nutzlast oben p [kN/m2] 10   ", "10"},  // blanks after it
      {"Hoehe H [m] 3.00", "3.00"},
      {"Moment M [kNm] -12.5", "-12.5"},
      {"Last +4", "+4"},
      {"Breite .5", ".5"},
      {"Breite 5.", "5."},
      {"25", "25"},  // a label line of the number alone
      {"Nutzlast oben p [kN/m2]:", ""},
      {"Nutzlast oben p [kN/m2] 10):", ""},  // "10):" is no number
      {"Nutzlast [kN/m2]:", ""},
      {"Dynamische Last (111 = ja):", ""},
      {"Zeile 1.2.3", ""},                    // two points
      {"Faktor 1E2", ""},                     // no exponent on a label line
      {"Wert -", ""},                         // a sign without a digit
      {"Wert .", ""},                         // a point without a digit
      {"Nutzlast oben p [kN/m2]\t10", "10"},  // a tab separates as a blank does
      {"Nutzlast oben p [kN/m2] 10\t", "10"},
      {"Nutzlast\t10\t \t", "10"},
      {"Nutzlast [kN/m2]\t", ""},
      {"Betonstahl DIN 1045-1", ""},
      {"Pos. 7a", ""},
      {"", ""},
      {"   ", ""},
  };
  for (const auto& [label_line, number] : labels) {
    SCOPED_TRACE("\"" + label_line + "\"");
    EXPECT_EQ(number_ending_label(label_line), number);
  }
}

// A label is named without its blanks and colon; a long one is cut at a
// blank and never leaves a parenthesis open.
TEST(line_label, is_cut_at_a_blank_before_an_open_parenthesis) {
  EXPECT_EQ(line_and_label(9, "  Beton C:  "), "Zeile 9 (Beton C)");
  EXPECT_EQ(line_and_label(11, "Betonstahl DIN 1045-1 (420, 450, 501, 502, 503, 504, 550, 600):"),
            "Zeile 11 (Betonstahl DIN 1045-1...)");
  EXPECT_EQ(line_and_label(7, "Abstand der Dachtraeger untereinander in Laengsrichtung a [m]"),
            "Zeile 7 (Abstand der Dachtraeger untereinander in...)");
  EXPECT_EQ(line_and_label(7, "Breite (m) des Sockels der Wand auf der Talseite des Hanges"),
            "Zeile 7 (Breite (m) des Sockels der Wand auf der Talseite...)");
  EXPECT_EQ(line_and_label(25, "Nutzlast oben p [kN/m2]\t10"),
            "Zeile 25 (Nutzlast oben p [kN/m2] 10)");  // a tab shown as a blank
  // Without a blank to cut at, after 50 characters.
  EXPECT_EQ(line_and_label(9, std::string(60, 'L')), "Zeile 9 (" + std::string(50, 'L') + "...)");
}

// A "(" typed without its ")" is not shown open either: it goes with the
// text after it, or alone where nothing would be left before it.
TEST(line_label, drops_a_parenthesis_typed_without_its_closing_one) {
  const struct {
    const char* label;
    const char* shown;
  } cases[] = {
      {"Gesamthoehe (H [m]", "Zeile 7 (Gesamthoehe...)"},
      {"(Gesamthoehe der Wand H ueber Oberkante Fundament bis Krone [m]",
       "Zeile 7 (Gesamthoehe der Wand H ueber Oberkante Fundament...)"},
      {"(Gesamthoehe H [m]", "Zeile 7 (Gesamthoehe H [m])"},
      {"Hoehe (a (b) c", "Zeile 7 (Hoehe...)"},
      {"Hoehe H (m) [m]", "Zeile 7 (Hoehe H (m) [m])"},
  };
  for (const auto& c : cases) EXPECT_EQ(line_and_label(7, c.label), c.shown) << c.label;
}

}  // namespace

// Whole runs of the sample beam (sample/files/kv_dlt.inp) with each value
// line typed negative, one row per line: a sample value X typed as -X, a
// sample 0 as -1. A count, code, spacing, factor, area load, length, width
// or depth has no direction and is refused on its line; the spans' own line
// loads, point loads and load positions keep their sign and are designed
// (a position is refused only where its span carries a point load, so both
// are swept).
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "listing_test_support.h"
#include "program_folder_fixture.h"
#include "program_run_test.h"
#include "stale_result_files.h"

namespace {

enum class outcome { refused, sign_kept };

using line_changes = std::vector<std::pair<int, const char*>>;

struct swept_line {
  const char* name;
  int line;
  const char* typed;
  outcome expected;
  // Refused: the start of its message, "Zeile N (label):" with the label as
  // the screen shows it (cut after 50 columns). Sign kept: the row of the
  // load tables that lists the value with its sign; empty where no table
  // lists it.
  std::string shown;
  line_changes also;  // other lines typed with it
};

void PrintTo(const swept_line& row, std::ostream* os) { *os << row.name; }
std::string row_name(const ::testing::TestParamInfo<swept_line>& row) { return row.param.name; }

// A row of the line-load or point-load table of span `span`: three or four
// fields of nine columns after column 20.
std::string load_row(int span, const std::string& fields) {
  return blanks(18) + std::to_string(span) + fields;
}

swept_line refused(const char* name, int line, const char* typed, std::string message_start,
                   line_changes also = {}) {
  return {name, line, typed, outcome::refused, std::move(message_start), std::move(also)};
}

swept_line kept(const char* name, int line, const char* typed, std::string listed,
                line_changes also = {}) {
  return {name, line, typed, outcome::sign_kept, std::move(listed), std::move(also)};
}

const std::vector<std::string> result_files = {
    "ergebnis.001", "ergebnis.003", "ergebnis.bmp", "tq-dlt.123", "TQ-DLT.222", "TQ-DLT.333",
    "TQ-DLT.shw",   "TQ-DLT.bkb",   "TQ-DLT.bke",   "TQ-DLT.she", "TQ-DLT.erg"};

class beam_negative_sweep : public program_run_test,
                            public ::testing::WithParamInterface<swept_line> {
 protected:
  beam_negative_sweep() : program_run_test("beam") {}

  void SetUp() override {
    program_run_test::SetUp();
    add_sample_files({"kv_dlt.inp", "material.dat", "preise.dat", "hea.dat", "HEB.dat", "HEM.dat"});
  }

  void type_on_line(int line, const std::string& text) {
    std::vector<std::string> lines = split_crlf_lines(folder_.read_file("kv_dlt.inp"));
    lines.at(static_cast<std::size_t>(line - 1)) = text;
    folder_.write_file("kv_dlt.inp", crlf_lines(lines));
  }
};

TEST_P(beam_negative_sweep, is_refused_on_its_line_or_keeps_its_sign) {
  const swept_line& row = GetParam();
  for (const auto& [line, text] : row.also) type_on_line(line, text);
  type_on_line(row.line, row.typed);
  plant_stale_result_files(folder_, result_files);
  const program_run_result result = run();
  if (row.expected == outcome::refused) {
    EXPECT_EQ(result.exit_status, 2);
    EXPECT_NE(result.standard_output.find("\n     " + row.shown + " "), std::string::npos)
        << result.standard_output;
    EXPECT_NE(result.standard_output.find("Der Durchlauftraeger wird nicht berechnet."),
              std::string::npos);
    EXPECT_EQ(result.standard_output.find("ACHTUNG ! Fehler"), std::string::npos);
    expect_result_files_gone(folder_, result_files);
    return;
  }
  EXPECT_NE(result.exit_status, 2) << result.standard_output;
  ASSERT_TRUE(folder_.has_file("ergebnis.003"));
  if (!row.shown.empty()) {
    EXPECT_TRUE(has_line(read_lines("ergebnis.003"), row.shown));
  }
}

// The sample: 3 spans, hinged ends, a = 2.00, f = 1.10, g1 4.50, g2 1.50,
// q1 2.00, q2 0.75; spans 5 / 6 / 5 m, B OG 1.00, H OG 0.16, B 0.30,
// H 0.50; span 2 with g 1.50 and G 10 + Q 5 kN at 3 m. Line loads in
// total: g = 2.2 x 6 + 0.3 x 0.5 x 25 = 13.20 + 3.75 = 16.95 kN/m plus
// the span's own g, q = 2.2 x 2.75 = 6.05 kN/m plus the span's own q.
const std::vector<swept_line> sample_lines = {
    refused("line_7_span_count", 7, "-3", "Zeile 7 (Anzahl der Felder (1 bis 10)):"),
    refused("line_9_start_support", 9, "-1", "Zeile 9 (Lager am Traegeranfang...):"),
    refused("line_11_end_support", 11, "-1", "Zeile 11 (Lager am Traegerende...):"),
    refused("line_13_spacing", 13, "-2.00",
            "Zeile 13 (Achsmass des lasterzeugenden Quersystems a [m]):"),
    refused("line_15_factor", 15, "-1.10",
            "Zeile 15 (Erhoehungsfaktor Durchlaufwirkung Quersystem):"),
    refused("line_17_g1", 17, "-4.50",
            "Zeile 17 (Staendige Last Eigengewicht Quersystem g1 [kN/m2]):"),
    refused("line_19_g2", 19, "-1.50",
            "Zeile 19 (Staendige zusaetzliche Last aus Belag g2 [kN/m2]):"),
    refused("line_21_q1", 21, "-2.00", "Zeile 21 (Nutzlast des Quersystems q1 [kN/m2]):"),
    refused("line_23_q2", 23, "-0.75", "Zeile 23 (Zuschlag Nutzlast fuer Trennwaende q2 [kN/m2]):"),
    // Span 1, lines 25 to 43.
    refused("line_25_span_1_length", 25, "-5.00", "Zeile 25 (Feld 1: Stuetzweite L [m]):"),
    refused("line_27_span_1_flange_width", 27, "-1.00",
            "Zeile 27 (Feld 1: Breite Obergurt B OG [m]):"),
    refused("line_29_span_1_flange_depth", 29, "-0.16",
            "Zeile 29 (Feld 1: Hoehe Obergurt H OG [m]):"),
    refused("line_31_span_1_web", 31, "-0.30", "Zeile 31 (Feld 1: Stegbreite B [m]):"),
    // The flange (line 29) is then as deep as the beam as well: its
    // message stands before this one.
    refused("line_33_span_1_depth", 33, "-0.50", "Zeile 33 (Feld 1: Gesamthoehe H [m]):"),
    kept("line_35_span_1_g", 35, "-1", load_row(1, "     -1.00      0.00     15.95      6.05")),
    kept("line_37_span_1_q", 37, "-1", load_row(1, "      0.00     -1.00     16.95      5.05")),
    kept("line_39_span_1_G", 39, "-1", load_row(1, "     -1.00      0.00      0.00")),
    kept("line_41_span_1_Q", 41, "-1", load_row(1, "      0.00     -1.00      0.00")),
    kept("line_43_span_1_position_without_load", 43, "-1",
         load_row(1, "      0.00      0.00     -1.00")),
    refused("line_43_span_1_position_with_load", 43, "-1",
            "Zeile 43 (Feld 1: Lage der Einzellast x [m] vom linken...):", {{39, "10.00"}}),
    // Span 2, lines 45 to 63: its point load stands at 3 m, so a length
    // of -6 puts it beyond the span too (a second message on line 45).
    refused("line_45_span_2_length", 45, "-6.00", "Zeile 45 (Feld 2: Stuetzweite L [m]):"),
    refused("line_47_span_2_flange_width", 47, "-1.00",
            "Zeile 47 (Feld 2: Breite Obergurt B OG [m]):"),
    refused("line_49_span_2_flange_depth", 49, "-0.16",
            "Zeile 49 (Feld 2: Hoehe Obergurt H OG [m]):"),
    refused("line_51_span_2_web", 51, "-0.30", "Zeile 51 (Feld 2: Stegbreite B [m]):"),
    refused("line_53_span_2_depth", 53, "-0.50", "Zeile 53 (Feld 2: Gesamthoehe H [m]):"),
    // 16.95 + 1.50 = 18.45 with the span's g; 16.95 - 1.50 = 15.45.
    kept("line_55_span_2_g", 55, "-1.50", load_row(2, "     -1.50      0.00     15.45      6.05")),
    kept("line_57_span_2_q", 57, "-1", load_row(2, "      1.50     -1.00     18.45      5.05")),
    kept("line_59_span_2_G", 59, "-10.00", load_row(2, "    -10.00      5.00      3.00")),
    kept("line_61_span_2_Q", 61, "-5.00", load_row(2, "     10.00     -5.00      3.00")),
    refused("line_63_span_2_position_with_load", 63, "-3.00",
            "Zeile 63 (Feld 2: Lage der Einzellast x [m] vom linken...):"),
    // Without G and Q no span carries a point load: no table lists the
    // position.
    kept("line_63_span_2_position_without_load", 63, "-3.00", "", {{59, "0.00"}, {61, "0.00"}}),
    // Span 3, lines 65 to 83.
    refused("line_65_span_3_length", 65, "-5.00", "Zeile 65 (Feld 3: Stuetzweite L [m]):"),
    refused("line_67_span_3_flange_width", 67, "-1.00",
            "Zeile 67 (Feld 3: Breite Obergurt B OG [m]):"),
    refused("line_69_span_3_flange_depth", 69, "-0.16",
            "Zeile 69 (Feld 3: Hoehe Obergurt H OG [m]):"),
    refused("line_71_span_3_web", 71, "-0.30", "Zeile 71 (Feld 3: Stegbreite B [m]):"),
    refused("line_73_span_3_depth", 73, "-0.50", "Zeile 73 (Feld 3: Gesamthoehe H [m]):"),
    kept("line_75_span_3_g", 75, "-1", load_row(3, "     -1.00      0.00     15.95      6.05")),
    kept("line_77_span_3_q", 77, "-1", load_row(3, "      0.00     -1.00     16.95      5.05")),
    kept("line_79_span_3_G", 79, "-1", load_row(3, "     -1.00      0.00      0.00")),
    kept("line_81_span_3_Q", 81, "-1", load_row(3, "      0.00     -1.00      0.00")),
    kept("line_83_span_3_position_without_load", 83, "-1",
         load_row(3, "      0.00      0.00     -1.00")),
    refused("line_83_span_3_position_with_load", 83, "-1",
            "Zeile 83 (Feld 3: Lage der Einzellast x [m] vom linken...):", {{81, "5.00"}}),
};

INSTANTIATE_TEST_SUITE_P(sample, beam_negative_sweep, ::testing::ValuesIn(sample_lines), row_name);

}  // namespace

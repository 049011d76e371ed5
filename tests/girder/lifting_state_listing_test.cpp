// The utilisation summary and the lifting-state blocks of the listing.
#include "lifting_state_listing.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "folder_test_support.h"
#include "listing_test_support.h"

namespace {

// Runs the two listing writers on a hand-filled program state and compares the text they leave in
// ergebnis.003. SetUp puts an I-section into program_, a test changes the few values it is about,
// and listing_of writes the file and returns its bytes. The first test of each writer pins the
// whole text; the others move one input to a limit and look for the lines that depend on it.
// Nothing is calculated beforehand, so the stored ratios and safeties need not fit each other.
const std::string summary_ruler(63, '-');
const std::string summary_head = "Ergebnisuebersicht Kippsicherheitsnachweise          Ausnutzung";
const std::string summary_foot = "Nicht alle Nachweismethoden muessen gleichzeitig erfuellt sein!";

class lifting_listing : public in_temporary_folder {
 protected:
  using step = void (*)(const girder_program&);
  // The file is opened for writing on each call, and tests that call this twice rely on the second
  // text replacing the first. It is closed before the reading so that the bytes are complete.
  std::string listing_of(step write) {
    open_file("ergebnis.003", file_mode::writing, result_channel);
    write(program_);
    close_file(result_channel);
    return read_bytes("ergebnis.003");
  }

  // An I-section of 20 m: safety 2.5, mean width 45 of 60 cm, ratios 0.88
  // and 0.593; lifting values as the check would leave them.
  void SetUp() override {
    // This override hides the base SetUp, which has to be called by hand and first, before a test
    // writes its file.
    in_temporary_folder::SetUp();
    program_.buckling.kipp_safety = 2.5F;
    program_.buckling.b_required_mean = 45;
    program_.girder.top_width = 60;
    program_.buckling.ec2_ratio = 0.88F;
    program_.buckling.en1992_ratio = 0.593F;
    program_.girder.shape_type = 1;
    program_.girder.L = 20;
    program_.girder.length_width_ratio = 40;
    lifting_values& s = program_.lifting;
    s.lift_anchor_reinforced = 4.08F;
    s.lift_anchor_prestressed = 2.04F;
    s.qk_kipp_reinforced = 1002.418F;
    s.qk_kipp_prestressed = 133.974F;
    s.qk_max_vorh = 13.1161F;
    // Set to hit two grades, not as quotients of the loads above: 1002.418 / 13.1161 would be
    // about 76.4.
    s.lift_safety_reinforced = 2.0F;
    s.lift_safety_prestressed = 1.099F;
  }

  girder_program program_;
};

// Compares the complete file, so the order of lines, the padding to 63 columns and the four
// closing lines of one blank count as well.
TEST_F(lifting_listing, summary_of_an_i_section_in_whole_per_cent) {
  // 2.0 / 2.5 = 80 %; 45 / 60 = 75 %; 88 %; 59.3 -> 59 %. No wall-plate
  // line for an I-section.
  EXPECT_EQ(listing_of(utilisation_summary),
            crlf_lines({summary_head, summary_ruler,
                        "Sicherheit fuer Gabellagerung nach 'Franz' mit Belastung   80 %",
                        "Erf. Binder - (Obergurt) Breite nach DIN 1045-1 i.M.       75 %",
                        "Kontrolle Geometrie nach EC 2 Teil 1      i.M.             88 %",
                        "Kontrolle Geometrie nach DIN EN 1992-1-1  i.M.             59 %",
                        summary_ruler, summary_foot, " ", " ", " ", " "}));
}

// The texts run on to the line end, so the figure must close its line. It is right-aligned: 125
// takes up one of the three blanks that stand before 80.
TEST_F(lifting_listing, franz_line_is_the_demand_over_the_safety) {
  // 2.0 / 1.6 = 125 %, unbounded; 2.0 / 0.5 = 400 %.
  program_.buckling.kipp_safety = 1.6F;
  EXPECT_NE(listing_of(utilisation_summary)
                .find("Sicherheit fuer Gabellagerung nach 'Franz' mit Belastung  125 %\r\n"),
            std::string::npos);
  program_.buckling.kipp_safety = 0.5F;
  EXPECT_NE(listing_of(utilisation_summary).find("Belastung  400 %\r\n"), std::string::npos);
}

// One combination of shape (1 I, 2 T, 3 rectangle, 4 inverted T) and span in m.
struct wall_plate_case {
  float shape_type;
  float L;
  bool line_written;
};

// Both conditions are tried apart: 20.01 m fails on the length alone, the shapes 1, 2 and 4 on the
// shape alone. 20.00 m itself still gets the line.
TEST_F(lifting_listing, wall_plate_line_only_for_a_rectangle_up_to_20_m) {
  // Rectangle 30 cm wide: L / b = 20 / 0.3 = 66.67, / 45 = 148.1 %.
  const wall_plate_case cases[] = {{3, 20.00F, true},  {3, 12.5F, true},   {3, 20.01F, false},
                                   {1, 20.00F, false}, {2, 10.00F, false}, {4, 10.00F, false}};
  for (const wall_plate_case& c : cases) {
    program_.girder.shape_type = c.shape_type;
    program_.girder.L = c.L;
    // Held fixed while L changes: 12.5 m would give 41.67, yet 148 % is expected there too, as the
    // writer takes the stored ratio.
    program_.girder.length_width_ratio = 66.6667F;
    const std::string listing = listing_of(utilisation_summary);
    // The neighbouring lines are part of the search text, which pins the place between the EN 1992
    // line and the ruler.
    const std::string line =
        "Kontrolle Geometrie nach DIN EN 1992-1-1  i.M.             59 %\r\n"
        "Kontrolle Geometrie als punktgestuetzte Wandscheibe       148 %\r\n" +
        summary_ruler;
    EXPECT_EQ(listing.find(line) != std::string::npos, c.line_written)
        << c.shape_type << " " << c.L;
    // Catches a wall-plate line in a wrong place, which the search above would count as not
    // written.
    EXPECT_EQ(occurrences(listing, "Wandscheibe"), c.line_written ? 1 : 0);
  }
}

// The grade follows the unrounded safety: 1.099 is printed as 1.10 but still graded as not
// ensured. One blank line parts the blocks and none follows the second.
TEST_F(lifting_listing, both_blocks_graded_on_their_own_safety) {
  // Anchors 4.08 -> "4.1" and the literal 0; 2.04 -> "2.0" and 0.
  EXPECT_EQ(listing_of(lifting_state_listing),
            crlf_lines({"Kippsicherheitsnachweis fuer Montagezustand nach 'Lebelle'",
                        std::string(57, '-'),
                        "Fuer Stahlbetonbinder Transportanker re. und li. bei  4.10 m",
                        "             qk Kipp          =     1002.42  kN/m",
                        "             qk max. vorh.    =       13.12  kN/m",
                        "          Sicherheit          =        2.00",
                        "Kippsicherheit Montagezustand Stahlbetonbinder ist gewaehrleistet.", " ",
                        "Fuer Spannbetonbinder Transportanker re. und li. bei  2.00 m",
                        "             qk Kipp          =      133.97  kN/m",
                        "             qk max. vorh.    =       13.12  kN/m",
                        "          Sicherheit          =        1.10",
                        "Kippsicherheit fuer den Montagezustand eines Spannbetonbinders",
                        "ist NICHT gewaehrleistet. Ggf.den Binderquerschnitt vergroessern.",
                        "Weitere Massnahmen wie z.B. der Einsatz von Traversen wird erf."}));
}

// The narrow grade runs from 1.1 inclusive to below 2.0, so 1.999 belongs to it although two
// decimals would show 2.00. The advice on Traversen is kept for the lowest grade.
TEST_F(lifting_listing, safety_of_1_1_is_narrowly_ensured) {
  program_.lifting.lift_safety_reinforced = 1.1F;
  program_.lifting.lift_safety_prestressed = 1.999F;
  const std::string listing = listing_of(lifting_state_listing);
  const std::string knapp = "ist KNAPP gewaehrleistet. Ggf.den Binderquerschnitt vergroessern.";
  EXPECT_NE(listing.find("eines Stahlbetonbinders\r\n" + knapp + "\r\n \r\n"), std::string::npos);
  EXPECT_TRUE(listing.ends_with("eines Spannbetonbinders\r\n" + knapp + "\r\n")) << listing;
  EXPECT_EQ(occurrences(listing, "Traversen"), 0);
}

struct anchor_case {
  float anchor;  // m
  const char* text;
};

// The anchor is rounded to one decimal and the 0 is plain text, so 2.08 reads 2.10. 12.36 fills
// both places before the point and leaves a single blank after "bei".
TEST_F(lifting_listing, anchor_field_keeps_its_literal_0) {
  const anchor_case cases[] = {
      {1.0F, "bei  1.00 m"}, {2.08F, "bei  2.10 m"}, {12.36F, "bei 12.40 m"}};
  for (const anchor_case& c : cases) {
    program_.lifting.lift_anchor_reinforced = c.anchor;
    EXPECT_NE(
        listing_of(lifting_state_listing)
            .find(std::string("Stahlbetonbinder Transportanker re. und li. ") + c.text + "\r\n"),
        std::string::npos)
        << c.anchor;
  }
}

// The limit is read from the 'Franz' safety, not from the lifting safeties. With the heading
// directly behind the blanks, an eleventh line would fail as well.
TEST_F(lifting_listing, ten_blank_lines_first_from_a_franz_safety_of_40) {
  const std::string heading = "Kippsicherheitsnachweis fuer Montagezustand nach 'Lebelle'";
  program_.buckling.kipp_safety = 40;
  std::string ten_blanks;
  for (int i = 0; i < 10; ++i) ten_blanks += " \r\n";
  EXPECT_TRUE(listing_of(lifting_state_listing).starts_with(ten_blanks + heading));
  program_.buckling.kipp_safety = 39.99F;
  EXPECT_TRUE(listing_of(lifting_state_listing).starts_with(heading));
}

}  // namespace

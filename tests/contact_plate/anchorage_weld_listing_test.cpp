// The lines of the second half of a pass's block: the anchorage note, the
// proof verdicts with their advice and the bound of the enlargement, the
// thickness and its 80 mm advice, the weld verdict and its bound, the
// spacing of both input modes.
#include "anchorage_weld_listing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "fillet_weld.h"
#include "stud_design_cycle.h"

namespace {

// A design whose proofs and weld hold: section depth 400, L1 480 > 340.
contact_plate_values proven_plate() {
  // Every test starts from this plate and overrides only the fields it is about, so a changed
  // value here moves the expected texts and line counts of several tests.
  contact_plate_values plate;
  plate.section_depth = 400;
  // 480 exceeds 400 - 60 = 340, so the unchanged plate gets the note as line index 3, and every
  // anchorage line after it sits one index later. Tests that count lines without the note must
  // lower this value.
  plate.anchorage_depth_straight = 480;
  plate.anchorage_depth_loop = 240;
  plate.bending_roller_diameter = 48;
  plate.stud_length = 300;
  plate.stud_projection = 0;
  plate.stud_end_text = "abgewinkelt";
  // Both allowable forces exceed the acting ones (4.0129 > 2.5 and 14.541 > 11), so no advice line
  // appears unless a test changes them. The listing shows them with one decimal, as 4.0 and 14.5.
  plate.allowable_stud_shear = 4.0129f;
  plate.stud_shear_force = 2.5f;
  plate.allowable_stud_tension = 14.541f;
  plate.stud_tension_force = 11;
  plate.handbook_thickness = 12;
  plate.elastic_thickness = 8.78f;
  plate.plate_thickness = 15;
  // The chosen size 4 lies between the limits 3.37 and 6. The limits are listed as whole
  // millimetres, so 3.37 appears as 3.
  plate.weld_size_min = 3.37f;
  plate.weld_size_max = 6;
  plate.weld_size = 4;
  plate.weld_stress_1 = 8.68f;
  plate.weld_stress_2 = 1.66f;
  // The resultant of the two stresses above: the root of 8.68² + 1.66² is about 8.84, still below
  // the allowable 13.5.
  plate.weld_stress_3 = 8.84f;
  plate.weld_stress_allow = 13.5f;
  plate.weld_check_met = true;
  return plate;
}

// The leading blanks belong to the expected text, since the whole line is compared.
const char* const note = "     > Fertigteiltiefe, muss abgewinkelt werden !";

TEST(anchorage_lines, the_note_follows_l1_only_beyond_the_depth_less_60) {
  struct note_case {
    float l1;
    bool note;
  };
  // 400 - 60 = 340: equal writes no note, one millimetre more does.
  for (const note_case c : {note_case{340, false}, note_case{341, true}, note_case{480, true}}) {
    contact_plate_values plate = proven_plate();
    plate.anchorage_depth_straight = c.l1;
    plate.anchorage_depth_loop = 2000;  // far beyond the depth: no note of its own
    const block_lines lines = anchorage_lines(plate);
    // The note has a fixed place directly below the L1 line. Checking for equality at index 3
    // covers both its presence and its absence.
    EXPECT_EQ(lines[3] == note, c.note) << c.l1;
    // The note is inserted and replaces nothing, hence 11 lines instead of 10. The count would
    // also expose a second note caused by the loop depth of 2000 mm.
    EXPECT_EQ(lines.size(), c.note ? 11u : 10u);
    EXPECT_EQ(lines[c.note ? 4 : 3], "Erf. Verankerungstiefe L1, Schlaufe     = 2000 mm   mit");
  }
}

TEST(anchorage_lines, whole_numbers_end_with_their_blank_and_the_end_text_decides_row_11) {
  contact_plate_values plate = proven_plate();
  const block_lines lines = anchorage_lines(plate);
  EXPECT_EQ(lines[2], "Erf. Verankerungstiefe L1, gerade       =  480 mm   oder");
  // Indices from 4 on include the note, because L1 is still 480 here; without the note this line
  // would be at index 5.
  EXPECT_EQ(lines[6], "Vorgabe Verankerungstiefe = Bolzenlaenge (mm) =  300 ");
  EXPECT_EQ(lines[8], "Auskragende Laenge des Bolzens  f  (mm)       =  0 ");
  EXPECT_EQ(lines[9].size(), 59u);
  plate.stud_end_text = "gerade";
  // The length follows the end text: "abgewinkelt" has 11 characters and "gerade" 6, which is the
  // difference between 59 and 54.
  EXPECT_EQ(anchorage_lines(plate)[9].size(), 54u);
}

TEST(stud_proof_lines, each_failing_proof_is_followed_by_its_advice) {
  struct proof_case {
    const char* name;
    float zul_t, max_t, zul_z, max_z;
    // Holds the complete tail, so its length varies with the result: four lines when both proofs
    // hold, one more for each proof that fails.
    block_lines verdicts;  // the lines from row 21 on
  };
  const proof_case cases[] = {
      {"both hold",
       4.0129f,
       2.5f,
       14.541f,
       11,
       {"Zul T =    4.0 kN > vorh. Max T=    2.5 kN",
        "Nachweis auf Zug :", "Zul Z = tau 1 / alpha 1 * 3.1416 * d * ef l",
        "Zul Z =   14.5 kN > vorh. Max Z=   11.0 kN"}},
      // Equal forces fail, as in the design.
      {"equal shear",
       2.5f,
       2.5f,
       14.541f,
       11,
       {"Zul T =    2.5 kN < vorh. Max T=    2.5 kN", stud_proof_advice,
        "Nachweis auf Zug :", "Zul Z = tau 1 / alpha 1 * 3.1416 * d * ef l",
        "Zul Z =   14.5 kN > vorh. Max Z=   11.0 kN"}},
      {"both fail",
       1,
       2.5f,
       11.31f,
       20.9f,
       {"Zul T =    1.0 kN < vorh. Max T=    2.5 kN", stud_proof_advice,
        "Nachweis auf Zug :", "Zul Z = tau 1 / alpha 1 * 3.1416 * d * ef l",
        "Zul Z =   11.3 kN < vorh. Max Z=   20.9 kN", stud_proof_advice}},
      // Six integer places: "%" and a longer line.
      {"wide",
       123456,
       2.5f,
       14.541f,
       11,
       {"Zul T =%123456.0 kN > vorh. Max T=    2.5 kN",
        "Nachweis auf Zug :", "Zul Z = tau 1 / alpha 1 * 3.1416 * d * ef l",
        "Zul Z =   14.5 kN > vorh. Max Z=   11.0 kN"}},
  };
  for (const proof_case& c : cases) {
    SCOPED_TRACE(c.name);
    contact_plate_values plate = proven_plate();
    plate.allowable_stud_shear = c.zul_t;
    plate.stud_shear_force = c.max_t;
    plate.allowable_stud_tension = c.zul_z;
    plate.stud_tension_force = c.max_z;
    const block_lines lines = stud_proof_lines(plate);
    // Stops the test before the fixed index 2 and the iterator begin() + 5 below could reach past
    // the end of a shorter listing.
    ASSERT_GE(lines.size(), 5u);
    EXPECT_EQ(lines[2], "nach Literaturangabe, aus BW+FT-Technik 5/83");
    // Comparing the whole tail, not single lines, also catches a missing advice, a surplus one, or
    // one placed after the wrong proof.
    EXPECT_EQ(block_lines(lines.begin() + 5, lines.end()), c.verdicts);
  }
}

TEST(stud_proof_lines, a_reached_bound_is_named_after_the_proofs) {
  struct stop_case {
    stud_design_stop stop;
    const char* line;
  };
  const stop_case cases[] = {
      {stud_design_stop::plate_enlargements,
       "*** Bolzennachweis nicht erfuellt: 100 Plattenvergroesserungen erreicht ***"},
      {stud_design_stop::proof_count,
       "*** Bolzennachweis nicht erfuellt: 10000 Nachweise erreicht ***"},
      {stud_design_stop::plate_wider_than_section,
       "*** Bolzennachweis nicht erfuellt: Platte breiter als Profil ***"},
  };
  for (const stop_case& c : cases) {
    contact_plate_values plate = proven_plate();
    // Only the tension proof fails (11.31 < 20.9) while shear still holds. Its advice is therefore
    // the last proof line, and the bound has to follow it directly.
    plate.allowable_stud_tension = 11.31f;
    plate.stud_tension_force = 20.9f;
    // The stop reason is set directly on the plate, so each text is checked without first driving
    // a design to that bound.
    plate.stud_stop = c.stop;
    const block_lines lines = anchorage_and_weld_lines(plate);
    const auto bound = std::find(lines.begin(), lines.end(), std::string(c.line));
    // The iterator must point at a found line before its neighbours are read. The order checked is
    // advice, bound, empty line, thickness heading.
    ASSERT_NE(bound, lines.end()) << c.line;
    EXPECT_EQ(*(bound - 1), stud_proof_advice);
    EXPECT_EQ(*(bound + 1), "");
    EXPECT_EQ(*(bound + 2), "Platten - Dicke :");
  }
}

TEST(plate_thickness_lines, an_insufficient_80_mm_plate_gets_the_advice_after_its_rule) {
  contact_plate_values plate = proven_plate();
  plate.handbook_thickness = 12;
  // This thickness governs: 123.4 mm is more than the 80 mm provided, while the handbook's 12 mm
  // is not. It is listed without decimals as 123.
  plate.elastic_thickness = 123.4f;
  plate.plate_thickness = 80;
  plate.plate_thickness_insufficient = true;
  const block_lines expected = {"Platten - Dicke :",
                                "=================",
                                "Typisierte Verbindungen Stahlhochbau : Nr. IHE9 Kap. 6.2 Tab. 3",
                                "erf. Platten - Dicke          =   12 mm",
                                "lt. Elastische Berechnung (Naehrung):",
                                "erf. Platten - Dicke          =  123 mm",
                                "Vorgabe der Platten - Dicke (mm)        =  80 ",
                                "            =================================",
                                plate_thickness_advice};
  EXPECT_EQ(plate_thickness_lines(plate), expected);
  // The expected list above uses the constant itself and would follow any change of its wording,
  // so the text is pinned here separately.
  EXPECT_EQ(std::string(plate_thickness_advice),
            "Platten - Dicke nicht ausreichend, Plattengroesse NEU waehlen !");
  // The thicknesses stay at 123.4 and 80. Only the flag changes and the ninth line disappears,
  // which shows that the listing goes by the flag and does not compare the thicknesses again.
  plate.plate_thickness_insufficient = false;
  EXPECT_EQ(plate_thickness_lines(plate).size(), 8u);
}

TEST(fillet_weld_lines, the_verdict_line_by_allowable_stress_and_weld_bound) {
  struct weld_case {
    float allowable;
    bool met;
    block_lines verdict;
  };
  // The stresses are the same in all three cases, at most 8.84. The first and last also share the
  // allowable 13.5 and differ only in the flag, so the flag decides the verdict.
  const weld_case cases[] = {
      // The number's own blank is the only one before "KN/cm2".
      {13.5f, true, {"Spannungen alle < zul. =  13.5 KN/cm2"}},
      {17, true, {"Spannungen alle < zul. =  17 KN/cm2"}},
      {13.5f,
       false,
       {"Spannungen z.T. > zul. =  13.5  KN/cm2",
        "*** Kehlnahtnachweis nicht erfuellt: 100 Nahtdicken versucht ***"}},
  };
  for (const weld_case& c : cases) {
    contact_plate_values plate = proven_plate();
    plate.weld_stress_allow = c.allowable;
    plate.weld_check_met = c.met;
    const block_lines lines = fillet_weld_lines(plate);
    ASSERT_GE(lines.size(), 9u);
    EXPECT_EQ(lines[3], "a Kehl    >=   3 mm         a Kehl    <=   6 mm");
    EXPECT_EQ(lines[4], "Vorschlag :  a Kehl =  4  mm");
    EXPECT_EQ(lines[6], "Sigma 1 = M/W + N/Aw   =   8.7 KN/cm2");
    EXPECT_EQ(lines[6].size(), 37u);
    // The verdict starts at index 9 and runs to the end: one line when the weld holds, two when it
    // does not, the second naming the bound.
    EXPECT_EQ(block_lines(lines.begin() + 9, lines.end()), c.verdict);
  }
  // Ties the separately callable bound line to the literal text expected in the listing, so the
  // two cannot drift apart.
  EXPECT_EQ(weld_bound_line(), cases[2].verdict[1]);
}

TEST(anchorage_and_weld_lines, spacing_of_both_input_modes) {
  struct mode_case {
    float input_mode;
    std::size_t lines;  // without rows 5, 22 and 26
  };
  // Modes 0 and 2 share one layout. Mode 1 is 31 lines shorter, and 5 of those come from the run
  // of blank lines before the proofs, 3 instead of 8.
  for (const mode_case c : {mode_case{0, 74}, mode_case{2, 74}, mode_case{1, 43}}) {
    contact_plate_values plate = proven_plate();
    // 300 is not above 340, so the note is absent; with it each count would be one higher.
    plate.anchorage_depth_straight = 300;  // no note
    plate.input_mode = c.input_mode;
    const block_lines lines = anchorage_and_weld_lines(plate);
    EXPECT_EQ(lines.size(), c.lines) << c.input_mode;
    const bool handover = c.input_mode == 1;
    EXPECT_EQ(lines.front(), handover ? "Verankerung der Bolzen :" : "");
    // An empty line and a line holding one blank are different lines here, and the two layouts end
    // differently.
    EXPECT_EQ(lines.back(), handover ? "" : " ");
    // The one-blank lines before the proofs: 3 or 8, after an empty line.
    const auto proofs = std::find(lines.begin(), lines.end(), "Nachweise der Bolzen :");
    const std::size_t blanks = handover ? 3 : 8;
    // The parentheses build a list of that many one-blank lines. The casts keep the iterator
    // offsets signed, as the count itself is unsigned.
    EXPECT_EQ(block_lines(proofs - static_cast<long>(blanks), proofs), block_lines(blanks, " "));
    // The line before the run must be empty, not one blank, which fixes the run at exactly 3 or 8
    // lines; a longer run would fail here.
    EXPECT_EQ(*(proofs - static_cast<long>(blanks) - 1), "");
  }
}

}  // namespace

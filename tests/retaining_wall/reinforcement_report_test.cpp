// Listing part 2 of the retaining wall written from chosen section values:
// the rows of both standards and of a wall without toe, the proposals from
// magnitudes with their minimum areas, and the not-met lines of a failed
// bending section.
#include "reinforcement_report.h"

#include <gtest/gtest.h>

#include <ostream>

#include "wall_test_support.h"

namespace {

material_selection din_1045_88() {
  material_selection m;
  m.norm_code = 111;
  m.norm_name = "DIN 1045-88";
  m.concrete_name_b = "B25";
  m.rebar_name_b = "BSt 500/550";
  m.concrete_name_c = "C 20/25";
  m.rebar_name_c = "BSt 500S(B)";
  return m;
}

material_selection din_1045_1() {
  material_selection m = din_1045_88();
  m.norm_code = 112;
  m.norm_name = "DIN 1045-1 / DIN EN 1992";
  return m;
}

// The section values of the worked wall (unit test of the load cases).
wall_values worked_sections() {
  wall_values w = worked_wall();
  w.section_moment[stem_section] = 19.453f;
  w.wall_axial_force = -19.5f;
  w.section_steel[stem_section] = 1.870f;
  w.section_moment[toe_section] = 5.553f;
  w.section_steel[toe_section] = 0.564f;
  w.section_moment[heel_section] = -17.323f;
  w.heel_axial_force = 17.492f;
  w.section_steel[heel_section] = 2.120f;
  return w;
}

class reinforcement_report : public wall_in_temporary_folder {
 protected:
  std::vector<std::string> body(const material_selection& m, wall_values& w,
                                const statics_failures& failures = {}) {
    return listing_of([&] { write_reinforcement_body(m, w, failures); });
  }
};

TEST_F(reinforcement_report, worked_wall_under_din_1045_88) {
  // Stem 0.30 m: face minimum 0.30 x 10 000 x 0.14 / 100 / 2 = 2.1 > 1.87:
  //   2.1 passes 1.8: o8/15. Foot 0.40 m: 2.8 > max(0.564, 2.120): o8/15.
  //   Diagonals 2.1 / 2 = 1.05 -> 2.8; corner bars 2.8 / 4 = 0.7 -> 2.8 x
  //   1.05 = 2.94: o8/15 each.
  wall_values w = worked_sections();
  const std::vector<std::string> expected = {
      "",
      "Material fuer die Biegebemessung  DIN 1045-88",
      "--------------------------------",
      "Beton  B25     Stahl  BSt 500/550",
      "",
      "",
      "Schnittgroessen und Bewehrung",
      "-----------------------------",
      "Aufgehende Wand       :         M =     19.45 kNm/m",
      " 1 - 1                          N =    -19.50 kN/m",
      "                          erf. as =      1.87 cm2/m",
      "",
      "Vorderer Sporn        :         M =      5.55 kNm/m",
      " 2 - 2                    erf. as =      0.56 cm2/m",
      "",
      "Hinterer Sporn        :         M =    -17.32 kNm/m",
      " 3 - 3                          N =     17.49 kN/m",
      "                          erf. as =      2.12 cm2/m",
      "",
      "Vorschlag  vertikale  Bewehrung  o8/15 = 3.35 cm2/m fuer die Wand",
      "Vorschlag horizontale Bewehrung  o8/15 = 3.35 cm2/m fuer den Sporn",
      "        Empfehlung Schraegeisen  o8/15 = 3.35 cm2/m in der Ecke",
      "Eckeisen + Verteiler  Bewehrung  o8/15 = 3.35 cm2/m umlaufend",
      "   ... zuzueglich evtl. erf. Rissesicherungs-Bewehrungen!"};
  EXPECT_EQ(body(din_1045_88(), w), expected);
  EXPECT_FLOAT_EQ(w.wall_vertical_area, 2.1f);
  EXPECT_EQ(w.spur_horizontal_area, static_cast<float>(2.8));
  EXPECT_EQ(w.corner_diagonal_area, static_cast<float>(2.8));
  EXPECT_EQ(w.corner_distribution_area, static_cast<float>(2.94));  // 2.8 x 1.05, stored
  EXPECT_TRUE(recorded_errors().empty());
}

TEST_F(reinforcement_report, din_1045_1_lists_design_values_and_the_same_steel) {
  // 19.453 x 1.42 = 27.62, -19.5 x 1.42 = -27.69, 5.553 x 1.42 = 7.885
  // (the 32-bit 5.553 gives 7.88526: 7.89), -17.323 x 1.42 = -24.60,
  // 17.492 x 1.42 = 24.84.
  wall_values w = worked_sections();
  const std::vector<std::string> lines = body(din_1045_1(), w);
  ASSERT_GE(lines.size(), 19u);
  EXPECT_EQ(lines[1], "Material fuer die Biegebemessung  DIN 1045-1 / DIN EN 1992");
  EXPECT_EQ(lines[3], "Beton  C 20/25     Stahl  BSt 500S(B)");
  const std::vector<std::string> forces(lines.begin() + 8, lines.begin() + 19);
  EXPECT_EQ(forces,
            (std::vector<std::string>{"Aufgehende Wand       :        Md =     27.62 kNm/m",
                                      " 1 - 1                         Nd =    -27.69 kN/m",
                                      "                          erf. as =      1.87 cm2/m", "",
                                      "Vorderer Sporn        :        Md =      7.89 kNm/m",
                                      " 2 - 2                    erf. as =      0.56 cm2/m", "",
                                      "Hinterer Sporn        :        Md =    -24.60 kNm/m",
                                      " 3 - 3                         Nd =     24.84 kN/m",
                                      "                          erf. as =      2.12 cm2/m", ""}));
}

TEST_F(reinforcement_report, the_design_value_is_rounded_to_32_bits_before_printing) {
  // 0.75 x 1.42 = 1.06499999999999995 with the 64-bit 1.42: printed
  // directly 1.06; stored as the 32-bit 1.06500006 first: 1.07.
  wall_values w = worked_sections();
  w.section_moment[stem_section] = 0.75f;
  const std::vector<std::string> lines = body(din_1045_1(), w);
  EXPECT_EQ(lines[8], "Aufgehende Wand       :        Md =      1.07 kNm/m");
}

TEST_F(reinforcement_report, a_wall_without_toe_lists_no_toe_block_but_counts_its_steel) {
  // Toe steel 6.0 with L1 = 0: no rows for 2-2, one empty line between
  // stem and heel, and the spur mat from max(6.0, 2.12) = 6.0: o10/10.
  wall_values w = worked_sections();
  w.toe_length_l1 = 0;
  w.section_steel[toe_section] = 6;
  const std::vector<std::string> lines = body(din_1045_88(), w);
  EXPECT_EQ(lines[10], "                          erf. as =      1.87 cm2/m");
  EXPECT_EQ(lines[11], "");
  EXPECT_EQ(lines[12], "Hinterer Sporn        :         M =    -17.32 kNm/m");
  EXPECT_EQ(lines.size(), 21u);
  EXPECT_EQ(lines[17], "Vorschlag horizontale Bewehrung o10/10 = 7.85 cm2/m fuer den Sporn");
  EXPECT_EQ(w.spur_horizontal_area, 6);
}

TEST_F(reinforcement_report, negative_steel_is_listed_negative_and_proposed_by_its_magnitude) {
  // A stem without moment under a compressive force: as = -19.5 x 17.5 /
  // 500 = -0.6825. A 0.10 m stem has the face minimum 0.7 -> 1.0: the
  // proposal is 1.0 (o6/15), not the signed -0.68.
  wall_values w = worked_sections();
  w.section_moment[stem_section] = 0;
  w.section_steel[stem_section] = -0.6825f;
  w.wall_thickness_d = 0.1f;
  const std::vector<std::string> lines = body(din_1045_88(), w);
  EXPECT_EQ(lines[10], "                          erf. as =     -0.68 cm2/m");
  EXPECT_EQ(lines[19], "Vorschlag  vertikale  Bewehrung  o6/15 = 1.88 cm2/m fuer die Wand");
  EXPECT_EQ(w.wall_vertical_area, 1);
}

TEST_F(reinforcement_report, a_stem_need_beyond_the_table_asks_for_a_manual_choice) {
  // 40 cm2/m: past 31. Spurs take the foot minimum 2.8; diagonals 40 / 2
  // = 20, not past 20: o16/10; corner bars governing 40 / 4 = 10 x 1.05 =
  // 10.5: o12/10.
  wall_values w = worked_sections();
  w.section_steel[stem_section] = 40;
  const std::vector<std::string> lines = body(din_1045_88(), w);
  EXPECT_EQ(lines[19], "Vorschlag  vertikale  Bewehrung Manuell waehlen !   fuer die Wand");
  EXPECT_EQ(lines[21], "        Empfehlung Schraegeisen o16/10 = 20.1 cm2/m in der Ecke");
  EXPECT_EQ(lines[22], "Eckeisen + Verteiler  Bewehrung o12/10 = 11.3 cm2/m umlaufend");
}

TEST_F(reinforcement_report, corner_bars_take_their_mat_for_the_area_with_five_percent_more) {
  // Heel steel 20: governing 20, a quarter 5.0 is not past 5, but 5.0 x
  // 1.05 = 5.25 is: o10/10, and 5.25 stays for the price.
  wall_values w = worked_sections();
  w.section_steel[heel_section] = 20;
  const std::vector<std::string> lines = body(din_1045_88(), w);
  EXPECT_EQ(lines[22], "Eckeisen + Verteiler  Bewehrung o10/10 = 7.85 cm2/m umlaufend");
  EXPECT_EQ(w.governing_area, 20);
  EXPECT_EQ(w.corner_distribution_area, static_cast<float>(5.0 * 1.05));
}

TEST(face_min_area, seven_cm2_per_metre_of_thickness_at_least_one) {
  EXPECT_FLOAT_EQ(face_min_area(0.30f), 2.1f);  // 0.30 x 10 000 x 0.14 / 100 / 2
  EXPECT_EQ(face_min_area(0.40f), static_cast<float>(2.8));
  EXPECT_EQ(face_min_area(0.14f), 1);  // 0.98 -> 1.0
  EXPECT_EQ(face_min_area(0.05f), 1);
}

struct failed_section_case {
  const char* name;
  int section;
  float toe_length;
  std::size_t row;  // where the not-met line stands
  const char* check;
};

void PrintTo(const failed_section_case& c, std::ostream* os) { *os << c.name; }

class failed_bending : public reinforcement_report,
                       public ::testing::WithParamInterface<failed_section_case> {};

TEST_P(failed_bending, the_not_met_line_stands_for_the_erf_as_line) {
  const failed_section_case& c = GetParam();
  wall_values w = worked_sections();
  w.toe_length_l1 = c.toe_length;
  statics_failures failures;
  failures.bending[c.section] = true;
  const std::vector<std::string> lines = body(din_1045_88(), w, failures);
  ASSERT_GT(lines.size(), c.row + 1);
  EXPECT_EQ(lines[c.row], std::string("*** Biegebemessung Schnitt ") + c.check +
                              " nicht erfuellt: Abbruch nach 1000 Durchlaeufen ***");
  EXPECT_EQ(lines[c.row + 1], "");
  int steel_lines = 0;
  for (const std::string& l : lines) steel_lines += l.find("erf. as =") != std::string::npos;
  EXPECT_EQ(steel_lines, 2);  // the two other sections
  // The proposals follow all the same.
  EXPECT_EQ(lines.back(), "   ... zuzueglich evtl. erf. Rissesicherungs-Bewehrungen!");
}

TEST_F(reinforcement_report, a_base_slab_that_could_not_grow_is_named_as_the_reason) {
  wall_values w = worked_sections();
  statics_failures failures;
  failures.bending[toe_section] = true;
  failures.stop = statics_stop::wall_height;
  const std::vector<std::string> lines = body(din_1045_88(), w, failures);
  ASSERT_GT(lines.size(), 13u);
  EXPECT_EQ(lines[12], "Vorderer Sporn        :         M =      5.55 kNm/m");
  EXPECT_EQ(lines[13],
            "*** Biegebemessung Schnitt 2-2 nicht erfuellt: H1 wuerde Wandhoehe erreichen ***");
}

INSTANTIATE_TEST_SUITE_P(
    table, failed_bending,
    ::testing::Values(failed_section_case{"stem", stem_section, 0.5f, 10, "1-1"},
                      failed_section_case{"toe", toe_section, 0.5f, 13, "2-2"},
                      failed_section_case{"heel", heel_section, 0.5f, 17, "3-3"},
                      failed_section_case{"toe of a wall listed without toe", toe_section, 0, 12,
                                          "2-2"}));

}  // namespace

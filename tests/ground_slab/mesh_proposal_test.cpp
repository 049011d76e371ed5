// Mesh and bar proposal of the slab faces and the steel per square metre.
#include "mesh_proposal.h"

#include <gtest/gtest.h>

#include <ostream>

#include "slab_test_support.h"

namespace {

struct proposal_run {
  section_design_data section;
  slab_mesh_proposal proposal;
};

proposal_run propose(float thickness, float as1, float as2, float overhang_face_area = 0) {
  ground_slab_values slab;
  slab.slab_thickness = thickness;
  slab.overhang_face_area = overhang_face_area;
  proposal_run run;
  run.section.as1_required = as1;
  run.section.as2_required = as2;
  mesh_proposal(slab, run.section, run.proposal);
  return run;
}

TEST(mesh_proposal, small_requirement_takes_the_minimum_and_the_smallest_meshes) {
  // d = 20: minimum 0.14 * 20 / 2 = 1.4 cm2/m raises as2 from 0.5; both
  // faces need 1.4 / 4 = 0.35: Q188 each; bars 1.4 - 1.88 < 0: o6/20.
  // Steel (1.88 * 0.785 * 2 * 1.25 + 1.4 * 1.9625) * 1.15 = (3.6895 + 2.7475) * 1.15
  // = 7.40255 kg/m2.
  const proposal_run run = propose(20, 0, 0.5F);
  EXPECT_FLOAT_EQ(run.proposal.min_slab_area, 1.4F);
  EXPECT_FLOAT_EQ(run.section.as2_required, 1.4F);
  EXPECT_FLOAT_EQ(run.proposal.top_area_required, 0.35F);
  EXPECT_FLOAT_EQ(run.proposal.top_mesh_area, 1.88F);
  EXPECT_FLOAT_EQ(run.proposal.bottom_mesh_area, 1.88F);
  EXPECT_LT(run.proposal.bar_area_required, 0);
  EXPECT_EQ(run.proposal.bar_set_text, "o6/20");
  EXPECT_NEAR(run.proposal.steel_per_m2, 7.40255, 0.00001);
}

TEST(mesh_proposal, the_overhang_face_area_governs_the_secondary_face_when_larger) {
  // Type 5, as2 = 5.56, d = 26: the secondary face needs 5.56 / 4 = 1.39
  // (Q188). A short overhang (u / L small) puts 1.2 cm2/m on the bottom
  // face under the wall: the secondary 1.39 stays. A long one puts 5.56
  // there: Q636, and the steel counts it: (6.36 + 5.56) * 1.9625 * 1.15 =
  // 26.9020 kg/m2. The main face is as it was: Q188 + bars 3.68 -> o10/20.
  const proposal_run small = propose(26, 0, 5.56F, 1.2F);
  EXPECT_NEAR(small.proposal.top_area_required, 1.39, 0.000001);
  EXPECT_FLOAT_EQ(small.proposal.top_mesh_area, 1.88F);
  const proposal_run large = propose(26, 0, 5.56F, 5.56F);
  EXPECT_FLOAT_EQ(large.proposal.top_area_required, 5.56F);
  EXPECT_FLOAT_EQ(large.proposal.top_mesh_area, 6.36F);
  EXPECT_FLOAT_EQ(large.proposal.bottom_mesh_area, 1.88F);
  EXPECT_EQ(large.proposal.bar_set_text, "o10/20");
  EXPECT_NEAR(large.proposal.steel_per_m2, 26.9020, 0.0001);
}

TEST(mesh_proposal, thin_slab_has_a_minimum_of_one) {
  // d = 10: 0.7 cm2/m is raised to 1.
  EXPECT_FLOAT_EQ(propose(10, 0, 0).proposal.min_slab_area, 1.0F);
}

TEST(mesh_proposal, compression_steel_governs_the_secondary_face) {
  // as1 = 2.0 >= 6.0 / 4: top needs 2.0 -> Q257; bottom 1.5 -> Q188;
  // bars 6.0 - 1.88 = 4.12 -> o10/15 (5.24).
  const proposal_run run = propose(30, 2.0F, 6.0F);
  EXPECT_FLOAT_EQ(run.proposal.top_area_required, 2.0F);
  EXPECT_FLOAT_EQ(run.proposal.top_mesh_area, 2.57F);
  EXPECT_FLOAT_EQ(run.proposal.bottom_mesh_area, 1.88F);
  EXPECT_NEAR(run.proposal.bar_area_required, 4.12, 0.000001);
  EXPECT_EQ(run.proposal.bar_set_text, "o10/15");
}

TEST(mesh_proposal, no_mesh_fits_a_large_requirement) {
  // as2 = 30: both faces need 7.5 > 6.36. The main face keeps the marker
  // 99.99 and its bars carry all 30 cm2/m: o20/10 (31.42). The secondary
  // face takes Q636 and bars for 7.5 - 6.36 = 1.14: o6/20 (1.41). The steel
  // counts the 7.5 cm2/m the secondary face needs: 37.5 * 1.9625 * 1.15 =
  // 84.6328 kg/m2.
  const proposal_run run = propose(20, 0, 30);
  EXPECT_FLOAT_EQ(run.proposal.top_mesh_area, 6.36F);
  EXPECT_NEAR(run.proposal.top_bar_area_required, 1.14, 0.000001);
  EXPECT_EQ(run.proposal.top_bar_set_text, "o6/20");
  EXPECT_FLOAT_EQ(run.proposal.bottom_mesh_area, 99.99F);
  EXPECT_FLOAT_EQ(run.proposal.bar_area_required, 30);
  EXPECT_EQ(run.proposal.bar_set_text, "o20/10");
  EXPECT_NEAR(run.proposal.steel_per_m2, 84.6328, 0.0001);
}

struct secondary_face_case {
  const char* name;
  float thickness;  // cm
  float as1;        // cm2/m
  float as2;        // cm2/m
  float overhang_face_area;
  float rest;           // cm2/m the bars add to Q636
  const char* bars;     // "" = Q636 alone
  double steel_per_m2;  // kg/m2
};

void PrintTo(const secondary_face_case& c, std::ostream* os) { *os << c.name; }

class secondary_face_without_a_mesh : public ::testing::TestWithParam<secondary_face_case> {};

// Steel per m2 = (counted secondary area + as2) x 0.785 x 2 x 1.25 x 1.15
// = (top + as2) x 2.256875.
TEST_P(secondary_face_without_a_mesh, takes_the_largest_mesh_and_bars_for_the_rest) {
  const secondary_face_case& c = GetParam();
  const proposal_run run = propose(c.thickness, c.as1, c.as2, c.overhang_face_area);
  EXPECT_FLOAT_EQ(run.proposal.top_mesh_area, 6.36F);
  EXPECT_NEAR(run.proposal.top_bar_area_required, c.rest, 0.00001);
  EXPECT_EQ(run.proposal.top_bar_set_text, c.bars);
  EXPECT_NEAR(run.proposal.steel_per_m2, c.steel_per_m2, 0.0001);
}

INSTANTIATE_TEST_SUITE_P(
    cases, secondary_face_without_a_mesh,
    ::testing::Values(
        // Type 5 overhang face 6.84 (d 20): rest 0.48 < 1.41: o6/20; steel
        // (6.84 + 6.84) x 2.256875 = 30.874 kg/m2.
        secondary_face_case{"overhang face", 20, 0, 6.84F, 6.84F, 0.48F, "o6/20", 30.874050},
        // Compression steel 8.0 >= 20 / 4 on the secondary face: rest 1.64:
        // o6/15 (1.88; 1.41 is below); steel (8 + 20) x 2.256875 = 63.1925.
        secondary_face_case{"compression steel", 30, 8.0F, 20, 0, 1.64F, "o6/15", 63.1925},
        // Exactly 6.36: no mesh is strictly above it, the rest is 0: Q636
        // alone; steel (6.36 + 10) x 2.256875 = 36.922475.
        secondary_face_case{"rest exactly 0", 20, 6.36F, 10, 0, 0, "", 36.922475},
        // 110 - 6.36 = 103.64 > 102.63 (o28/6): no bar set suffices, "999";
        // as2 raised to the minimum 1.4; steel (110 + 1.4) x 2.256875 = 251.41587.
        secondary_face_case{"rest beyond the bar table", 20, 110, 0, 0, 103.64F, "999",
                            251.415875}));

TEST(mesh_proposal, a_requirement_equal_to_a_table_area_takes_the_next_larger_row) {
  EXPECT_EQ(smallest_bar_set_above(5.24F), "o12/15");
  EXPECT_EQ(smallest_bar_set_above(5.2399F), "o10/15");
  EXPECT_FLOAT_EQ(smallest_mesh_above(1.88F), 2.57F);
  EXPECT_FLOAT_EQ(smallest_mesh_above(6.36F), 99.99F);
  EXPECT_EQ(smallest_bar_set_above(102.63F), "999");
}

class mesh_proposal_lines : public slab_in_temporary_folder {};

TEST_F(mesh_proposal_lines, main_face_at_the_bottom_for_fixed_and_middle_walls) {
  ground_slab_values slab;
  slab.slab_thickness = 20;
  slab.wall_type = 2;
  section_design_data section;
  section.as2_required = 0.5F;
  slab_mesh_proposal proposal;
  mesh_proposal(slab, section, proposal);
  // 7.40255 kg/m2 and 7.40255 / 0.20 = 37.01 kg/m3.
  const std::vector<std::string> expected = {
      "Vorschlag: oben Matte Q 188 A  unten Matte Q 188 A + o6/20",
      "Fuer die Kalkulation ca.    7 kg BSt/m2 =   37 kg BSt/m3",
      "",
  };
  EXPECT_EQ(listing_of([&] { write_mesh_proposal(slab, proposal); }), expected);
}

TEST_F(mesh_proposal_lines, main_face_at_the_top_for_walls_without_fixity) {
  ground_slab_values slab;
  slab.slab_thickness = 20;
  slab.wall_type = 5;
  section_design_data section;
  section.as2_required = 30;
  slab_mesh_proposal proposal;
  mesh_proposal(slab, section, proposal);
  // 84.6328 kg/m2, 423.164 kg/m3; the main face's marker prints as 9999,
  // the secondary face Q636 + o6/20 for 7.5 - 6.36 = 1.14.
  const std::vector<std::string> expected = {
      "Vorschlag: unten Matte Q 636 A + o6/20  oben Matte Q 9999 A + o20/10",
      "Fuer die Kalkulation ca.   85 kg BSt/m2 =  423 kg BSt/m3",
      "",
  };
  EXPECT_EQ(listing_of([&] { write_mesh_proposal(slab, proposal); }), expected);
}

struct proposal_line_case {
  const char* name;
  float wall_type;
  float thickness;  // cm
  float as1;        // cm2/m
  float as2;        // cm2/m
  float overhang_face_area;
  const char* proposal_line;
  const char* steel_line;
};

void PrintTo(const proposal_line_case& c, std::ostream* os) { *os << c.name; }

class secondary_face_lines : public slab_in_temporary_folder,
                             public ::testing::WithParamInterface<proposal_line_case> {};

// The secondary face is the top face of types 1, 2 and 4 and the bottom face
// of types 3 and 5; its bars follow its mesh before the main face.
TEST_P(secondary_face_lines, name_the_bars_after_the_largest_mesh) {
  const proposal_line_case& c = GetParam();
  ground_slab_values slab;
  slab.slab_thickness = c.thickness;
  slab.wall_type = c.wall_type;
  slab.overhang_face_area = c.overhang_face_area;
  section_design_data section;
  section.as1_required = c.as1;
  section.as2_required = c.as2;
  slab_mesh_proposal proposal;
  mesh_proposal(slab, section, proposal);
  const std::vector<std::string> expected = {c.proposal_line, c.steel_line, ""};
  EXPECT_EQ(listing_of([&] { write_mesh_proposal(slab, proposal); }), expected);
}

INSTANTIATE_TEST_SUITE_P(
    cases, secondary_face_lines,
    ::testing::Values(
        // Type 5, overhang face 6.84 (d 20): Q636 + o6/20 at the bottom; top
        // 6.84 / 4 = 1.71 -> Q188, bars 6.84 - 1.88 = 4.96 -> o10/15 (5.24).
        // 30.874 kg/m2, / 0.20 = 154.4 kg/m3.
        proposal_line_case{"type 5, bottom face", 5, 20, 0, 6.84F, 6.84F,
                           "Vorschlag: unten Matte Q 636 A + o6/20  oben Matte Q 188 A + o10/15",
                           "Fuer die Kalkulation ca.   31 kg BSt/m2 =  154 kg BSt/m3"},
        // Type 2, d 30, AS 1 = 8.0, AS 2 = 20: top Q636 + o6/15 (rest 1.64);
        // bottom 20 / 4 = 5 -> Q524, bars 20 - 5.24 = 14.76 -> o16/10
        // (20.11; 13.4 is below). 63.1925 kg/m2, / 0.30 = 210.6 kg/m3.
        proposal_line_case{"type 2, top face", 2, 30, 8.0F, 20, 0,
                           "Vorschlag: oben Matte Q 636 A + o6/15  unten Matte Q 524 A + o16/10",
                           "Fuer die Kalkulation ca.   63 kg BSt/m2 =  211 kg BSt/m3"},
        // Type 3, d 20, AS 1 = 6.36, AS 2 = 10: Q636 alone at the bottom;
        // top 2.5 -> Q257, bars 10 - 2.57 = 7.43 -> o12/15 (7.54).
        // 36.922 kg/m2, / 0.20 = 184.6 kg/m3.
        proposal_line_case{"type 3, rest exactly 0", 3, 20, 6.36F, 10, 0,
                           "Vorschlag: unten Matte Q 636 A  oben Matte Q 257 A + o12/15",
                           "Fuer die Kalkulation ca.   37 kg BSt/m2 =  185 kg BSt/m3"},
        // Type 4, d 20, AS 1 = 110, AS 2 raised to 1.4: rest 103.64 -> "999";
        // bottom 0.35 -> Q188, bars 1.4 - 1.88 < 0 -> o6/20.
        // 251.416 kg/m2, / 0.20 = 1257.1 kg/m3.
        proposal_line_case{"type 4, rest beyond the bar table", 4, 20, 110, 0, 0,
                           "Vorschlag: oben Matte Q 636 A + 999  unten Matte Q 188 A + o6/20",
                           "Fuer die Kalkulation ca.  251 kg BSt/m2 = 1257 kg BSt/m3"}));

}  // namespace

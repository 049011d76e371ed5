// Mesh and bar proposal of the slab faces and the steel per square metre.
#include "mesh_proposal.h"

#include <gtest/gtest.h>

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
  // as2 = 30: both faces need 7.5 > 6.36: marker 99.99; the bars carry all
  // 30 cm2/m: o20/10 (31.42). The steel counts the 7.5 cm2/m the secondary
  // face needs, not the marker: 37.5 * 1.9625 * 1.15 = 84.6328 kg/m2.
  const proposal_run run = propose(20, 0, 30);
  EXPECT_FLOAT_EQ(run.proposal.top_mesh_area, 99.99F);
  EXPECT_FLOAT_EQ(run.proposal.bottom_mesh_area, 99.99F);
  EXPECT_FLOAT_EQ(run.proposal.bar_area_required, 30);
  EXPECT_EQ(run.proposal.bar_set_text, "o20/10");
  EXPECT_NEAR(run.proposal.steel_per_m2, 84.6328, 0.0001);
}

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
  // 84.6328 kg/m2, 423.164 kg/m3; the marker prints as 9999.
  const std::vector<std::string> expected = {
      "Vorschlag: unten Matte Q 9999 A  oben Matte Q 9999 A + o20/10",
      "Fuer die Kalkulation ca.   85 kg BSt/m2 =  423 kg BSt/m3",
      "",
  };
  EXPECT_EQ(listing_of([&] { write_mesh_proposal(slab, proposal); }), expected);
}

}  // namespace

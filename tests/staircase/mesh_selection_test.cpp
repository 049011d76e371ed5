// Mesh and bar choice of the flight and the proposal lines of the listing.
#include "mesh_selection.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "mesh_proposal_listing.h"
#include "staircase_test_support.h"

namespace {

struct selection {
  staircase_values stair;
  section_design_data section;
};

selection select(float thickness, float as1, float as2) {
  selection r;
  r.stair.stair_thickness = thickness;
  r.section.as1_required = as1;
  r.section.as2_required = as2;
  mesh_selection(r.stair, r.section);
  return r;
}

TEST(mesh_selection, as2_of_8_takes_q257_at_both_faces_and_bars_12_15) {
  // as_min = 0.16 x 100 x 0.14 / 2 = 1.12 < 8.0; quarter 2.0 < 2.57 (row 5,
  // the last whose threshold exceeds 2.0); bars 8.0 - 2.57 = 5.43 < 7.54.
  const selection r = select(0.16F, 0, 8.0F);
  EXPECT_EQ(r.section.as_min, 1.12F);
  EXPECT_EQ(r.section.as2_required, 8.0F);
  EXPECT_EQ(r.stair.mesh_need_top, 2.0F);
  EXPECT_EQ(r.stair.mesh_top, 2.57F);
  EXPECT_EQ(r.stair.mesh_need_bottom, 2.0F);
  EXPECT_EQ(r.stair.mesh_bottom, 2.57F);
  EXPECT_NEAR(r.stair.bar_need, 5.43, 1e-6);
  EXPECT_EQ(r.stair.bar_text, "o12/15");
  EXPECT_EQ(r.stair.bar_ds, 12);
  EXPECT_EQ(r.stair.bar_spacing, 15);
}

TEST(mesh_selection, a_compression_side_above_the_quarter_sets_the_top_need) {
  // as1 3.0 >= 0.25 x 8.0: the top mesh is chosen for 3.0 -> 3.35.
  const selection r = select(0.16F, 3.0F, 8.0F);
  EXPECT_EQ(r.stair.mesh_need_top, 3.0F);
  EXPECT_EQ(r.stair.mesh_top, 3.35F);
  EXPECT_EQ(r.stair.mesh_bottom, 2.57F);
}

TEST(mesh_selection, the_minimum_raises_as2_and_a_bottom_mesh_above_it_leaves_a_negative_bar_need) {
  // d 0.10: as_min 0.10 x 100 x 0.14 / 2 = 0.7, raised to 1.0; as2 0.5 -> 1.0;
  // quarter 0.25 -> Q188; bars 1.0 - 1.88 = -0.88 -> the last row "o6/20".
  const selection r = select(0.10F, 0, 0.5F);
  EXPECT_EQ(r.section.as_min, 1.0F);
  EXPECT_EQ(r.section.as2_required, 1.0F);
  EXPECT_EQ(r.stair.mesh_bottom, 1.88F);
  EXPECT_NEAR(r.stair.bar_need, -0.88, 1e-6);
  EXPECT_EQ(r.stair.bar_text, "o6/20");
  // d 0.20: 0.20 x 100 x 0.14 / 2 = 1.4.
  EXPECT_EQ(select(0.20F, 0, 0.5F).section.as2_required, 1.4F);
}

TEST(mesh_selection, without_a_bottom_mesh_the_bars_carry_all_of_as2) {
  // as2 26.0: quarter 6.5 >= 6.28, no mesh (99.99); bars for 26.0 -> o20/10 (31.42).
  const selection r = select(0.30F, 0, 26.0F);
  EXPECT_EQ(r.stair.mesh_bottom, 99.99F);
  EXPECT_EQ(r.stair.bar_need, 26.0F);
  EXPECT_EQ(r.stair.bar_text, "o20/10");
}

// The top face: the smallest mesh that covers its need; where none does
// (a need of 6.28 or more), Q 636 and the bar set for the rest above 6.36,
// no bars for a rest not above 0. The weight counts the need under a mesh,
// else 6.36 + the set's area, never less than the need.
TEST(mesh_selection, a_top_face_that_no_mesh_covers_takes_q636_and_bars_for_the_rest) {
  const struct {
    float as1;
    float mesh_top;
    float rest;  // top_bar_need
    const char* text;
    float ds, spacing;
    float steel;  // top_steel_area
  } cases[] = {
      // 6.27 < 6.28: Q 636 covers it; no bars, the need is counted.
      {6.27F, 6.36F, 0, "", 0, 0, 6.27F},
      // 6.28 and 6.36: no mesh of the table, the rest 6.28 - 6.36 = -0.08 and
      // 0 is not above 0: Q 636 alone, counted 6.36.
      {6.28F, 6.36F, 6.28F - 6.36F, "", 0, 0, 6.36F},
      {6.36F, 6.36F, 0, "", 0, 0, 6.36F},
      // 6.37: rest 0.01 < 1.41: o6/20, counted 6.36 + 1.41 = 7.77.
      {6.37F, 6.36F, 6.37F - 6.36F, "o6/20", 6, 20, 7.77F},
      // 9.0: rest 2.64, above o8/20 (2.51), below o8/15 (3.35): 6.36 + 3.35 =
      // 9.71.
      {9.0F, 6.36F, 9.0F - 6.36F, "o8/15", 8, 15, 9.71F},
      // 70.0: rest 63.64 >= 61.58, no set: "999"; the need 70.0 is counted.
      {70.0F, 6.36F, 70.0F - 6.36F, "999", 99, 9, 70.0F},
  };
  for (const auto& c : cases) {
    // as2 10.5: quarter 2.625 below every as1 here; bottom Q 335 + o12/15.
    const selection r = select(0.13F, c.as1, 10.5F);
    EXPECT_EQ(r.stair.mesh_need_top, c.as1) << c.as1;
    EXPECT_EQ(r.stair.mesh_top, c.mesh_top) << c.as1;
    EXPECT_NEAR(r.stair.top_bar_need, c.rest, 1e-6) << c.as1;
    EXPECT_EQ(r.stair.top_bar_text, c.text) << c.as1;
    EXPECT_EQ(r.stair.top_bar_ds, c.ds) << c.as1;
    EXPECT_EQ(r.stair.top_bar_spacing, c.spacing) << c.as1;
    EXPECT_NEAR(r.stair.top_steel_area, c.steel, 2e-6) << c.as1;
    EXPECT_EQ(r.stair.mesh_bottom, 3.35F) << c.as1;
    EXPECT_EQ(r.stair.bar_text, "o12/15") << c.as1;
  }
}

TEST(mesh_selection, a_new_pass_with_a_covered_top_face_drops_the_top_bars) {
  selection r = select(0.13F, 9.0F, 10.5F);
  ASSERT_EQ(r.stair.top_bar_text, "o8/15");
  r.section.as1_required = 2.0F;
  r.section.as2_required = 10.5F;
  mesh_selection(r.stair, r.section);
  // 2.0 < 2.625: the quarter 2.625 takes Q 335.
  EXPECT_EQ(r.stair.mesh_top, 3.35F);
  EXPECT_EQ(r.stair.top_bar_text, "");
  EXPECT_EQ(r.stair.top_bar_need, 0);
  EXPECT_EQ(r.stair.top_steel_area, 2.625F);
}

TEST(q_mesh_table, strict_thresholds_last_match_wins) {
  const struct {
    float need, mesh;
  } cases[] = {
      {0, 1.88F},      {1.87F, 1.88F}, {1.88F, 2.57F},  // a need equal to a threshold skips the row
      {2.57F, 3.35F},  {5.0F, 5.24F},  {6.27F, 6.36F},
      {6.28F, 99.99F},  // from 6.28 to 6.36 no mesh, although Q 636 would cover it
      {6.30F, 99.99F}, {7.0F, 99.99F},
  };
  for (const auto& c : cases) EXPECT_EQ(q_mesh_for(c.need), c.mesh) << c.need;
}

TEST(bar_table, strict_areas_last_match_wins_and_the_fallback) {
  const struct {
    float need;
    const char* text;
    float ds, spacing;
  } cases[] = {
      {-1, "o6/20", 6, 20},    {1.41F, "o6/15", 6, 15},   {2.51F, "o8/15", 8, 15},
      {2.50F, "o8/20", 8, 20}, {20.0F, "o16/10", 16, 10}, {61.57F, "o28/10", 28, 10},
      {61.58F, "999", 99, 9},
  };
  for (const auto& c : cases) {
    const bar_choice choice = bar_set_for(c.need);
    EXPECT_EQ(choice.text, c.text) << c.need;
    EXPECT_EQ(choice.ds, c.ds) << c.need;
    EXPECT_EQ(choice.spacing, c.spacing) << c.need;
  }
}

class mesh_proposal_lines : public staircase_in_temporary_folder {};

TEST_F(mesh_proposal_lines, ten_lines_with_the_mesh_numbers_and_the_kink_hint) {
  staircase_values s = sample_flight();  // L 3.40: kink limit 0.2 x 3.40 = 0.68
  s.mesh_top = 2.57F;
  s.mesh_bottom = 1.88F;
  s.bar_text = "o8/20";
  const std::string proposal = "Vorschlag: oben Matte Q 257 A  unten Matte Q 188 A + o8/20";
  const std::vector<std::string> blank_hint = mesh_proposal_block(proposal);
  EXPECT_EQ(listing_of([&] { write_mesh_proposal(s); }), blank_hint);

  // A kink exactly at the 32-bit limit gives no hint; one above it does, at
  // either end.
  s.kink_distance_bottom = static_cast<float>(0.2 * static_cast<long double>(s.stair_length));
  EXPECT_EQ(listing_of([&] { write_mesh_proposal(s); }), blank_hint);
  const std::vector<std::string> with_hint = mesh_proposal_block(proposal, true);
  s.kink_distance_top = 0.69F;
  EXPECT_EQ(listing_of([&] { write_mesh_proposal(s); }), with_hint);
  s.kink_distance_top = 0;
  s.kink_distance_bottom = 0.69F;
  EXPECT_EQ(listing_of([&] { write_mesh_proposal(s); }), with_hint);
}

TEST_F(mesh_proposal_lines, no_bottom_mesh_prints_9999_and_no_bar_set_999) {
  staircase_values s = sample_flight();
  s.mesh_top = 4.24F;      // 4.24 x 100 = 423.99997, written 424
  s.mesh_bottom = 99.99F;  // 99.99 x 100 = 9999 as a 32-bit product
  s.bar_text = "999";
  EXPECT_EQ(listing_of([&] { write_mesh_proposal(s); }).front(),
            "Vorschlag: oben Matte Q 424 A  unten Matte Q 9999 A + 999");
}

TEST_F(mesh_proposal_lines, a_top_face_without_a_mesh_shows_q636_and_its_bars) {
  struct row {
    float as1;
    const char* line;
  };
  // as2 10.5: bottom Q 335 (quarter 2.625) + o12/15 (10.5 - 3.35 = 7.15 <
  // 7.54). Top 8.97: rest 2.61 -> o8/15; 6.30: rest -0.06, Q 636 alone;
  // 70.0: rest 63.64 beyond the bar table, "999".
  for (const row r :
       {row{8.97F, "Vorschlag: oben Matte Q 636 A + o8/15  unten Matte Q 335 A + o12/15"},
        row{6.30F, "Vorschlag: oben Matte Q 636 A  unten Matte Q 335 A + o12/15"},
        row{70.0F, "Vorschlag: oben Matte Q 636 A + 999  unten Matte Q 335 A + o12/15"}}) {
    staircase_values s = select(0.13F, r.as1, 10.5F).stair;
    EXPECT_EQ(listing_of([&] { write_mesh_proposal(s); }), mesh_proposal_block(r.line)) << r.as1;
  }
}

}  // namespace

// The quantities of the steel cost estimate, collected at the cost points,
// and the braced bays they count the diagonals of.
#include "canopy_cost_estimate.h"

#include <gtest/gtest.h>

#include "report_member_results.h"

namespace {

TEST(bracing_field_count, one_braced_bay_in_every_third) {
  // floor(n / 3.1) + 1 with 3.1 held as 3.0999999: 3 bays 0.97 -> 1,
  // 4 bays 1.29 -> 2, 6 bays 1.94 -> 2, 7 bays 2.26 -> 3, 19 bays 6.13
  // -> 7, 20 bays 6.45 -> 7.
  const std::pair<float, float> cases[] = {{3, 1},  {4, 2},  {6, 2},  {7, 3},  {9, 3},
                                           {10, 4}, {13, 5}, {16, 6}, {19, 7}, {20, 7}};
  for (const auto& [bays, braced] : cases) {
    EXPECT_EQ(bracing_field_count_for(bays), braced) << bays << " bays";
  }
}

// Members of one kilogram per metre, so that each weight is a length.
canopy_design_values unit_weights() {
  canopy_design_values d;
  d.edge_purlin.profile_weight = 1;
  d.middle_purlin.profile_weight = 1;
  d.cantilever.profile_weight = 1;
  d.rod.rod_weight = 1;
  d.rod.flat_bar_weight = 70;
  d.forces.rod_length = 3;
  d.forces.bracing_diagonal_length = 6;
  d.forces.bracing_diagonal_weight = 1;
  return d;
}

TEST(cost_points, a_type_6_canopy_of_four_bays) {
  // a 5, n 4, L 4: 8 edge purlins (2 x 5 x 4 = 40 m), 4 middle purlins
  // (20 m), 5 beams (20 m), 5 rods (15 m) and 5 x 70 kg of flat bars
  // without a part, 2 braced bays of 2 diagonals (24 m): 469 kg, 26 parts.
  canopy_values c;
  c.canopy_system_type = 6;
  c.bay_spacing = 5;
  c.bay_count = 4;
  c.canopy_beam_length = 4;
  const canopy_design_values d = unit_weights();
  canopy_listing_values listing;
  listing.steel_weight_total = 99;  // C0 starts afresh
  listing.steel_part_count = 99;
  listing.bracing_field_count = bracing_field_count_for(c.bay_count);
  start_cost_quantities(listing);
  count_edge_purlins(c, d, listing);
  EXPECT_EQ(listing.steel_weight_total, 40);
  EXPECT_EQ(listing.steel_part_count, 8);
  count_middle_purlin(c, d, listing);
  count_canopy_beams(c, d, listing);
  EXPECT_EQ(listing.steel_part_count, 17);
  count_rods_and_flat_bars(c, d, listing);
  EXPECT_EQ(listing.steel_weight_total, 40 + 20 + 20 + 15 + 350);
  EXPECT_EQ(listing.steel_part_count, 22);
  count_bracing_diagonals(d, listing);
  EXPECT_EQ(listing.steel_weight_total, 469);
  EXPECT_EQ(listing.steel_part_count, 26);
}

TEST(cost_points, a_type_1_canopy_of_one_bay) {
  // Two beams and the two diagonals of its one braced bay: 4 parts.
  canopy_values c;
  c.canopy_system_type = 1;
  c.bay_spacing = 5;
  c.bay_count = 1;
  c.canopy_beam_length = 3;
  const canopy_design_values d = unit_weights();
  canopy_listing_values listing;
  listing.bracing_field_count = 1;
  start_cost_quantities(listing);
  count_canopy_beams(c, d, listing);
  count_bracing_diagonals(d, listing);
  EXPECT_EQ(listing.steel_weight_total, 6 + 12);
  EXPECT_EQ(listing.steel_part_count, 4);
}

}  // namespace

// The depth iteration of a flat slab: design moments, column factors and
// loads by hand, the skip rules of the punching checks and the wall
// lengths, the start-depth rule, the reasons of the increases and the
// bound of the iteration.
#include <gtest/gtest.h>

#include <memory>

#include "building_test_support.h"
#include "slabs/floor_slab_fields.h"
#include "slabs/slab_check_points.h"
#include "slabs/slab_depth_iteration.h"
#include "slabs/slab_design_loads.h"

namespace {

struct moment_case {
  float ms, mf;
  float support, side, span;
};

TEST(slab_design_moments, larger_of_the_two_products) {
  const moment_case cases[] = {
      // 2.1 x 40 = 84 over 1.25 x 30 = 37.5; 1.4 x 40 = 56; 0.84 x 30 = 25.2
      // over 0.5 x 40 = 20.
      {40, 30, 84, 56, 25.2F},
      // Short spans, large support moments: 0.5 x 100 = 50 over 0.84 x 20
      // = 16.8 in the span.
      {100, 20, 210, 140, 50},
      // A large span moment: 1.25 x 100 = 125 over 2.1 x 10 = 21 and
      // 1.4 x 10 = 14.
      {10, 100, 125, 125, 84},
  };
  for (const moment_case& c : cases) {
    slab_working_values s;
    derive_design_moments(s, c.ms, c.mf);
    EXPECT_FLOAT_EQ(s.m_support_slab, c.support) << c.ms << " " << c.mf;
    EXPECT_FLOAT_EQ(s.m_support_side, c.side) << c.ms << " " << c.mf;
    EXPECT_FLOAT_EQ(s.m_span_slab, c.span) << c.ms << " " << c.mf;
  }
}

TEST(slab_design_moments, the_support_point_takes_at_least_an_eighth_of_the_column_load) {
  slab_working_values s;
  s.m_support_slab = 50;
  s.col_load_inner = 800;  // 800 / 8 = 100 > 50
  EXPECT_EQ(support_point_moment(s), 100);
  s.col_load_inner = 200;  // 25 < 50
  EXPECT_EQ(support_point_moment(s), 50);
}

TEST(slab_column_factors, by_the_mean_span_count) {
  const struct {
    float mean;
    float inner, edge;
  } cases[] = {{1, 1, 1}, {2, 1.25F, 0.85F}, {3, 1.15F, 0.85F}, {6, 1.15F, 0.85F}};
  for (const auto& c : cases) {
    slab_working_values s;
    derive_column_factors(s, c.mean);
    EXPECT_EQ(s.col_factor_inner, c.inner) << c.mean;
    EXPECT_EQ(s.col_factor_edge, c.edge) << c.mean;
  }
}

TEST(slab_column_loads, top_slab_without_partitions_and_edge_without_outer_spacing) {
  // DG, 20 cm, finish 1.5, live 2, partitions 1.25 left out: total 1.5 + 2
  // + 5 = 8.5; g = 6.5, q = 2. No outer spacing: edge width (7.5 + 0.3) /
  // 2 = 3.9 m; spacing 6 m; mean spans 2: 1.25 / 0.85.
  // inner 8.5 x 7.5 x 6 x 1.25 = 478.125, edge 8.5 x 3.9 x 6 x 0.85 =
  // 169.065; g inner 6.5 x 56.25 = 365.625, q inner 2 x 56.25 = 112.5,
  // g edge 6.5 x 19.89 = 129.285, q edge 2 x 19.89 = 39.78.
  building_program p;
  building_values& b = p.building;
  b.axis_a1 = 6;
  b.axis_a2 = 0;
  b.axis_y_max = 7.5F;
  b.col_outer_sy = 0.3F;
  b.partition_load = 1.25F;
  p.slab.slab_h = 20;
  p.slab.slab_finish = 1.5F;
  p.slab.slab_live = 2;
  p.strip.strip_spans_mean = 2;
  const floor_slab_fields& dg = floor_slab_fields_of(building_floor::dg);
  p.slab.slab_load_total = slab_total_load(p.slab, b.partition_load, dg.with_partition_load);
  EXPECT_FLOAT_EQ(p.slab.slab_load_total, 8.5F);
  derive_column_loads(p, dg);
  EXPECT_FLOAT_EQ(p.slab.col_load_inner, 478.125F);
  EXPECT_FLOAT_EQ(p.slab.col_load_edge, 169.065F);
  EXPECT_FLOAT_EQ(b.col_inner_gk_dg, 365.625F);
  EXPECT_FLOAT_EQ(b.col_inner_qk_dg, 112.5F);
  EXPECT_FLOAT_EQ(b.col_edge_gk_dg, 129.285F);
  EXPECT_FLOAT_EQ(b.col_edge_qk_dg, 39.78F);
  EXPECT_FLOAT_EQ(b.slab_gk_dg, 6.5F);
  EXPECT_FLOAT_EQ(b.slab_qk_dg, 2);
  EXPECT_EQ(b.col_inner_gk_eg, 0);  // only the floor's own values
  // The same slab over EG carries the partitions: 9.75, q = 3.25.
  const floor_slab_fields& eg = floor_slab_fields_of(building_floor::eg);
  p.slab.slab_load_total = slab_total_load(p.slab, b.partition_load, eg.with_partition_load);
  EXPECT_FLOAT_EQ(p.slab.slab_load_total, 9.75F);
  derive_column_loads(p, eg);
  EXPECT_FLOAT_EQ(b.slab_qk_eg, 3.25F);
}

TEST(slab_punching_supports, inner_columns_only_in_a_grid_of_two_by_two_and_more) {
  const struct {
    float y, x;
    bool inner;
  } grids[] = {{1, 4, false}, {3, 1, false}, {1, 3, false}, {2, 2, true}, {3, 4, true}};
  for (const auto& g : grids) {
    strip_values s;
    s.strip_spans_y = g.y;
    s.strip_spans_x = g.x;
    EXPECT_EQ(has_inner_columns(s), g.inner) << g.y << " x " << g.x;
  }
}

TEST(slab_punching_supports, walls_of_column_size_and_wall_lengths) {
  const struct {
    float sx, sy;
    float len_x, len_y;
  } walls[] = {
      {3.0F, 0.2F, 1.0F, 0.2F},  // 3.0 > 5 x 0.2: taken as 1.0
      {0.8F, 0.2F, 0.8F, 0.2F},  // 0.8 is not above 1.0
      {0.2F, 3.0F, 0.2F, 1.0F},  // the same across
  };
  for (const auto& w : walls) {
    building_program p;
    p.building.wall_sx = w.sx;
    p.building.wall_sy = w.sy;
    derive_wall_lengths(p);
    EXPECT_FLOAT_EQ(p.slab.wall_len_x, w.len_x) << w.sx << " x " << w.sy;
    EXPECT_FLOAT_EQ(p.slab.wall_len_y, w.len_y) << w.sx << " x " << w.sy;
  }
  building_values b;
  b.col_inner_sx = b.wall_sx = 0.4F;
  b.col_inner_sy = b.wall_sy = 0.4F;
  EXPECT_TRUE(walls_are_columns(b));
  b.wall_sy = 0.25F;
  EXPECT_FALSE(walls_are_columns(b));
}

using slab_depth = building_in_temporary_folder;

// A light building that every check passes at 20 cm: 4 x 4.0 m by 4.0 +
// 4.0 + 4.0 m, no walls, live 2, no thickenings.
void light_building(building_program& p) {
  building_values& b = p.building;
  b.axis_a1 = b.axis_a2 = b.axis_a3 = 4;
  b.wall_sx = b.col_inner_sx;
  b.wall_sy = b.col_inner_sy;
  b.live_eg = 2;
  b.slab_hv_eg = 0;
}

TEST_F(slab_depth, start_depth_rule) {
  const struct {
    float entered;  // m
    float start;    // cm
    float depth;    // cm after the iteration
    float mark;     // depth-corrected mark
    float reason;   // slab_h_reason after (3 before)
  } cases[] = {
      {0, 21, 21, 111, 1},      // no depth: the start depth
      {0.20F, 21, 20, 0, 3},    // 20 x 1.05 = 21 is not below 21
      {0.19F, 21, 21, 111, 1},  // 19.95 is below 21
      {0.25F, 21, 25, 0, 3},    // passes: the earlier floor's reason stays
  };
  for (const auto& c : cases) {
    auto p = designable_program(light_building);
    p->building.slab_h_eg = c.entered;
    p->building.slab_h_start = c.start;
    p->slab.slab_h_reason = 3;
    size_slab_depth(*p, building_floor::eg);
    EXPECT_EQ(p->slab.slab_h, c.depth) << c.entered;
    EXPECT_EQ(p->building.slab_h_corrected_eg, c.mark) << c.entered;
    EXPECT_EQ(p->slab.slab_h_reason, c.reason) << c.entered;
    EXPECT_EQ(p->slab.slab_h_bound, 0);
    close_file(result_channel);
  }
}

TEST_F(slab_depth, the_sample_slab_over_eg_grows_by_one_cm_per_failing_pass) {
  // From 22 to 29 cm: every pass below 29 fails, the last at 28 on the
  // wall ends (reason 7; see the sample run for the check at 29).
  auto p = designable_program([](building_program&) {});
  size_slab_depth(*p, building_floor::eg);
  EXPECT_EQ(p->slab.slab_h, 29);
  EXPECT_EQ(p->slab.slab_h_reason, 7);
  EXPECT_EQ(p->building.slab_h_corrected_eg, 111);
  EXPECT_FLOAT_EQ(p->slab.col_load_inner, 776.25F);
  EXPECT_EQ(p->punching.punch_failed, 0);
  for (float h = 22; h < 29; ++h) {
    p->slab.slab_h = h;
    EXPECT_NE(run_slab_depth_pass(*p, building_floor::eg), 0) << h;
  }
  p->slab.slab_h = 28;
  EXPECT_EQ(run_slab_depth_pass(*p, building_floor::eg), 7);
  EXPECT_EQ(p->punching.punch_failed, 111);
  p->slab.slab_h = 29;
  EXPECT_EQ(run_slab_depth_pass(*p, building_floor::eg), 0);
  close_file(result_channel);
}

TEST_F(slab_depth, a_live_load_no_depth_carries_stops_at_the_bound) {
  auto p = designable_program([](building_program& q) { q.building.live_eg = 1000; });
  size_slab_depth(*p, building_floor::eg);
  EXPECT_EQ(p->slab.slab_h, 22 + 200);
  EXPECT_EQ(p->slab.slab_h_bound, 111);
  EXPECT_EQ(p->building.slab_h_corrected_eg, 111);
  close_file(result_channel);
}

}  // namespace

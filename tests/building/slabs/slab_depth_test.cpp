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
#include "slabs/slab_strip_analysis.h"
#include "start_geometry.h"

namespace {

struct moment_case {
  float ms, mf;
  float support, side, span;
};

TEST(slab_design_moments, larger_of_the_two_products) {
  const moment_case cases[] = {
      // 2.1 x 40 = 84 over 1.25 x 30 = 37.5; 1.4 x 40 = 56; in the span the
      // column strip's 1.25 x 30 = 37.5 over 0.5 x 40 = 20.
      {40, 30, 84, 56, 37.5F},
      // Short spans, large support moments: 0.5 x 100 = 50 over 1.25 x 20
      // = 25 in the span.
      {100, 20, 210, 140, 50},
      // Either side of 1.25 Mf = 0.5 Ms: 1.25 x 39 = 48.75 < 50 keeps
      // 0.5 Ms; 1.25 x 41 = 51.25 > 50 takes 1.25 Mf (the middle strip's
      // 0.84 x 41 = 34.44 would have left 0.5 Ms).
      {100, 39, 210, 140, 50},
      {100, 41, 210, 140, 51.25F},
      // A large span moment: 1.25 x 100 = 125 over 2.1 x 10 = 21 and
      // 1.4 x 10 = 14, and in the span over 0.5 x 10 = 5.
      {10, 100, 125, 125, 125},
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

TEST(slab_column_factors, inner_by_the_mean_span_count_edge_by_both_directions) {
  // Inner: mean 1 -> 1, 2 -> 1.25, 3 and more -> 1.15. Edge: 0.85 only
  // when both directions have two or more spans.
  const struct {
    float x, y;  // spans in X and Y; the mean is INT((x + y) / 2 + 0.5)
    float inner, edge;
  } cases[] = {
      {1, 1, 1, 1},          // mean 1
      {2, 2, 1.25F, 0.85F},  // mean 2
      {1, 3, 1.25F, 1},      // mean 2, a single X span
      {3, 1, 1.25F, 1},      // mean 2, a single Y span
      {1, 4, 1.15F, 1},      // mean 3, a single X span
      {2, 4, 1.15F, 0.85F},  // mean 3
      {6, 6, 1.15F, 0.85F},  // mean 6
  };
  for (const auto& c : cases) {
    strip_values strip;
    strip.strip_spans_x = c.x;
    strip.strip_spans_y = c.y;
    strip.strip_spans_mean = strip_spans_mean_of(c.x, c.y);
    slab_working_values s;
    derive_column_factors(s, strip);
    EXPECT_EQ(s.col_factor_inner, c.inner) << c.x << " x " << c.y;
    EXPECT_EQ(s.col_factor_edge, c.edge) << c.x << " x " << c.y;
  }
}

TEST(slab_column_loads, top_slab_without_partitions_and_edge_without_outer_spacing) {
  // DG, 20 cm, finish 1.5, live 2, partitions 1.25 left out: total 1.5 + 2
  // + 5 = 8.5; g = 6.5, q = 2. No outer spacing: edge width (7.5 + 0.3) /
  // 2 = 3.9 m; spacing 6 m; two spans each way, mean 2: 1.25 / 0.85.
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
  p.strip.strip_spans_x = 2;
  p.strip.strip_spans_y = 2;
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

struct edge_column_grid {
  float a1, axis_count, a2, a3, mid_axis_count;
  double edge;  // kN, by hand with 10.48 kN/m2 and a 0.29 m edge column
};

TEST(slab_column_loads, edge_columns_take_the_largest_y_spacing) {
  // Guards the edge-column load: every edge column took (A2 + Sy) / 2 and
  // 0.85, although the columns on the X end faces stand between A2 and A3
  // bays and, with one X span, carry the whole end reaction.
  // Load 10.48 x (max(A2, A3) + 0.29) / 2 x A1 x factor; the factor is
  // 0.85 only with two or more spans both ways.
  const edge_column_grid grids[] = {
      // A3 above A2, one X span (Y: 2 + 2 spans): 10.48 x 3.86 x 4.76 =
      // 192.555 (was 10.48 x 2.53 x 4.76 x 0.85 = 107.28).
      {4.76F, 1, 4.77F, 7.43F, 2, 192.555},
      // A3 above A2, four X spans, three Y spans: 10.48 x 3.895 x 6 x 0.85
      // = 208.180.
      {6, 4, 4.5F, 7.5F, 1, 208.180},
      // A3 below A2, one X span: 10.48 x 3.645 x 5 = 190.998.
      {5, 1, 7, 5, 2, 190.998},
      // A3 below A2, three X spans: 190.998 x 0.85 = 162.348.
      {5, 3, 7, 5, 2, 162.348},
      // No middle spacing (A3 0, its count ignored), two X spans: two Y
      // spans of A2: 10.48 x 3.145 x 5 x 0.85 = 140.078.
      {5, 2, 6, 0, 4, 140.078},
      // No outer spacing, one Y span of 6: factor 1: 10.48 x 3.145 x 5 =
      // 164.798.
      {5, 3, 0, 6, 1, 164.798},
  };
  for (const edge_column_grid& g : grids) {
    building_program p;
    building_values& b = p.building;
    b.axis_a1 = g.a1;
    b.axis_count = g.axis_count;
    b.axis_a2 = g.a2;
    b.axis_a3 = g.a3;
    b.mid_axis_count = g.mid_axis_count;
    b.col_outer_sy = 0.29F;
    derive_span_geometry(b);
    p.strip.strip_spans_x = b.axis_count;
    p.strip.strip_spans_y = strip_spans_in_y(b);
    p.strip.strip_spans_mean = strip_spans_mean_of(p.strip.strip_spans_x, p.strip.strip_spans_y);
    // 26 cm (6.5) + finish 1.5 + live 2.0 + partitions 0.48 = 10.48:
    // g = 8.0, q = 2.48.
    p.slab.slab_h = 26;
    p.slab.slab_finish = 1.5F;
    p.slab.slab_live = 2;
    b.partition_load = 0.48F;
    const floor_slab_fields& eg = floor_slab_fields_of(building_floor::eg);
    p.slab.slab_load_total = slab_total_load(p.slab, b.partition_load, eg.with_partition_load);
    derive_column_loads(p, eg);
    EXPECT_NEAR(p.slab.col_load_edge, g.edge, 0.001)
        << g.a2 << " / " << g.a3 << ", " << g.axis_count;
    // The characteristic pair adds up to the same load.
    EXPECT_NEAR(static_cast<double>(b.col_edge_gk_eg) + b.col_edge_qk_eg, g.edge, 0.001)
        << g.a2 << " / " << g.a3;
  }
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
    bool mark;      // depth-corrected mark
    float reason;   // slab_h_reason after (3 before)
  } cases[] = {
      {0, 21, 21, true, 1},       // no depth: the start depth
      {0.20F, 21, 20, false, 3},  // 20 x 1.05 = 21 is not below 21
      {0.19F, 21, 21, true, 1},   // 19.95 is below 21
      {0.25F, 21, 25, false, 3},  // passes: the earlier floor's reason stays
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
  EXPECT_TRUE(p->building.slab_h_corrected_eg);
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
  EXPECT_TRUE(p->building.slab_h_corrected_eg);
  close_file(result_channel);
}

}  // namespace

// Line loads and member forces: the purlin support factor, the bracing
// diagonal, the worked canopies of types 1, 3, 4 and 6 with the inputs and
// order of their searches, the moment of a suspended beam at its rod, the
// rod of a very short beam, and generated suspended canopies.
#include "member_forces.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "bracing_diagonal.h"
#include "canopy_design_support.h"
#include "trapezoidal_sheet.h"

namespace {

// Relative closeness for values worked by hand to about 7 digits.
void expect_close(float actual, double expected) {
  EXPECT_NEAR(actual, expected, 2e-6 * std::fmax(1.0, std::fabs(expected))) << expected;
}

// The inputs one search call should get, worked by hand to about 7 digits.
struct expected_search {
  double search_span;
  double search_shear;
  double search_moment;
  double search_deflection_moment;
  float search_deflection_class;
  float search_purlin_code;
};

void expect_search(const recorded_search& call, const expected_search& expected) {
  expect_close(call.search_span, expected.search_span);
  expect_close(call.search_shear, expected.search_shear);
  expect_close(call.search_moment, expected.search_moment);
  expect_close(call.search_deflection_moment, expected.search_deflection_moment);
  EXPECT_EQ(call.search_deflection_class, expected.search_deflection_class);
  EXPECT_EQ(call.search_purlin_code, expected.search_purlin_code);
}

// Sheet pre-design and member forces of an entered canopy, with the search
// recorded.
struct designed_canopy {
  explicit designed_canopy(const entered_canopy& entered) : canopy(checked_canopy(entered)) {
    trapezoidal_sheet_pre_design(canopy, design);
    compute_member_forces(canopy, design, search, recorder.as_search());
  }
  canopy_values canopy;
  canopy_design_values design;
  profile_search_values search;
  search_recorder recorder;
};

TEST(member_forces, the_purlin_support_factor_follows_the_bay_count_for_every_type) {
  // Types 3 and 6 come from the sheet with 1.25, types 2 and 5 with 0.5.
  const float factors[] = {0.5f, 1.25f, 1.1f, 1.1f};
  const float bays[] = {1, 2, 3, 20};
  for (int type = 1; type <= 6; ++type) {
    for (int i = 0; i < 4; ++i) {
      SCOPED_TRACE(testing::Message() << "type " << type << ", bays " << bays[i]);
      const float edge = type == 1 || type == 4 ? 0 : 1;
      const float middle = type == 3 || type == 6 ? 1 : 0;
      const designed_canopy d({4.25f, type >= 4 ? 2.0f : 0, 5, bays[i], edge, middle, 0.5, 1, 0});
      ASSERT_EQ(d.canopy.canopy_system_type, type);
      EXPECT_FLOAT_EQ(d.design.sheet.sheet_span_factor, factors[i]);
    }
  }
}

TEST(member_forces, bracing_diagonal_by_its_length_with_strict_limits) {
  struct diagonal_case {
    float bay_spacing, beam_length;  // m
    double length;                   // m, ((L - 0.5)^2 + (a - 0.1)^2)^0.5
    float diameter, weight;          // mm, kg/m
  };
  const diagonal_case cases[] = {
      {6.1f, 8.5f, 10.0, 24, 3.56f},      // 8^2 + 6^2 = 100
      {7.1f, 5.5f, 8.602325, 20, 2.47f},  // 25 + 49 = 74
      {5.1f, 3.5f, 5.830952, 16, 1.58f},  // 9 + 25 = 34
      {3.1f, 2.5f, 3.605551, 12, 0.89f},  // 4 + 9 = 13
      {0.1f, 9.5f, 9.0, 24, 3.56f},       // 9 m is not below 9
      {0.1f, 7.0f, 6.5, 20, 2.47f},       // 6.5 m is not below 6.5
      {0.1f, 4.5f, 4.0, 16, 1.58f},       // 4 m is not below 4
  };
  for (const diagonal_case& c : cases) {
    SCOPED_TRACE(c.length);
    canopy_values canopy;
    canopy.bay_spacing = c.bay_spacing;
    canopy.canopy_beam_length = c.beam_length;
    member_force_values forces;
    size_bracing_diagonal(canopy, forces);
    expect_close(forces.bracing_diagonal_length, c.length);
    EXPECT_EQ(forces.bracing_diagonal_diameter, c.diameter);
    EXPECT_EQ(forces.bracing_diagonal_weight, c.weight);
  }
}

TEST(member_forces, type_1_beam_under_the_sheet_and_its_one_search) {
  // L 3.0, line loads 2.0, 4.0, -1.5 kN/m: V = q L = 6, 12, -4.5 kN;
  // M = L^2 q / 2 = 9, 18, -6.75 kNm. Search: 300 cm, 12 kN, 1800 kNcm,
  // 3 x 1800 = 5400 kNcm, L/150, code 0.
  canopy_values canopy = checked_canopy({3, 0, 5, 2, 0, 0, 0, 0, 0});
  canopy_design_values design;
  design.loads.cantilever_line_load_eg = 2.0f;
  design.loads.cantilever_line_load_max = 4.0f;
  design.loads.cantilever_line_load_min = -1.5f;
  profile_search_values search;
  search_recorder recorder;
  compute_member_forces(canopy, design, search, recorder.as_search());
  const member_force_values& f = design.forces;
  EXPECT_EQ(f.av2_eg, 6.0f);
  EXPECT_EQ(f.av2_max, 12.0f);
  EXPECT_EQ(f.av2_min, -4.5f);
  EXPECT_EQ(f.am2_eg, 9.0f);
  EXPECT_EQ(f.am2_max, 18.0f);
  EXPECT_EQ(f.am2_min, -6.75f);
  ASSERT_EQ(recorder.calls.size(), 1u);
  expect_search(recorder.calls[0], {300, 12, 1800, 5400, 3, 0});
  // The beam keeps the HEB of its search.
  EXPECT_EQ(design.cantilever.profile_name, " HEB 1");
  EXPECT_EQ(design.cantilever.profile_weight, 20);
  EXPECT_EQ(design.cantilever.basis_text, "basis 1");
  EXPECT_EQ(design.cantilever.proposal_text, "proposal 1");
  // No purlin, rod or KP1 value.
  EXPECT_EQ(design.edge_purlin.profile_name, "");
  EXPECT_EQ(f.edge_purlin_av_max + f.middle_purlin_av_max + f.av1_max + f.rod_length, 0);
}

// The worked canopy of types 3 and 6: sheet 0.1 kN/m2 ("50-1.00"), 0.5 +
// 1.0 kN/m2, wind 1.0, L 4.25 (s = 2.0 m), a 5.0, 2 bays (k = 1.25).
//   Area loads: 0.6, 1.6, 0.54 - 1 = -0.46 kN/m2.
//   Middle purlin: q k s + 0.3 / 0.4 / 0.15 = 1.8, 4.4, -1.0 kN/m.
//   Edge purlin: 0.6 x 0.44 x 2 + 0.2 = 0.728, 1.6 x 0.5 x 2 + 0.3 = 1.9,
//     -0.46 x 0.44 x 2 + 0.1 = -0.3048 kN/m.
//   Edge purlin V = q a k = 4.55, 11.875, -1.905 kN; M = 25 q / 8 =
//     2.275, 5.9375, -0.9525 kNm. Middle: 11.25, 27.5, -6.25 kN;
//     5.625, 13.75, -3.125 kNm.
const entered_canopy worked_type_3 = {4.25f, 0, 5, 2, 1, 1, 0.5, 1.0, 1.0};
const entered_canopy worked_type_6 = {4.25f, 2.0, 5, 2, 1, 1, 0.5, 1.0, 1.0};

void expect_worked_purlins(const canopy_design_values& d) {
  const roof_load_values& l = d.loads;
  const member_force_values& f = d.forces;
  expect_close(l.roof_area_load_eg, 0.6);
  expect_close(l.roof_area_load_max, 1.6);
  expect_close(l.roof_area_load_min, -0.46);
  expect_close(l.middle_purlin_line_load_eg, 1.8);
  expect_close(l.middle_purlin_line_load_max, 4.4);
  expect_close(l.middle_purlin_line_load_min, -1.0);
  expect_close(l.edge_purlin_line_load_eg, 0.728);
  expect_close(l.edge_purlin_line_load_max, 1.9);
  expect_close(l.edge_purlin_line_load_min, -0.3048);
  expect_close(f.edge_purlin_av_eg, 4.55);
  expect_close(f.edge_purlin_av_max, 11.875);
  expect_close(f.edge_purlin_av_min, -1.905);
  expect_close(f.edge_purlin_moment_eg, 2.275);
  expect_close(f.edge_purlin_moment_max, 5.9375);
  expect_close(f.edge_purlin_moment_min, -0.9525);
  expect_close(f.middle_purlin_av_eg, 11.25);
  expect_close(f.middle_purlin_av_max, 27.5);
  expect_close(f.middle_purlin_av_min, -6.25);
  expect_close(f.middle_purlin_moment_eg, 5.625);
  expect_close(f.middle_purlin_moment_max, 13.75);
  expect_close(f.middle_purlin_moment_min, -3.125);
  // The members keep their own series: IPE for the edge purlins (call 1),
  // HEA for the middle purlin (call 2).
  EXPECT_EQ(d.edge_purlin.profile_name, " IPE 1");
  EXPECT_EQ(d.edge_purlin.profile_weight, 30);
  EXPECT_EQ(d.middle_purlin.profile_name, " HEA 2");
  EXPECT_EQ(d.middle_purlin.profile_weight, 20);
  EXPECT_EQ(d.middle_purlin.basis_text, "basis 2");
  EXPECT_EQ(d.cantilever.profile_name, " HEB 3");
}

TEST(member_forces, type_3_purlins_and_beam_with_three_searches_in_order) {
  const designed_canopy d(worked_type_3);
  ASSERT_EQ(d.design.sheet.sheet_weight, 0.1f);
  expect_worked_purlins(d.design);
  // Beam: V = 2 x 4.55 + 11.25 = 20.35, 2 x 11.875 + 27.5 = 51.25,
  // 2 x -1.905 - 6.25 = -10.06 kN; M = V_edge (4.25 + 0.5) + V_mid x 2.25
  // = 46.925, 118.28125, -23.11125 kNm.
  const member_force_values& f = d.design.forces;
  expect_close(f.av2_eg, 20.35);
  expect_close(f.av2_max, 51.25);
  expect_close(f.av2_min, -10.06);
  expect_close(f.am2_eg, 46.925);
  expect_close(f.am2_max, 118.28125);
  expect_close(f.am2_min, -23.11125);
  ASSERT_EQ(d.recorder.calls.size(), 3u);
  expect_search(d.recorder.calls[0], {500, 11.875, 593.75, 593.75, 1, 111});
  expect_search(d.recorder.calls[1], {500, 27.5, 1375, 1375, 1, 111});
  expect_search(d.recorder.calls[2], {425, 51.25, 11828.125, 35484.375, 3, 0});
  EXPECT_EQ(d.search.search_purlin_code, 0);
}

TEST(member_forces, type_4_rod_and_forces_at_both_plates) {
  // L 4.5, h 1.6: run 4.5 x 2/3 - 0.4 = 2.6, rise 1.2; tan = 0.4615385,
  // angle 0.4324 rad = 24.78 deg, secant (1 + tan^2)^0.5 = 1.101371,
  // rod 2.6 x 1.101371 = 2.863564 m.
  // P = q L = 9 (EG), 18 (MAX); r 0.65, w 0.35, e 0.6 m.
  //   av1_eg 5.85, av2_eg 3.15, am2_eg 3.15 x 0.6 = 1.89;
  //   The rod is flatter than tan = 0.5, so statics govern over twice
  //   the secant: sin = 1.2 / 8.2^0.5 = 0.4190581.
  //   rod_eg 5.85 / 0.4190581 = 13.95988 (not 2 x 1.101371 x 5.85 =
  //   12.88604), ah1_eg = 5.85 / 0.4615385 = 12.675 (not 5.85 (4 x
  //   1.2130178 - 1)^0.5 = 11.48161).
  //   av1_max 18 x 0.65 x 1.15 = 13.455, av2_max 18 x 0.35 x 1.15 = 7.245,
  //   am2_max 7.245 x 0.6 x 1.25 = 5.43375; rod_max 13.455 / 0.4190581 =
  //   32.10771 (not 29.63789), ah1_max 13.455 x 2.6 / 1.2 = 29.1525 (not
  //   26.40771).
  //   MIN as the free beam: -1.5 x 4.5 = -6.75 kN, 20.25 x -1.5 / 2 =
  //   -15.1875 kNm.
  canopy_values canopy = checked_canopy({4.5f, 1.6f, 5, 2, 0, 0, 0, 0, 0});
  ASSERT_EQ(canopy.canopy_system_type, 4);
  canopy_design_values design;
  design.loads.cantilever_line_load_eg = 2.0f;
  design.loads.cantilever_line_load_max = 4.0f;
  design.loads.cantilever_line_load_min = -1.5f;
  profile_search_values search;
  search_recorder recorder;
  compute_member_forces(canopy, design, search, recorder.as_search());
  const member_force_values& f = design.forces;
  EXPECT_NEAR(canopy.rod_angle_radians, 0.4324077, 1e-6);
  EXPECT_NEAR(canopy.rod_angle_degrees, 24.77514, 1e-4);
  expect_close(f.rod_angle_secant, 1.101371);
  expect_close(f.rod_length, 2.863564);
  expect_close(f.av1_eg, 5.85);
  expect_close(f.av2_eg, 3.15);
  expect_close(f.rod_force_eg, 13.95988);
  expect_close(f.ah1_eg, 12.675);
  expect_close(f.am2_eg, 1.89);
  expect_close(f.av1_max, 13.455);
  expect_close(f.av2_max, 7.245);
  expect_close(f.rod_force_max, 32.10771);
  expect_close(f.ah1_max, 29.1525);
  expect_close(f.am2_max, 5.43375);
  EXPECT_EQ(f.av2_min, -6.75f);
  EXPECT_EQ(f.am2_min, -15.1875f);
  // Span 2/3 x 450 = 300 cm; the rod's share 13.455 kN governs the shear,
  // the MIN moment the bending (the rod's 4 x 1.5^2 / 2 = 4.5 kNm is
  // smaller); deflection moment = moment, L/300.
  ASSERT_EQ(recorder.calls.size(), 1u);
  expect_search(recorder.calls[0], {300, 13.455, 1518.75, 1518.75, 1, 0});
  // No purlin value.
  EXPECT_EQ(f.edge_purlin_av_max + f.middle_purlin_av_max + design.loads.edge_purlin_line_load_max,
            0);
  EXPECT_EQ(design.edge_purlin.profile_name + design.middle_purlin.profile_name, "");
}

TEST(member_forces, type_6_purlins_of_type_3_hung_from_a_rod) {
  // h 2.0: run 4.25 x 2/3 - 0.4 = 2.433333, rise 1.6; angle 33.32629 deg,
  // secant 1.196809, rod 2.912235 m. P = 2 V_edge + V_mid = 20.35 (EG),
  // 51.25 (MAX); r 0.67, w 0.33, e 0.5 m.
  //   av1_eg 13.6345, av2_eg 6.7155, am2_eg 3.35775;
  //   rod_eg 2 x 1.196809 x 13.6345 = 32.63578, ah1_eg = 13.6345 x
  //   (4 x 1.432351 - 1)^0.5 = 13.6345 x 2.174719 = 29.65121.
  //   av1_max 51.25 x 0.67 x 1.15 = 39.48813, av2_max 51.25 x 0.33 x 1.15
  //   = 19.44938, am2_max 19.44938 x 0.5 x 1.25 = 12.15586; rod_max
  //   94.51947, ah1_max 85.87560.
  //   MIN as type 3: -10.06 kN, -23.11125 kNm.
  const designed_canopy d(worked_type_6);
  ASSERT_EQ(d.canopy.canopy_system_type, 6);
  expect_worked_purlins(d.design);
  const member_force_values& f = d.design.forces;
  EXPECT_NEAR(d.canopy.rod_angle_degrees, 33.32629, 1e-4);
  expect_close(f.rod_angle_secant, 1.196809);
  expect_close(f.rod_length, 2.912235);
  expect_close(f.av1_eg, 13.6345);
  expect_close(f.av2_eg, 6.7155);
  expect_close(f.am2_eg, 3.35775);
  expect_close(f.rod_force_eg, 32.63578);
  expect_close(f.ah1_eg, 29.65121);
  expect_close(f.av1_max, 39.488125);
  expect_close(f.av2_max, 19.449375);
  expect_close(f.am2_max, 12.155859);
  expect_close(f.rod_force_max, 94.51947);
  expect_close(f.ah1_max, 85.87560);
  expect_close(f.av2_min, -10.06);
  expect_close(f.am2_min, -23.11125);
  EXPECT_EQ(f.suspended_force_factor, 1.15f);
  EXPECT_EQ(f.suspended_moment_factor, 1.25f);
  // Edge purlin, middle purlin, then the beam over 2/3 x 425 = 283.3333 cm
  // with av1_max as shear and the MIN moment (above the rod's 11.875 x
  // 4.25 / 3 = 16.82 kNm).
  ASSERT_EQ(d.recorder.calls.size(), 3u);
  expect_search(d.recorder.calls[0], {500, 11.875, 593.75, 593.75, 1, 111});
  expect_search(d.recorder.calls[1], {500, 27.5, 1375, 1375, 1, 111});
  expect_search(d.recorder.calls[2], {283.33333, 39.488125, 2311.125, 2311.125, 1, 0});
}

// Guards: a suspended beam sized for its clamping moments alone although
// the cantilever beyond the rod has a larger moment at the rod.
TEST(member_forces, a_suspended_beam_bends_by_the_larger_of_its_clamping_and_rod_moments) {
  // Line loads set by hand, 2 bays (k 1.25), a 5. The beam's search takes
  // the largest of |AM2 MAX|, |AM2 MIN| and the MAX moment at the rod; its
  // stiffness keeps the clamping moments.
  // Type 4, L 9, h 4, q MAX 4: rod 4 x 3^2 / 2 = 18 kNm; AM2 MAX 36 x
  //   0.35 x 1.15 x 0.6 x 1.25 = 10.8675; AM2 MIN 81 q / 2: q -0.44 gives
  //   -17.82 (the rod governs), -0.45 gives -18.225 (MIN governs).
  // Type 5, L 4, h 2, edge q MAX 3.2: V = 3.2 x 6.25 = 20 kN, rod 20 x 4 /
  //   3 = 26.66667 kNm; AM2 MAX 40 x 0.2 x 1.15 x 0.75 = 6.9; AM2 MIN
  //   V (4 + 0.5): q -0.94 (V -5.875) gives -26.4375, q -0.96 (V -6)
  //   gives -27.
  struct rod_moment_case {
    const char* what;
    entered_canopy entered;
    float line_load_min;       // kN/m, of the beam (type 4) or edge purlin
    double moment_at_rod;      // kNm
    double search_moment;      // kNcm
    double deflection_moment;  // kNcm
  };
  const rod_moment_case cases[] = {
      {"type 4, the rod governs", {9, 4, 5, 2, 0, 0, 0, 0, 0}, -0.44f, 18, 1800, 1782},
      {"type 4, AM2 MIN governs", {9, 4, 5, 2, 0, 0, 0, 0, 0}, -0.45f, 18, 1822.5, 1822.5},
      {"type 5, the rod governs",
       {4, 2, 5, 2, 1, 0, 0, 0, 0},
       -0.94f,
       26.666667,
       2666.6667,
       2643.75},
      {"type 5, AM2 MIN governs", {4, 2, 5, 2, 1, 0, 0, 0, 0}, -0.96f, 26.666667, 2700, 2700},
  };
  for (const rod_moment_case& c : cases) {
    SCOPED_TRACE(c.what);
    canopy_values canopy = checked_canopy(c.entered);
    canopy_design_values design;
    roof_load_values& l = design.loads;
    if (canopy.canopy_system_type == 4) {
      l.cantilever_line_load_eg = 2.0f;
      l.cantilever_line_load_max = 4.0f;
      l.cantilever_line_load_min = c.line_load_min;
    } else {
      l.edge_purlin_line_load_eg = 1.0f;
      l.edge_purlin_line_load_max = 3.2f;
      l.edge_purlin_line_load_min = c.line_load_min;
    }
    profile_search_values search;
    search_recorder recorder;
    compute_member_forces(canopy, design, search, recorder.as_search());
    expect_close(moment_at_rod(canopy, design), c.moment_at_rod);
    const recorded_search& beam = recorder.calls.back();
    expect_close(beam.search_moment, c.search_moment);
    expect_close(beam.search_deflection_moment, c.deflection_moment);
    EXPECT_EQ(beam.search_deflection_class, 1);
  }

  // Type 6: the sample's tip purlin gives 11.875 x 4.25 / 3 = 16.82292
  // kNm at the rod, below |AM2 MIN| 23.11125; see the worked type 6 above.
  // L 5, h 3 (corrected to 2.5), a 5, 3 bays (k 1.1), 0.5 + 1.0, wind 0.5:
  //   s = 2.375, edge q MAX 1.6 x 0.5 x 2.375 + 0.3 = 2.2, V 12.1 kN; rod
  //   12.1 x 5 / 3 = 20.16667 kNm, above AM2 MAX (2 x 12.1 + 5.15 x 5.5)
  //   x 0.33 x 1.15 x 0.5 x 1.25 = 12.45827 and AM2 MIN 0.7799 x 5.5 +
  //   1.478125 x 2.625 = 8.169528 kNm.
  const designed_canopy sample(worked_type_6);
  expect_close(moment_at_rod(sample.canopy, sample.design), 16.822917);
  expect_close(sample.recorder.calls.back().search_moment, 2311.125);
  const designed_canopy windy({5, 3, 5, 3, 1, 1, 0.5, 1.0, 0.5});
  ASSERT_EQ(windy.canopy.canopy_system_type, 6);
  expect_close(windy.design.forces.am2_max, 12.458273);
  expect_close(windy.design.forces.am2_min, 8.169528);
  expect_close(windy.recorder.calls.back().search_moment, 2016.6667);
  expect_close(windy.recorder.calls.back().search_deflection_moment, 1245.8273);
}

TEST(member_forces, the_moment_at_the_rod_takes_a_middle_purlin_only_beyond_the_rod) {
  // L 3: the rod at 2 m, the tip purlin 1 m beyond it. Forces set by hand:
  // edge purlin V MAX 10 kN, middle purlin 20 kN at L - s. The sheet puts
  // the middle purlin at (L + 0.25) / 2, beyond 2/3 L only for L below
  // 0.75 m; a hand-set s shows the lever on both sides of the rod.
  struct middle_purlin_case {
    float type;
    float s;        // m
    double moment;  // kNm
  };
  const middle_purlin_case cases[] = {
      {6, 1.1f, 10},  // at 1.9 m, before the rod
      {6, 1.0f, 10},  // at the rod: no lever
      {6, 0.9f, 12},  // at 2.1 m: 10 x 1 + 20 x 0.1
      {5, 0.9f, 10},  // no middle purlin in type 5
  };
  for (const middle_purlin_case& c : cases) {
    SCOPED_TRACE(testing::Message() << "type " << c.type << ", s " << c.s);
    canopy_values canopy;
    canopy.canopy_system_type = c.type;
    canopy.canopy_beam_length = 3;
    canopy_design_values design;
    design.sheet.sheet_span_along_half = c.s;
    design.forces.edge_purlin_av_max = 10;
    design.forces.middle_purlin_av_max = 20;
    design.forces.edge_purlin_av_min = -50;  // MIN has no rod
    expect_close(moment_at_rod(canopy, design), c.moment);
  }
}

TEST(member_forces, a_short_beam_whose_rod_falls_to_the_wall) {
  // L 1.0, h 0.4 entered: angle 0 below 15 deg, the height becomes L / 3.
  // Rise 1/3 - 0.4 = -0.066667, run 2/3 - 0.4 = 0.266667: tan -0.25,
  // angle -0.2449787 rad = -14.03624 deg, secant 1.0625^0.5 = 1.030776,
  // rod 0.266667 x 1.030776 = 0.2748737 m. The rod forces stay positive.
  const designed_canopy d({1.0, 0.4f, 5, 2, 0, 0, 0.5, 1.0, 0});
  ASSERT_EQ(d.canopy.canopy_system_type, 4);
  ASSERT_TRUE(d.canopy.corrected.suspension_height);
  const member_force_values& f = d.design.forces;
  EXPECT_NEAR(d.canopy.rod_angle_radians, -0.2449787, 1e-6);
  EXPECT_NEAR(d.canopy.rod_angle_degrees, -14.03624, 1e-4);
  expect_close(f.rod_angle_secant, 1.030776);
  expect_close(f.rod_length, 0.2748737);
  EXPECT_GT(f.rod_force_eg, 0);
  EXPECT_GT(f.rod_force_max, 0);
  expect_close(f.rod_force_max, 2 * 1.0307764 * f.av1_max);
}

TEST(member_forces, generated_suspended_canopies_balance_their_forces) {
  // Whatever the canopy: av1 + av2 = P under EG and 1.15 P under MAX (the
  // shares add up to 1), and the rod force is the hypotenuse of av1 and
  // ah1. Absent members keep 0 and empty texts.
  const float lengths[] = {1.5f, 4.25f, 9.0f, 20.0f};
  const float heights[] = {0.9f, 2.0f, 6.0f};
  const float spacings[] = {1.0f, 5.0f, 12.0f};
  for (int type = 4; type <= 6; ++type) {
    for (const float length : lengths) {
      for (const float height : heights) {
        for (const float spacing : spacings) {
          SCOPED_TRACE(testing::Message() << "type " << type << ", L " << length << ", h " << height
                                          << ", a " << spacing);
          const float edge = type == 4 ? 0 : 1;
          const float middle = type == 6 ? 1 : 0;
          const designed_canopy d({length, height, spacing, 3, edge, middle, 1.5f, 2.0f, 1.0f});
          ASSERT_EQ(d.canopy.canopy_system_type, type);
          const member_force_values& f = d.design.forces;
          const roof_load_values& l = d.design.loads;
          double p_eg = 0, p_max = 0;
          if (type == 4) {
            p_eg = static_cast<double>(l.cantilever_line_load_eg) * d.canopy.canopy_beam_length;
            p_max = static_cast<double>(l.cantilever_line_load_max) * d.canopy.canopy_beam_length;
          } else {
            p_eg = 2.0 * f.edge_purlin_av_eg + f.middle_purlin_av_eg;
            p_max = 2.0 * f.edge_purlin_av_max + f.middle_purlin_av_max;
          }
          EXPECT_NEAR(f.av1_eg + f.av2_eg, p_eg, 1e-6 * p_eg);
          EXPECT_NEAR(f.av1_max + f.av2_max, 1.15 * p_max, 1e-6 * p_max);
          const double rod_eg = f.rod_force_eg, rod_max = f.rod_force_max;
          EXPECT_NEAR(std::hypot(f.ah1_eg, f.av1_eg), rod_eg, 1e-6 * rod_eg);
          EXPECT_NEAR(std::hypot(f.ah1_max, f.av1_max), rod_max, 1e-6 * rod_max);
          // A rising rod pulls at least what equilibrium at its end needs.
          const double sine = std::sin(static_cast<double>(d.canopy.rod_angle_radians));
          if (sine > 0) {
            EXPECT_GE(rod_max * sine, f.av1_max * (1 - 1e-6));
          }
          if (type == 4) {
            EXPECT_EQ(f.edge_purlin_av_max + f.edge_purlin_moment_max, 0);
            EXPECT_EQ(l.edge_purlin_line_load_eg, 0);
            EXPECT_EQ(d.design.edge_purlin.profile_name, "");
          }
          if (type != 6) {
            EXPECT_EQ(f.middle_purlin_av_max + f.middle_purlin_moment_max, 0);
            EXPECT_EQ(l.middle_purlin_line_load_eg, 0);
            EXPECT_EQ(d.design.middle_purlin.profile_name, "");
          }
          EXPECT_EQ(d.recorder.calls.size(), static_cast<std::size_t>(type - 3));
        }
      }
    }
  }
}

TEST(member_forces, free_canopies_set_no_rod_and_search_in_their_order) {
  // Type 2: edge purlin, then the beam on it; type 5: the same with the
  // beam hung from its rod.
  const designed_canopy free({4.25f, 0, 5, 2, 1, 0, 0.5, 1.0, 1.0});
  ASSERT_EQ(free.canopy.canopy_system_type, 2);
  ASSERT_EQ(free.recorder.calls.size(), 2u);
  EXPECT_EQ(free.recorder.calls[0].search_purlin_code, 111);
  EXPECT_EQ(free.recorder.calls[1].search_purlin_code, 0);
  EXPECT_EQ(free.recorder.calls[1].search_deflection_class, 3);
  // A free beam takes no axial force.
  EXPECT_EQ(free.recorder.calls[1].search_normal_force, 0);
  const member_force_values& f = free.design.forces;
  EXPECT_EQ(f.av1_eg + f.av1_max + f.rod_force_eg + f.rod_force_max + f.ah1_eg + f.ah1_max, 0);
  EXPECT_EQ(f.rod_length + f.rod_angle_secant, 0);
  EXPECT_EQ(free.design.middle_purlin.profile_name, "");
  // Beam on the edge purlins: V = 2 V_edge, M = V_edge (L + 0.5).
  expect_close(f.av2_max, 2.0 * f.edge_purlin_av_max);
  expect_close(f.am2_max, f.edge_purlin_av_max * 4.75);

  const designed_canopy hung({4.25f, 2.0, 5, 2, 1, 0, 0.5, 1.0, 1.0});
  ASSERT_EQ(hung.canopy.canopy_system_type, 5);
  ASSERT_EQ(hung.recorder.calls.size(), 2u);
  EXPECT_EQ(hung.recorder.calls[0].search_purlin_code, 111);
  EXPECT_EQ(hung.recorder.calls[1].search_deflection_class, 1);
  // The purlin takes no axial force; the hung beam the larger AH1.
  EXPECT_EQ(hung.recorder.calls[0].search_normal_force, 0);
  EXPECT_EQ(hung.recorder.calls[1].search_normal_force, hung.design.forces.ah1_max);
  // r 0.8, w 0.2 on P = 2 V_edge; MIN as type 2.
  const member_force_values& g = hung.design.forces;
  expect_close(g.av1_eg, 0.8 * 2 * g.edge_purlin_av_eg);
  expect_close(g.av2_min, 2.0 * g.edge_purlin_av_min);
}

}  // namespace

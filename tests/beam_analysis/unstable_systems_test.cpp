// A beam that cannot carry load is reported, and its result holds no
// numbers: a calling program refuses it instead of printing infinite or
// undefined values.
#include <gtest/gtest.h>

#include <limits>

#include "beam_test_support.h"

namespace {

constexpr float free_end = support_free_end;
constexpr float hinged = support_hinged;
constexpr float fixed = support_fixed;
constexpr float infinity = std::numeric_limits<float>::infinity();

struct unstable_case {
  const char* what;
  beam_model model;
  beam_instability cause;
  int span;
};

beam_model with_span_count(float count) {
  beam_model model = test_beam(hinged, hinged, {{.l = 5, .g = 10}, {.l = 5, .g = 10}});
  model.beam_spans = count;
  return model;
}

const test_span span_5m = {.l = 5, .g = 10, .q = 5};

const unstable_case unstable_cases[] = {
    {"one span, free start, hinged end", test_beam(free_end, hinged, {span_5m}),
     beam_instability::mechanism, 0},
    {"one span, hinged start, free end", test_beam(hinged, free_end, {span_5m}),
     beam_instability::mechanism, 0},
    {"one span, both ends free", test_beam(free_end, free_end, {span_5m}),
     beam_instability::mechanism, 0},
    {"two spans, both ends free", test_beam(free_end, free_end, {span_5m, span_5m}),
     beam_instability::mechanism, 0},
    {"one span, unknown code 7 at the start", test_beam(7, hinged, {span_5m}),
     beam_instability::mechanism, 0},
    {"zero span length", test_beam(hinged, hinged, {span_5m, {.l = 0, .g = 10}, span_5m}),
     beam_instability::span_length_not_positive, 2},
    {"negative span length", test_beam(hinged, hinged, {{.l = -4, .g = 10}, span_5m}),
     beam_instability::span_length_not_positive, 1},
    {"zero stiffness", test_beam(hinged, hinged, {span_5m, {.l = 5, .g = 10, .iy = 0}}),
     beam_instability::stiffness_not_positive, 2},
    {"infinite stiffness", test_beam(hinged, hinged, {{.l = 5, .g = 10, .iy = infinity}}),
     beam_instability::stiffness_not_positive, 1},
    {"no spans", with_span_count(0), beam_instability::invalid_span_count, 0},
    {"eleven spans", with_span_count(11), beam_instability::invalid_span_count, 0},
    {"a broken span count", with_span_count(2.5), beam_instability::invalid_span_count, 0},
    // 12 / L^3 of a cantilever overflows the float matrix: an infinite pivot.
    {"a cantilever too short for float arithmetic",
     test_beam(free_end, hinged, {{.l = 1e-14f, .g = 10}, span_5m}),
     beam_instability::singular_matrix, 0},
    // The same span between restrained deflections: its 12 / L^3 in the
    // end forces is infinite.
    {"an inner span too short for float arithmetic",
     test_beam(fixed, hinged, {{.l = 1e-14f, .g = 10}, span_5m}),
     beam_instability::non_finite_result, 0},
    {"an infinite load", test_beam(hinged, hinged, {{.l = 5, .g = infinity}}),
     beam_instability::non_finite_result, 0},
};

TEST(unstable_beam_systems, are_reported_with_their_cause_and_hold_no_envelope) {
  for (const unstable_case& c : unstable_cases) {
    SCOPED_TRACE(c.what);
    beam_result r;
    r.sup_m_max[1] = 99;  // stale values from an earlier beam do not survive
    r.span_m_max[1] = 99;
    analyse_continuous_beam(c.model, r);
    EXPECT_TRUE(r.system_unstable);
    EXPECT_EQ(r.unstable_cause, c.cause);
    EXPECT_EQ(r.unstable_span, c.span);
    const beam_result empty;
    EXPECT_EQ(r.sup_m_max, empty.sup_m_max);
    EXPECT_EQ(r.sup_m_min, empty.sup_m_min);
    EXPECT_EQ(r.sup_r_max, empty.sup_r_max);
    EXPECT_EQ(r.sup_r_min, empty.sup_r_min);
    EXPECT_EQ(r.sup_vl_max, empty.sup_vl_max);
    EXPECT_EQ(r.sup_vr_max, empty.sup_vr_max);
    EXPECT_EQ(r.sup_vl_min, empty.sup_vl_min);
    EXPECT_EQ(r.sup_vr_min, empty.sup_vr_min);
    EXPECT_EQ(r.sup_r_largest, empty.sup_r_largest);
    EXPECT_EQ(r.sup_vl_largest, empty.sup_vl_largest);
    EXPECT_EQ(r.sup_vr_largest, empty.sup_vr_largest);
    EXPECT_EQ(r.span_m_max, empty.span_m_max);
    EXPECT_EQ(r.span_x_max, empty.span_x_max);
    EXPECT_EQ(r.span_m_min, empty.span_m_min);
    EXPECT_EQ(r.span_x_min, empty.span_x_min);
  }
}

TEST(unstable_beam_systems, an_invalid_span_count_sets_no_counts) {
  // Callers loop over beam_supports: a count beyond the arrays must not reach them.
  const beam_result r = analysed(with_span_count(11));
  EXPECT_EQ(r.beam_supports, 0.0f);
  EXPECT_EQ(r.beam_cases, 0.0f);
}

TEST(unstable_beam_systems, stable_arrangements_at_the_limit_are_analysed) {
  // The least restraint that holds a beam: a cantilever fixed at one end,
  // two spans free at one end, three spans free at both.
  const test_span span = {.l = 4, .g = 10};
  EXPECT_FALSE(analysed(test_beam(free_end, fixed, {span})).system_unstable);
  EXPECT_FALSE(analysed(test_beam(fixed, free_end, {span})).system_unstable);
  EXPECT_FALSE(analysed(test_beam(free_end, hinged, {span, span})).system_unstable);
  EXPECT_FALSE(analysed(test_beam(free_end, free_end, {span, span, span})).system_unstable);
  // A cantilever of 4 m fixed at its right end: M = -10 * 4^2 / 2 = -80.
  EXPECT_NEAR(analysed(test_beam(free_end, fixed, {span})).sup_m_min[2], -80, 1e-3);
}

TEST(unstable_beam_systems, a_second_analysis_starts_afresh) {
  // Guards against stiffness added twice and stale extremes when a caller
  // analyses again without a new set-up.
  const beam_model model =
      test_beam(hinged, hinged, {{.l = 6, .g = 10, .q = 10}, {.l = 6, .g = 10, .q = 10}});
  beam_result r;
  analyse_continuous_beam(model, r);
  const beam_result first = r;
  analyse_continuous_beam(model, r);
  EXPECT_EQ(r.sup_m_min, first.sup_m_min);
  EXPECT_EQ(r.span_m_max, first.span_m_max);
  EXPECT_EQ(r.sup_r_max, first.sup_r_max);
}

}  // namespace

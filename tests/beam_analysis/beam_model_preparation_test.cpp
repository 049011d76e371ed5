/*
 * Checks how loads, section values and quantity totals are derived from a beam's inputs, and how a
 * model and its result are cleared again. Each test starts from the same one-span beam, changes a
 * few inputs, calls prepare_beam_model and compares fields of the model. Per-span values are
 * overwritten by each call, while length, concrete and formwork are added up. Since
 * reset_beam_model leaves those three sums standing, a caller who prepares a model again has to
 * zero them first.
 */
#include "beam_model_preparation.h"

#include <gtest/gtest.h>

#include "beam_model.h"
#include "beam_result.h"

namespace {

// One 6 m span, web 0.3 x 0.6 m, transverse system a = 5 m, f = 1.25,
// g1 = 5, g2 = 1.5, q1 = 2, q2 = 1 kN/m2, no additional loads.
beam_model example_beam() {
  beam_model model;
  model.beam_spans = 1;
  model.beam_support_start = 1;
  model.beam_support_end = 1;
  model.trans_a = 5;
  model.trans_f = 1.25;
  model.trans_g1 = 5;
  model.trans_g2 = 1.5;
  model.trans_q1 = 2;
  model.trans_q2 = 1;
  // Spans count from 1, so the only span of this beam is element 1.
  model.span_l[1] = 6;
  model.span_b[1] = static_cast<float>(0.3);
  model.span_h[1] = static_cast<float>(0.6);
  return model;
}

TEST(prepare_beam_model, derives_loads_and_section_values_of_the_worked_example) {
  beam_model model = example_beam();
  prepare_beam_model(model);
  // 5 * 1.25 * (5 + 1.5) = 40.625; 5 * 1.25 * (2 + 1) = 18.75 kN/m.
  EXPECT_EQ(model.beam_g_trans, 40.625f);
  EXPECT_EQ(model.beam_q_trans, 18.75f);
  // 0.3 * 0.6 = 0.18 m2; 25 * 0.18 = 4.5 kN/m; 4.5 + 40.625 = 45.125 kN/m.
  EXPECT_EQ(model.span_area[1], 0.18f);
  EXPECT_EQ(model.span_self_weight[1], 4.5f);
  EXPECT_EQ(model.span_g_total[1], 45.125f);
  EXPECT_EQ(model.span_q_total[1], 18.75f);
  // 0.3 * 0.6^3 / 12 = 0.0054 m4 (the float inputs 0.3 and 0.6 are not
  // exact, so within the last bits of a float).
  EXPECT_FLOAT_EQ(model.span_iy[1], 0.0054f);
  // 6 * 0.18 = 1.08 m3; 6 * (2 * 0.6 + 0.3) = 9 m2.
  EXPECT_EQ(model.beam_length_total, 6.0f);
  EXPECT_EQ(model.beam_concrete_m3, 1.08f);
  EXPECT_EQ(model.beam_formwork_m2, 9.0f);
}

TEST(prepare_beam_model, adds_span_loads_to_the_transverse_loads) {
  beam_model model = example_beam();
  // Added to the loads of the worked example: g 45.125 + 2 = 47.125, q 18.75 + 3 = 21.75 kN/m.
  model.span_g_add[1] = 2;
  model.span_q_add[1] = 3;
  prepare_beam_model(model);
  EXPECT_EQ(model.span_g_total[1], 47.125f);  // 4.5 + (2 + 40.625)
  EXPECT_EQ(model.span_q_total[1], 21.75f);   // 3 + 18.75
}

TEST(prepare_beam_model, a_second_call_without_clearing_the_totals_doubles_them) {
  beam_model model = example_beam();
  prepare_beam_model(model);
  // The copy holds the state after one call: the sums below grow from 6 to 12 m, 1.08 to 2.16 m3
  // and 9 to 18 m2, while the span arrays must still equal it.
  const beam_model once = model;
  prepare_beam_model(model);
  EXPECT_EQ(model.beam_length_total, 12.0f);
  EXPECT_EQ(model.beam_concrete_m3, 2.16f);
  EXPECT_EQ(model.beam_formwork_m2, 18.0f);
  EXPECT_EQ(model.span_g_total, once.span_g_total);
  EXPECT_EQ(model.span_iy, once.span_iy);
}

TEST(prepare_beam_model, no_spans_prepare_nothing_and_too_many_stay_in_the_arrays) {
  beam_model none = example_beam();
  none.beam_spans = 0;
  prepare_beam_model(none);
  // example_beam sets no totals, so 0 here also relies on a new beam_model starting with zeros.
  EXPECT_EQ(none.beam_length_total, 0.0f);
  EXPECT_EQ(none.span_iy[1], 0.0f);
  EXPECT_EQ(none.beam_g_trans, 40.625f);  // the transverse loads are still derived

  beam_model eleven = example_beam();
  eleven.beam_spans = 11;
  // Fills just the elements that exist; with 1 m each, the total equals the number of spans
  // processed.
  for (int i = 1; i <= max_beam_spans; ++i) eleven.span_l[i] = 1;
  prepare_beam_model(eleven);
  EXPECT_EQ(eleven.beam_length_total, 10.0f);  // ten spans of 1 m, no eleventh element
}

TEST(reset_beam_model, clears_every_array_and_the_result_but_keeps_the_single_values) {
  beam_model model = example_beam();
  // Preparing first makes the derived fields nonzero, so the zeros expected after the reset can
  // only come from the reset.
  prepare_beam_model(model);
  model.span_g_point[1] = 7;
  beam_result result;
  result.sup_m_max[2] = -5;
  result.work.system_matrix[3][3] = 8;
  result.beam_supports = 2;

  reset_beam_model(model, result);

  EXPECT_EQ(model.span_l[1], 0.0f);
  EXPECT_EQ(model.span_b[1], 0.0f);
  EXPECT_EQ(model.span_g_point[1], 0.0f);
  EXPECT_EQ(model.span_iy[1], 0.0f);
  EXPECT_EQ(model.span_g_total[1], 0.0f);
  EXPECT_EQ(result.sup_m_max[2], 0.0f);
  EXPECT_EQ(result.work.system_matrix[3][3], 0.0f);
  EXPECT_EQ(result.beam_supports, 0.0f);
  // Single values are the caller's to set.
  EXPECT_EQ(model.beam_spans, 1.0f);
  EXPECT_EQ(model.trans_a, 5.0f);
  EXPECT_EQ(model.beam_g_trans, 40.625f);
  EXPECT_EQ(model.beam_length_total, 6.0f);
  EXPECT_EQ(model.beam_concrete_m3, 1.08f);
  EXPECT_EQ(model.beam_formwork_m2, 9.0f);
}

}  // namespace

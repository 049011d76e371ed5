// Beams for the tests, described by the values the analysis reads: span
// lengths, stiffness and total loads, as prepare_beam_model leaves them.
#pragma once

#include <initializer_list>

#include "beam_model.h"
#include "beam_model_preparation.h"
#include "beam_result.h"
#include "continuous_beam_analysis.h"

struct test_span {
  float l = 0;        // m
  float g = 0;        // kN/m, permanent line load
  float q = 0;        // kN/m, live line load
  float iy = 1;       // m4 (only ratios between spans matter)
  float g_point = 0;  // kN
  float q_point = 0;  // kN
  float x_point = 0;  // m from the span's left support
};

inline beam_model test_beam(float start_code, float end_code,
                            std::initializer_list<test_span> spans) {
  beam_model model;
  model.beam_support_start = start_code;
  model.beam_support_end = end_code;
  int i = 0;
  for (const test_span& span : spans) {
    ++i;
    model.span_l[i] = span.l;
    model.span_iy[i] = span.iy;
    model.span_g_total[i] = span.g;
    model.span_q_total[i] = span.q;
    model.span_g_point[i] = span.g_point;
    model.span_q_point[i] = span.q_point;
    model.span_x_point[i] = span.x_point;
  }
  model.beam_spans = static_cast<float>(i);
  return model;
}

inline beam_result analysed(const beam_model& model) {
  beam_result result;
  analyse_continuous_beam(model, result);
  return result;
}

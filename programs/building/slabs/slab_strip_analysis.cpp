#include "slab_strip_analysis.h"

#include <cmath>

#include "beam_model_preparation.h"
#include "building_arithmetic.h"
#include "building_input_refusal.h"
#include "console_screen.h"
#include "continuous_beam_analysis.h"
#include "number_text.h"
#include "strip_tables.h"
#include "text_files.h"

namespace {

constexpr float y_pass = 1;
constexpr float x_pass = 2;

// Width of the support over which the moment is rounded off, m.
constexpr double support_width = 0.175;

// Spans, supports, transverse system and span sections of one pass, on a
// model whose arrays and result were cleared.
void build_strip(building_program& p, float spans) {
  const building_values& b = p.building;
  beam_model& m = p.beam;
  m.beam_spans = spans;
  m.beam_support_start = support_hinged;
  m.beam_support_end = support_hinged;
  // One metre of slab: the area loads become line loads unchanged.
  m.trans_a = 1;
  m.trans_f = 1;
  m.trans_g1 = 0;
  m.trans_g2 = p.slab.slab_finish;
  m.trans_q1 = p.slab.slab_live;
  m.trans_q2 = b.partition_load;
  m.beam_length_total = 0;
  m.beam_concrete_m3 = 0;
  m.beam_formwork_m2 = 0;
  const int n = static_cast<int>(spans);
  for (int i = 1; i <= n; ++i) {
    if (p.strip.strip_direction != y_pass) {
      m.span_l[i] = b.axis_a1;
    } else if (b.axis_a2 == 0) {
      m.span_l[i] = b.axis_a3;
    } else {
      m.span_l[i] = (i == 1 || i == n) ? b.axis_a2 : b.axis_a3;
    }
    m.span_b[i] = 1;
    m.span_h[i] = stored(wide(p.slab.slab_h) / 100);
  }
}

void refuse_unanalysable_strip(const building_program& p) {
  close_file(result_channel);
  refuse_input(building_refusal(),
               unanalysable_strip_lines(p.strip.strip_direction, p.beam_results));
}

// Steps 11 and 12: the governing moments of the pass just analysed.
void take_governing_moments(building_program& p) {
  strip_values& s = p.strip;
  const beam_result& r = p.beam_results;
  const int n = static_cast<int>(p.beam.beam_spans);
  for (int i = 1; i <= n + 1; ++i) {
    const float m1 = reduced_support_moment(r.sup_m_max[i], r.sup_m_min[i], r.sup_r_max[i],
                                            p.building.ms_reduction);
    if (m1 > s.strip_m_support) s.strip_m_support = m1;
  }
  for (int i = 1; i <= n; ++i) {
    float m = std::fabs(r.span_m_max[i]);
    if (std::fabs(r.span_m_min[i]) > m) m = std::fabs(r.span_m_min[i]);
    if (m > s.strip_m_span) s.strip_m_span = m;
  }
}

void run_pass(building_program& p) {
  strip_values& s = p.strip;
  clear_screen();
  reset_beam_model(p.beam, p.beam_results);
  s.strip_m_support = 0;
  s.strip_m_span = 0;
  s.strip_spans_y = strip_spans_in_y(p.building);
  s.strip_spans_x = p.building.axis_count;
  float spans = s.strip_direction == y_pass ? s.strip_spans_y : s.strip_spans_x;
  s.strip_spans_mean = strip_spans_mean_of(s.strip_spans_x, s.strip_spans_y);
  if (spans > strip_span_cap) spans = strip_span_cap;
  build_strip(p, spans);
  prepare_beam_model(p.beam);
  analyse_continuous_beam(p.beam, p.beam_results);
  if (p.beam_results.system_unstable) refuse_unanalysable_strip(p);
  if (s.strip_print == strip_tables_wanted) write_strip_tables(p);
  take_governing_moments(p);
}

}  // namespace

float strip_spans_in_y(const building_values& b) {
  long double spans = 0;
  if (b.axis_a3 > 0) spans += b.mid_axis_count;
  if (b.axis_a2 > 0) spans += 2;
  return stored(spans);
}

float strip_spans_mean_of(float spans_x, float spans_y) {
  return stored(std::floor((wide(spans_x) + spans_y) / 2 + 0.5));
}

float reduced_support_moment(float m_max, float m_min, float r_max, float ms_reduction) {
  const float r = stored(std::fabs(wide(r_max)) / 8 * support_width);
  float m1 = stored(std::fabs(wide(m_max)) * ms_reduction);
  if (m1 > r) m1 = stored(wide(m1) - r);
  float m2 = stored(std::fabs(wide(m_min)) * ms_reduction);
  if (m2 > r) m2 = stored(wide(m2) - r);
  return m2 > m1 ? m2 : m1;
}

std::vector<std::string> unanalysable_strip_lines(float direction, const beam_result& result) {
  const std::string strip = std::string("Der Deckenstreifen in ") +
                            (direction == x_pass ? "X" : "Y") + "-Richtung ist nicht berechenbar:";
  std::string cause;
  switch (result.unstable_cause) {
    case beam_instability::span_length_not_positive:
      cause = "Feld" + number_text(static_cast<float>(result.unstable_span)) +
              " hat keine positive Stuetzweite.";
      break;
    case beam_instability::stiffness_not_positive:
      cause = "Feld" + number_text(static_cast<float>(result.unstable_span)) +
              " hat keine positive Biegesteifigkeit.";
      break;
    case beam_instability::invalid_span_count:
      cause = "erlaubt sind 1 bis 10 Felder.";
      break;
    case beam_instability::mechanism:
    case beam_instability::singular_matrix:
      cause = "die Steifigkeitsmatrix ist singulaer.";
      break;
    case beam_instability::non_finite_result:
    case beam_instability::none:
      cause = "die Lasten ergeben keine endlichen Schnittgroessen.";
      break;
  }
  return {strip, cause};
}

void analyse_slab_strips(building_program& p) {
  strip_values& s = p.strip;
  if (s.strip_direction <= 0) s.strip_direction = y_pass;
  if (s.strip_direction == y_pass) {
    run_pass(p);
    s.strip_m_support_y = s.strip_m_support;
    s.strip_m_span_y = s.strip_m_span;
    s.strip_m_support = 0;
    s.strip_m_span = 0;
    s.strip_direction = x_pass;
  }
  run_pass(p);
  s.strip_m_support_x = s.strip_m_support;
  s.strip_m_span_x = s.strip_m_span;
  s.strip_m_support =
      s.strip_m_support_y >= s.strip_m_support_x ? s.strip_m_support_y : s.strip_m_support_x;
  s.strip_m_span = s.strip_m_span_y >= s.strip_m_span_x ? s.strip_m_span_y : s.strip_m_span_x;
  s.strip_direction = x_pass;
}

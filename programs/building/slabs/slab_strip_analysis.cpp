#include "slab_strip_analysis.h"

#include <cmath>

#include "beam_model_preparation.h"
#include "building_arithmetic.h"
#include "building_input.h"
#include "building_input_refusal.h"
#include "console_screen.h"
#include "continuous_beam_analysis.h"
#include "floor_slab_fields.h"
#include "number_text.h"
#include "refusal_texts.h"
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

// The Y spacings in line order: the outer spacing A2 where one was typed
// and the middle spacing A3 where the grid has one (the grid rules may make
// A2 of A3).
std::vector<input_at> y_spacing_values(const building_program& p) {
  std::vector<input_at> values;
  if (typed_input(p, input_at::axis_a2).value > 0) values.push_back(input_at::axis_a2);
  if (p.building.axis_a3 > 0 || values.empty()) values.push_back(input_at::axis_a3);
  return values;
}

// The spacings a strip is built from: X the spacing A1, Y its spacings.
std::vector<input_at> strip_spacing_values(const building_program& p) {
  if (p.strip.strip_direction == x_pass) return {input_at::axis_a1};
  return y_spacing_values(p);
}

// The values the slab depth comes from: every spacing (the start depth
// grows with the largest field) and the depth typed for the floor.
std::vector<input_at> slab_depth_values(const building_program& p, const floor_slab_fields& f) {
  std::vector<input_at> values = {input_at::axis_a1};
  for (const input_at at : y_spacing_values(p)) values.push_back(at);
  values.push_back(f.depth_at);
  return values;
}

// The result files are removed by the refusal, the listing among them.
[[noreturn]] void refuse_unanalysable_strip(const building_program& p, const floor_slab_fields& f) {
  close_file(result_channel);
  refuse_input(building_refusal(), {fault_text(unanalysable_strip_fault(p, f))});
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

void run_pass(building_program& p, const floor_slab_fields& f) {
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
  if (p.beam_results.system_unstable) refuse_unanalysable_strip(p, f);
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

input_fault unanalysable_strip_fault(const building_program& p, const floor_slab_fields& f) {
  const bool x_strip = p.strip.strip_direction == x_pass;
  const beam_result& result = p.beam_results;
  std::vector<input_at> values = strip_spacing_values(p);
  std::string cause;
  switch (result.unstable_cause) {
    case beam_instability::span_length_not_positive:
      cause = "Feld" + number_text(static_cast<float>(result.unstable_span)) +
              " hat keine positive Stuetzweite.";
      break;
    case beam_instability::stiffness_not_positive:
      values = slab_depth_values(p, f);
      cause = "Feld" + number_text(static_cast<float>(result.unstable_span)) +
              " hat keine positive Biegesteifigkeit.";
      break;
    case beam_instability::invalid_span_count:
      values = {x_strip ? input_at::axis_count : input_at::mid_axis_count};
      cause = "erlaubt sind 1 bis 10 Felder.";
      break;
    case beam_instability::mechanism:
    case beam_instability::singular_matrix:
      cause = "die Steifigkeitsmatrix ist singulaer.";
      break;
    case beam_instability::non_finite_result:
    case beam_instability::none:
      values.insert(values.end(), {f.finish_at, f.live_at});
      if (f.with_partition_load) values.push_back(input_at::partition_load);
      cause = "die Lasten ergeben keine endlichen Schnittgroessen.";
      break;
  }
  std::string message = std::string("Der Deckenstreifen in ") + (x_strip ? "X" : "Y") +
                        "-Richtung ist nicht berechenbar: " + cause;
  // The values after the first, which the message begins with, are named
  // in its text.
  if (values.size() > 1) {
    std::vector<std::string> others;
    for (std::size_t i = 1; i < values.size(); ++i) {
      others.push_back(std::to_string(typed_input(p, values[i]).line_number));
    }
    message.pop_back();
    message += std::string(" (mit den Werten der Zeile") + (others.size() > 1 ? "n " : " ") +
               listed_names(others) + ").";
  }
  const labelled_number& first = typed_input(p, values.front());
  input_fault fault;
  fault.file_name = building_input_name;
  fault.line_number = first.line_number;
  fault.label = first.label;
  fault.message = message;
  return fault;
}

void analyse_slab_strips(building_program& p, building_floor floor) {
  const floor_slab_fields& f = floor_slab_fields_of(floor);
  strip_values& s = p.strip;
  if (s.strip_direction <= 0) s.strip_direction = y_pass;
  if (s.strip_direction == y_pass) {
    run_pass(p, f);
    s.strip_m_support_y = s.strip_m_support;
    s.strip_m_span_y = s.strip_m_span;
    s.strip_m_support = 0;
    s.strip_m_span = 0;
    s.strip_direction = x_pass;
  }
  run_pass(p, f);
  s.strip_m_support_x = s.strip_m_support;
  s.strip_m_span_x = s.strip_m_span;
  s.strip_m_support =
      s.strip_m_support_y >= s.strip_m_support_x ? s.strip_m_support_y : s.strip_m_support_x;
  s.strip_m_span = s.strip_m_span_y >= s.strip_m_span_x ? s.strip_m_span_y : s.strip_m_span_x;
  s.strip_direction = x_pass;
}

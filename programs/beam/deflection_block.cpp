#include "deflection_block.h"

#include <algorithm>
#include <cmath>

#include "arithmetic.h"
#include "beam_arithmetic.h"
#include "beam_stability.h"
#include "cantilever_deflection.h"
#include "number_text.h"
#include "report_lines.h"

namespace {

// Deflection of a simply supported span under a uniform load from its
// moment: f = 5/48 M L^2 / (E I).
constexpr double uniform_load_deflection = 0.10416666666666667;
constexpr double steel_modulus = 210;  // GN/m2, over the concrete modulus in GN/m2
constexpr double steel_raise = 1.25;   // on the required tension steel
constexpr double cover_to_steel = 5;   // cm, effective depth h - 5
constexpr double state2_max_share = 0.19;
constexpr double state2_end_share = 0.37;
constexpr double shrinkage_factor = 37e-6;  // times L^2 / h, both in cm
constexpr double end_state_share = 0.9;
constexpr double camber_surcharge = 1.1;
constexpr double camber_from_state1 = 5;  // mm, strictly above
constexpr double camber_at_least = 10;    // mm, strictly above
// A span moment below this prints as 0.00: float noise of the analysis (a
// zero-shear point just inside a cantilever), not a load. State II divides
// by a steel ratio that scales with the moment, so the noise would come out
// as centimetres; such a span takes the path of a zero moment.
constexpr double least_span_moment = 0.005;  // kNm

// Whole millimetres, rounded down. The constants 5/48, 0.19, 0.37, 0.9 and
// 1.1 are binary fractions just off their decimal values: a deflection
// whose exact decimal value is whole keeps that whole number.
float whole_millimetres(real millimetres) { return stored(decimal_integer_part(millimetres)); }

// The support that holds span `span` as a cantilever (its end that is not
// free), or 0 when the span has no free end.
int cantilever_root(const beam_model& model, int span) {
  const int n = valid_span_count(model);
  if (n == 0) return 0;
  if (span == 1 && model.beam_support_start == support_free_end) return 2;
  if (span == n && model.beam_support_end == support_free_end) return n;
  return 0;
}

// What the estimate is formed from: the span, its moment (kNm,
// characteristic), the tension steel (cm2) and, for a cantilever, the
// support that holds it (else 0).
struct estimate_basis {
  int span = 0;
  float printed_span = 0;
  real moment = 0;
  real steel = 0;
  int root = 0;
};

// The governing span with its span moment and bottom steel. A cantilever
// (the only span of a beam with a free end, whatever its span steel, or a
// governing end span over a free end) has no span moment to speak of: it
// takes the moment and the top steel at the support that holds it, and its
// deflection comes from its loads.
estimate_basis basis_of_estimate(const beam_program& program) {
  const beam_model& model = program.model;
  const beam_values& beam = program.beam;
  estimate_basis basis;
  basis.span = valid_span_count(model) == 1 && cantilever_root(model, 1) != 0
                   ? 1
                   : static_cast<int>(beam.span_gov_index);
  const int root = cantilever_root(model, basis.span);
  if (root == 0) {
    basis.printed_span = beam.span_gov_index;
    basis.moment = beam.m_span_gov;
    basis.steel = beam.as_span_gov;
    return basis;
  }
  const beam_result& result = program.result;
  basis.printed_span = static_cast<float>(basis.span);
  basis.moment = std::max(std::fabs(result.sup_m_max[root]), std::fabs(result.sup_m_min[root]));
  basis.steel = beam.as_support[root];
  basis.root = root;
  return basis;
}

// State-I deflection in m: a cantilever's from its loads, a span's from its
// moment. The cracked states of both follow from the moment and the steel.
real state1_deflection(const beam_program& program, const estimate_basis& basis) {
  const beam_model& model = program.model;
  const int i = basis.span;
  const real e = program.working.e_modulus;
  if (basis.root != 0) {
    return cantilever_state1_deflection(model, i, basis.root == i, basis.moment, e);
  }
  if (std::fabs(basis.moment) < least_span_moment) return 0;
  const real l = model.span_l[i];
  return uniform_load_deflection * basis.moment * (l * l) / (e * model.span_iy[i]);
}

}  // namespace

std::vector<int> cantilever_spans_to_check(const beam_model& model) {
  const int n = valid_span_count(model);
  std::vector<int> spans;
  if (n < 2) return spans;
  if (cantilever_root(model, 1) != 0) spans.push_back(1);
  if (cantilever_root(model, n) != 0) spans.push_back(n);
  return spans;
}

deflection_estimate estimate_deflection(const beam_program& program) {
  const estimate_basis basis = basis_of_estimate(program);
  const int i = basis.span;
  const beam_model& model = program.model;
  const real l = model.span_l[i];
  const real moment = basis.moment;
  const real e = program.working.e_modulus;
  const real b = static_cast<real>(model.span_b[i]) * 100;  // cm
  const real h = static_cast<real>(model.span_h[i]) * 100;  // cm

  const bool no_moment = std::fabs(moment) < least_span_moment;

  deflection_estimate d;
  d.span = basis.printed_span;
  const real f = state1_deflection(program, basis);  // m
  d.deflection_state1_cm = stored(100 * f);
  d.deflection_state1 = whole_millimetres(1000 * f);
  d.support_rotation = stored(std::tan(static_cast<real>(d.deflection_state1) / 1000 / (l / 2)));
  d.modular_ratio = stored(steel_modulus / (e / 1000000));
  d.deflection_rho = stored(basis.steel * steel_raise / (b * (h - cover_to_steel)));
  // Without a moment the cracked states have no load part: only shrinkage.
  d.state2_base = no_moment ? 0
                            : stored(static_cast<real>(d.deflection_state1_cm) /
                                     (static_cast<real>(d.modular_ratio) * d.deflection_rho));
  d.deflection_state2_max = whole_millimetres(10 * (state2_max_share * d.state2_base));
  const real span_cm = 100 * l;
  const real end_cm = state2_end_share * d.state2_base + shrinkage_factor * (span_cm * span_cm) / h;
  d.deflection_state2_end = whole_millimetres(10 * end_state_share * end_cm);
  d.camber_recommended =
      whole_millimetres((3 * static_cast<real>(d.deflection_state1) +
                         2 * static_cast<real>(d.deflection_state2_max) + d.deflection_state2_end) /
                        6 * camber_surcharge);
  d.rotation_divisor = 1;
  if (d.deflection_state1 > camber_from_state1 && d.camber_recommended > camber_at_least) {
    d.rotation_divisor = 2;
  }
  return d;
}

void write_deflection_block(const beam_program& program) {
  const deflection_estimate d = estimate_deflection(program);
  report_line(program.texts.ruler_66);
  report_text("DURCHBIEGUNG Feld");
  report_number(d.span);
  report_text("Zustand: I max.II End.II =");
  report_number(d.deflection_state1);
  report_text(" /");
  report_number(d.deflection_state2_max);
  report_text(" /");
  report_number(d.deflection_state2_end);
  report_line("mm");
  if (d.rotation_divisor == 2) {
    report_text("Empfohlen UEBERHOEHUNG =");
    report_number(d.camber_recommended);
    report_text("mm -> ");
  }
  const float rotation = stored(static_cast<real>(d.support_rotation) / d.rotation_divisor);
  report_line(using_text("Auflager Verdrehung =##.###", rotation) + "rad");
  for (const int k : cantilever_spans_to_check(program.model)) {
    report_line("Kragarm Feld " + std::to_string(k) + ": Durchbiegung gesondert nachweisen");
  }
  report_line(program.texts.ruler_66);
  report_line();
}

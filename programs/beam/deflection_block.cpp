#include "deflection_block.h"

#include <cmath>

#include "arithmetic.h"
#include "beam_arithmetic.h"
#include "number_text.h"
#include "report_lines.h"

namespace {

// Deflection of a simply supported span under a uniform load from its
// moment: f = 5/48 M L^2 / (E I).
constexpr double uniform_load_deflection = 0.10416666666666667;
constexpr double steel_modulus = 210;  // GN/m2, over the concrete modulus in GN/m2
constexpr double steel_raise = 1.25;   // on the required span steel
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

}  // namespace

deflection_estimate estimate_deflection(const beam_program& program) {
  const int i = static_cast<int>(program.beam.span_gov_index);
  const beam_model& model = program.model;
  const real l = model.span_l[i];
  const real moment = program.beam.m_span_gov;
  const real e = program.working.e_modulus;
  const real b = static_cast<real>(model.span_b[i]) * 100;  // cm
  const real h = static_cast<real>(model.span_h[i]) * 100;  // cm

  const bool no_moment = std::fabs(moment) < least_span_moment;

  deflection_estimate d;
  const real f =
      no_moment ? 0 : uniform_load_deflection * moment * (l * l) / (e * model.span_iy[i]);  // m
  d.deflection_state1_cm = stored(100 * f);
  d.deflection_state1 = whole_millimetres(1000 * f);
  d.support_rotation = stored(std::tan(static_cast<real>(d.deflection_state1) / 1000 / (l / 2)));
  d.modular_ratio = stored(steel_modulus / (e / 1000000));
  d.deflection_rho = stored(static_cast<real>(program.beam.as_span_gov) * steel_raise /
                            (b * (h - cover_to_steel)));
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
  report_number(program.beam.span_gov_index);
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
  report_line(program.texts.ruler_66);
  report_line();
}

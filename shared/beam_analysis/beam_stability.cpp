#include "beam_stability.h"

#include <cmath>

namespace {

bool positive_and_finite(float value) { return value > 0 && std::isfinite(value); }

bool restrains_deflection(float code) { return code == support_hinged || code == support_fixed; }

}  // namespace

int valid_span_count(const beam_model& model) {
  const float n = model.beam_spans;
  if (!(n >= 1 && n <= max_beam_spans) || n != std::floor(n)) return 0;
  return static_cast<int>(n);
}

beam_stability check_beam_stability(const beam_model& model, int spans) {
  for (int i = 1; i <= spans; ++i) {
    if (!positive_and_finite(model.span_l[i])) {
      return {beam_instability::span_length_not_positive, i};
    }
    if (!positive_and_finite(model.span_iy[i]))
      return {beam_instability::stiffness_not_positive, i};
  }
  // A chain of elastic spans has two rigid-body motions, a translation and a
  // rotation: two restrained deflections, or one fixed end (deflection and
  // rotation at one node), hold both.
  int deflections = spans - 1;  // inner supports
  if (restrains_deflection(model.beam_support_start)) ++deflections;
  if (restrains_deflection(model.beam_support_end)) ++deflections;
  const bool fixed_end =
      model.beam_support_start == support_fixed || model.beam_support_end == support_fixed;
  if (deflections < 2 && !fixed_end) return {beam_instability::mechanism, 0};
  return {};
}

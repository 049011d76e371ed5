/*
 * Tests top flanges against span depth through one shared decimal comparison, for a single span as
 * entered or for all spans at a scaled depth.
 */
#include "flange_depth.h"

#include "arithmetic.h"
#include "beam_stability.h"

namespace {

bool depth_reached(float h_og, float entered_depth, double depth_factor) {
  // Equality counts as reached: a 0.45 flange meets 0.50 times 0.9.
  return !(compare_written_decimals(h_og, entered_depth, depth_factor) < 0);
}

bool flange_at(float b_og, float h_og, float entered_depth, double depth_factor) {
  // Zero width means no flange here, whatever depth is entered; flange_reaches_depth skips this
  // test.
  return b_og > 0 && depth_reached(h_og, entered_depth, depth_factor);
}

}  // namespace

bool flange_reaches_depth(const beam_model& model, int i) {
  return depth_reached(model.span_h_og[i], model.span_h[i], 1);
}

std::vector<int> spans_with_flange_at_depth(const beam_model& model,
                                            const span_array& entered_depths, double depth_factor) {
  std::vector<int> spans;
  const int n = valid_span_count(model);
  for (int i = 1; i <= n; ++i) {
    // The factor scales entered_depths, not model.span_h.
    if (flange_at(model.span_b_og[i], model.span_h_og[i], entered_depths[i], depth_factor)) {
      spans.push_back(i);
    }
  }
  return spans;
}

#include "flange_depth.h"

#include "beam_stability.h"

bool flange_reaches_depth(const beam_model& model, int i) {
  return model.span_b_og[i] > 0 && !(model.span_h_og[i] < model.span_h[i]);
}

std::vector<int> spans_with_flange_at_depth(const beam_model& model) {
  std::vector<int> spans;
  const int n = valid_span_count(model);
  for (int i = 1; i <= n; ++i) {
    if (flange_reaches_depth(model, i)) spans.push_back(i);
  }
  return spans;
}

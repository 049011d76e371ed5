// Time of one full analysis of the largest beam: ten spans with line and
// point loads, matrix inversion, all 20 load cases and the envelopes.
// Target: under 50 microseconds in a Release build.
#include <benchmark/benchmark.h>

#include "beam_model.h"
#include "beam_model_preparation.h"
#include "beam_result.h"
#include "continuous_beam_analysis.h"

namespace {

beam_model ten_span_beam() {
  beam_model model;
  beam_result unused;
  reset_beam_model(model, unused);
  model.beam_spans = 10;
  model.beam_support_start = support_fixed;
  model.beam_support_end = support_hinged;
  model.trans_a = 5;
  model.trans_f = 1.25;
  model.trans_g1 = 5;
  model.trans_g2 = 1.5;
  model.trans_q1 = 2;
  model.trans_q2 = 1;
  for (int i = 1; i <= max_beam_spans; ++i) {
    model.span_l[i] = static_cast<float>(4 + i % 4);
    model.span_b[i] = static_cast<float>(0.3);
    model.span_h[i] = static_cast<float>(0.5 + 0.05 * (i % 3));
    model.span_g_point[i] = static_cast<float>(20 + 5 * i);
    model.span_q_point[i] = static_cast<float>(10 + 3 * i);
    model.span_x_point[i] = model.span_l[i] / 3;
  }
  prepare_beam_model(model);
  return model;
}

void analyse_ten_spans(benchmark::State& state) {
  const beam_model model = ten_span_beam();
  beam_result result;
  for (auto _ : state) {
    analyse_continuous_beam(model, result);
    benchmark::DoNotOptimize(result);
    benchmark::ClobberMemory();
  }
  if (result.system_unstable || result.beam_cases != 20) state.SkipWithError("beam not analysed");
}
BENCHMARK(analyse_ten_spans)->Unit(benchmark::kMicrosecond);

}  // namespace

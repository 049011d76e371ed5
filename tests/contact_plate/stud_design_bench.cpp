// Time of one pass's stud design (Google Benchmark, not a timed test): the
// sample's two cycles, and the hopeless designs that run to a bound.
#include <benchmark/benchmark.h>

#include "stud_design_cycle.h"
#include "stud_design_support.h"

namespace {

void run_design(benchmark::State& state, const contact_plate_values& input) {
  for (auto _ : state) {
    contact_plate_values plate = input;
    design_stud_group(plate);
    benchmark::DoNotOptimize(plate.stud_proof_code);
  }
}

// The sample input: 14 mm fails, 16 mm holds.
void sample_pass_design(benchmark::State& state) {
  run_design(state, pass_values({300, 500, 5, 10, 5, 0, 50, 200, 150, 14, 2, 2, 200, 0, "g", 1}));
}

// No shear capacity (betaR 0): 100 plate enlargements of an entered 28 mm stud.
void design_to_the_plate_enlargement_bound(benchmark::State& state) {
  contact_plate_values plate =
      pass_values({400, 500, 27, 10, 0, 0, 0, 300, 300, 28, 2, 2, 425, 0, "w", 1});
  plate.proof_beta_r = 0;
  run_design(state, plate);
}

// No shear capacity on a plate 1,000,000 mm high: 10,000 proofs.
void design_to_the_proof_bound(benchmark::State& state) {
  contact_plate_values plate =
      pass_values({300, 2000, 1, 10, 0, 0, 0, 1000000, 230, 12, 2, 2, 300, 0, "g", 1});
  plate.proof_beta_r = 0;
  run_design(state, plate);
}

}  // namespace

BENCHMARK(sample_pass_design);
BENCHMARK(design_to_the_plate_enlargement_bound);
BENCHMARK(design_to_the_proof_bound)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();

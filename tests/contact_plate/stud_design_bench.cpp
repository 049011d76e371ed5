// Time of one pass's stud design (Google Benchmark, not a timed test): the
// sample's two cycles, and the hopeless designs that run to a bound.
#include <benchmark/benchmark.h>

#include "stud_design_cycle.h"

namespace {

// C 30/37 of DIN 1045-1; section, loads, plate and studs as given.
contact_plate_values pass_values(float section_width, float section_depth, float moment,
                                 float shear, float horizontal, float distance, float height,
                                 float width, float diameter, float length, const char* end,
                                 float beta_r) {
  contact_plate_values plate;
  plate.concrete_class = 30;
  plate.proof_beta_r = beta_r;
  plate.section_width = section_width;
  plate.section_depth = section_depth;
  plate.load_moment = moment;
  plate.load_shear = shear;
  plate.load_horizontal = horizontal;
  plate.load_distance = distance;
  plate.plate_height = height;
  plate.plate_width = width;
  plate.stud_diameter = diameter;
  plate.studs_per_row = 2;
  plate.stud_rows = 2;
  plate.stud_length = length;
  plate.stud_end_type = end;
  plate.auto_input = 1;
  return plate;
}

void run_design(benchmark::State& state, const contact_plate_values& input) {
  for (auto _ : state) {
    contact_plate_values plate = input;
    design_stud_group(plate);
    benchmark::DoNotOptimize(plate.stud_proof_code);
  }
}

// The sample input: 14 mm fails, 16 mm holds.
void sample_pass_design(benchmark::State& state) {
  run_design(state, pass_values(300, 500, 5, 10, 5, 50, 200, 150, 14, 200, "g", 38));
}

// No shear capacity (betaR 0): 100 plate enlargements of an entered 28 mm stud.
void design_to_the_plate_enlargement_bound(benchmark::State& state) {
  run_design(state, pass_values(400, 500, 27, 10, 0, 0, 300, 300, 28, 425, "w", 0));
}

// No shear capacity on a plate 1,000,000 mm high: 10,000 proofs.
void design_to_the_proof_bound(benchmark::State& state) {
  run_design(state, pass_values(300, 2000, 1, 10, 0, 0, 1000000, 230, 12, 300, "g", 0));
}

}  // namespace

BENCHMARK(sample_pass_design);
BENCHMARK(design_to_the_plate_enlargement_bound);
BENCHMARK(design_to_the_proof_bound)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();

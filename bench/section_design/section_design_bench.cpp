// One bending and one shear design of a beam section (no listing output).
#include <benchmark/benchmark.h>

#include "section_design.h"

namespace {

void bending_and_shear_design(benchmark::State& state) {
  working_material_set materials;  // B 25 with BSt 500
  materials.beta_r = 17.5;
  materials.beta_s = 500;
  materials.tau_012 = static_cast<float>(0.75);
  materials.tau_02 = static_cast<float>(1.8);
  materials.tau_03 = 3;
  materials.tau_011a = static_cast<float>(0.35);
  materials.tau_011b = static_cast<float>(0.5);
  materials.tau_02_slab = static_cast<float>(1.8);
  section_design_data section;  // beam 30 / 60 cm
  section.sec_bu = 30;
  section.sec_d = 60;
  section.sec_ac = static_cast<float>(0.18);
  float moment = 80;  // kNm, below M1 = 89.4 kNm: regime 1, the searched compression zone (slowest)
  for (auto _ : state) {
    section.m_design = moment;
    section.q_design = 150;
    compute_bending_reinforcement(section, materials);
    compute_shear_reinforcement(section, materials);
    benchmark::DoNotOptimize(section.as2_required);
    benchmark::DoNotOptimize(section.e_stirrup);
    benchmark::DoNotOptimize(moment);
  }
}
BENCHMARK(bending_and_shear_design);

}  // namespace

BENCHMARK_MAIN();

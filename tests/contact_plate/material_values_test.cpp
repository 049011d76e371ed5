// The material values of the run: the concrete values of the active
// standard, the allowable concrete stress and the steel stresses by key.
#include "material_values.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// A selection with distinct values in both standards' slots.
material_selection selection(float norm_code, float steel_key = 235) {
  material_selection m;
  m.norm_code = norm_code;
  m.concrete_class_b = 25;
  m.beta_r = 17.5f;  // B25, DIN 1045 Tab. 12
  m.rebar_key_b = 420;
  m.concrete_class_c = 30;
  m.beta_r_c = 30;
  m.f_yk = 500;
  m.tau_012_c = 0.6f;
  m.steel_key = steel_key;
  return m;
}

TEST(set_material_values, each_standard_takes_its_own_concrete_and_steel) {
  struct norm_case {
    float norm_code;
    float concrete_class;
    float rebar_strength;
    float beta_r;                 // MN/m2
    float concrete_stress_allow;  // kN/cm2, betaR / 2.1 / 10
  };
  const std::vector<norm_case> cases = {
      // 17.5 / 2.1 = 8.3333..., / 10 = 0.83333 kN/cm2.
      {norm_din_1045_88, 25, 420, 17.5f, 0.8333333f},
      // 30 / 2.1 = 14.285714..., / 10 = 1.4285714 kN/cm2.
      {norm_din_1045_1, 30, 500, 30, 1.4285714f},
  };
  for (const norm_case& c : cases) {
    SCOPED_TRACE(c.norm_code);
    contact_plate_program program;
    program.materials = selection(c.norm_code);
    set_material_values(program);
    const contact_plate_values& plate = program.plate;
    EXPECT_EQ(plate.concrete_class, c.concrete_class);
    EXPECT_EQ(plate.rebar_strength, c.rebar_strength);
    EXPECT_EQ(plate.proof_beta_r, c.beta_r);
    EXPECT_EQ(program.working.beta_r, c.beta_r);  // under 112 the DIN 1045-1 value
    EXPECT_FLOAT_EQ(plate.concrete_stress_allow, c.concrete_stress_allow);
    // Stored once from the extended quotient.
    EXPECT_EQ(plate.concrete_stress_allow,
              static_cast<float>(static_cast<long double>(c.beta_r) / 2.1 / 10));
  }
  contact_plate_program program;
  program.materials = selection(norm_din_1045_1);
  set_material_values(program);
  EXPECT_NEAR(program.plate.concrete_stress_allow, 1.4286, 0.00005);
  EXPECT_EQ(program.working.tau_012, 0.6f);
}

TEST(set_material_values, plate_and_weld_stresses_by_steel_key) {
  struct steel_case {
    float steel_key;
    float plate_stress_allow;  // kN/cm2
    float weld_stress_allow;   // kN/cm2
  };
  // S 235: 16 and 13.5; S 355 and a key between (which the material file
  // names "S 355"): 24 and 17. Never left at 0, which the thickness would
  // divide by.
  for (const steel_case c : {steel_case{235, 16, 13.5f}, steel_case{300, 24, 17},
                             steel_case{236, 24, 17}, steel_case{355, 24, 17}}) {
    SCOPED_TRACE(c.steel_key);
    for (const float norm : {norm_din_1045_88, norm_din_1045_1}) {
      contact_plate_program program;
      program.materials = selection(norm, c.steel_key);
      set_material_values(program);
      EXPECT_EQ(program.plate.plate_stress_allow, c.plate_stress_allow);
      EXPECT_EQ(program.plate.weld_stress_allow, c.weld_stress_allow);
    }
  }
}

}  // namespace

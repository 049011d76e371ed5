// The stud proofs: bond stress by class, the edge factor, Zul T and Zul Z
// against hand values, the strict comparisons and the proof code.
#include "stud_proofs.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// A stud far from the side face (factor 1), straight end.
contact_plate_values stud(float beta_r, float diameter, float projection, float length) {
  contact_plate_values plate;
  plate.proof_beta_r = beta_r;
  plate.stud_diameter = diameter;
  plate.stud_projection = projection;
  plate.stud_length = length;
  plate.stud_to_section_edge = 1000;
  plate.stud_end_factor = 1.0;
  return plate;
}

TEST(bond_stress_of_class, three_separate_tests) {
  const std::pair<float, float> cases[] = {{34, 0.9f},  {35, 1.1f}, {44.9f, 1.1f},
                                           {45, 1.3f},  {50, 1.3f}, {55, 1.5f},
                                           {100, 1.5f}, {30, 0.9f}, {-1, 0.9f}};
  for (const auto& [concrete_class, stress] : cases) {
    EXPECT_EQ(bond_stress_of_class(concrete_class), stress) << concrete_class;
  }
}

TEST(prove_studs, allowable_shear_with_its_edge_factor) {
  struct shear_case {
    float beta_r, diameter, projection, to_section_edge;
    float factor, allowable, tolerance;
  };
  const shear_case cases[] = {
      // 35 / 3 x 16^2.1 / 333 = 11.667 x 337.794 / 333 = 11.83
      {35, 16, 0, 96, 1, 11.83f, 0.005f},   // 96 / 6 / 16 = 1
      {35, 16, 0, 200, 1, 11.83f, 0.005f},  // 2.08 is cut to 1
      // 48 / 6 / 12 = 0.6667; 25 / 3 x 12^2.1 / (10 x 12.2 + 333) x 0.4444
      // = 8.3333 x 184.58 / 455 x 0.4444 = 1.503
      {25, 12, 10, 48, 0.6667f, 1.503f, 0.0005f},
      // A stud axis outside the section: no credit, factor 0.
      {25, 12, 10, -30, 0, 0, 0},
  };
  for (const shear_case& c : cases) {
    SCOPED_TRACE(c.to_section_edge);
    contact_plate_values plate = stud(c.beta_r, c.diameter, c.projection, 300);
    plate.stud_to_section_edge = c.to_section_edge;
    prove_studs(plate);
    EXPECT_NEAR(plate.edge_distance_factor, c.factor, 0.00005);
    EXPECT_NEAR(plate.allowable_stud_shear, c.allowable, c.tolerance);
  }
}

TEST(prove_studs, allowable_pull_out_with_the_bonded_length) {
  struct tension_case {
    float concrete_class, end_factor, diameter, length;
    float bonded_length, allowable, tolerance;
  };
  const tension_case cases[] = {
      // 1.1 / 1.0 x 3.1416 x 16 x 200 / 1000 = 11.06 (200 > 192: whole length)
      {35, 1.0, 16, 200, 200, 11.06f, 0.005f},
      // 0.9 / 0.7 x 3.1416 x 12 x 150 / 1000 = 7.271 (150 > 144)
      {25, 0.7f, 12, 150, 150, 7.271f, 0.0005f},
      // exactly 12 d: 120 - 20 = 100; 0.9 x 3.1416 x 10 x 100 / 1000 = 2.827
      {25, 1.0, 10, 120, 100, 2.827f, 0.0005f},
      {25, 1.0, 10, 121, 121, 3.421f, 0.0005f},  // 0.9 x 3.1416 x 1210 / 1000
  };
  for (const tension_case& c : cases) {
    SCOPED_TRACE(c.length);
    contact_plate_values plate = stud(25, c.diameter, 0, c.length);
    plate.concrete_class = c.concrete_class;
    plate.stud_end_factor = c.end_factor;
    prove_studs(plate);
    EXPECT_EQ(plate.effective_bond_length, c.bonded_length);
    EXPECT_NEAR(plate.allowable_stud_tension, c.allowable, c.tolerance);
  }
}

TEST(prove_studs, a_proof_holds_only_when_strictly_greater) {
  contact_plate_values plate = stud(35, 16, 0, 200);
  plate.concrete_class = 35;
  prove_studs(plate);
  const float zul_t = plate.allowable_stud_shear;
  const float zul_z = plate.allowable_stud_tension;
  struct force_case {
    float shear, tension, code;
  };
  const force_case cases[] = {
      {0, 0, 0},
      {zul_t, 0, 111},                      // equal shear fails
      {std::nextafter(zul_t, 0.0f), 0, 0},  // just below holds
      {0, zul_z, 112},                      // equal tension fails
      {zul_t, zul_z, 112},                  // both: 112
      {0, std::nextafter(zul_z, 0.0f), 0},
  };
  for (const force_case& c : cases) {
    plate.stud_shear_force = c.shear;
    plate.stud_tension_force = c.tension;
    plate.stud_proof_code = 111;  // cleared at the start
    prove_studs(plate);
    EXPECT_EQ(plate.stud_proof_code, c.code) << c.shear << " " << c.tension;
  }
}

}  // namespace

// The five wall cases: governing moment, laying length and shear force.
#include "wall_cases.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

// One worked wall: the inputs in the units the slab fields take, then the results expected from
// compute_wall_case. The rows below fill it by position, so a new field belongs at the end or
// every row has to change.
struct wall_case_example {
  float wall_type;
  float thickness_cm;
  float wall_load;  // kN/m
  float pressure;   // kN/m2
  float length_m;   // elastic length
  float overhang_m;
  double moment;         // kNm/m
  double laying_length;  // m
  double shear;          // kN/m
  // The hand calculation, printed with a failed check so that the term that went wrong can be
  // found.
  const char* working;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of the
// struct; without it a failed case is shown as raw bytes.
void PrintTo(const wall_case_example& c, std::ostream* os) {
  *os << "type " << c.wall_type << ", Vk " << c.wall_load;
}

class wall_case_examples : public ::testing::TestWithParam<wall_case_example> {};

TEST_P(wall_case_examples, give_moment_laying_length_and_shear) {
  const wall_case_example& c = GetParam();
  ground_slab_values slab;
  slab.wall_type = c.wall_type;
  slab.slab_thickness = c.thickness_cm;
  slab.wall_load = c.wall_load;
  slab.allowable_pressure = c.pressure;
  slab.elastic_length = c.length_m;
  slab.overhang = c.overhang_m;
  // Starts at 0, which no row expects, so a wall case that leaves the shear unwritten fails.
  float q_design = 0;
  compute_wall_case(slab, q_design);
  EXPECT_NEAR(slab.wall_moment, c.moment, 0.0001) << c.working;
  EXPECT_NEAR(slab.laying_length, c.laying_length, 0.000001) << c.working;
  // Above 128 neighbouring float values lie more than 0.00001 apart, so 135, 255 and 340 must be
  // met exactly; 85 still allows one float step.
  EXPECT_NEAR(q_design, c.shear, 0.00001) << c.working;
}

// In the workings lc is in cm and lv in m. The rows of a type let different terms of the maximum
// govern: for type 1, 300 kN/m on 100 kN/m2 needs 150 cm and gives lv = 3.00, while 100 kN/m on
// 200 kN/m2 needs only 25 cm, so the 115 cm minimum gives 2.30.
INSTANTIATE_TEST_SUITE_P(
    cases, wall_case_examples,
    ::testing::Values(
        wall_case_example{1, 20, 300, 100, 1.0F, 0, 69, 3.00, 135,
                          "type 1: M = |0.26*300*1 - 0.24*300/8| = 78 - 9; lc = max(92, "
                          "100*300/200 = 150, 115) = 150 cm, lv = 2*150/100; Q = 0.45*300"},
        wall_case_example{1, 20, 100, 200, 1.0F, 0, 23, 2.30, 45,
                          "type 1, small load: M = 26 - 3; lc = max(92, 25, 115) = 115, lv = 2.30"},
        wall_case_example{2, 20, 50, 200, 1.0F, 0, 22.321428, 1.15, 42.5,
                          "type 2: M = 50*0.5*1/(1 + 0.24/2) = 25/1.12; lc = max(92, "
                          "100*50/200 - 12 = 13, 115) = 115 cm"},
        wall_case_example{2, 40, 300, 150, 1.5F, 0, 208.33333, 1.88, 255,
                          "type 2: M = 300*0.75/(1 + 0.08) ; lc = max(112, 200 - 12 = 188, 115)"},
        wall_case_example{3, 20, 100, 200, 1.5F, 0, 48, 2.30, 85,
                          "type 3, L = 1.5: M = 0.32*100*1.5; lv = max(1.20, 2.30)"},
        wall_case_example{3, 20, 100, 200, 3.0F, 0, 96, 2.40, 85,
                          "type 3, L = 3.0: M = 0.32*100*3; lv = max(2.40, 2.30)"},
        // Type 4 takes the shear of the other outer walls with fixity, 0.85
        // Vk, whatever the overhang (it was 0.65 Vk, a quarter less for a 1 cm
        // overhang than without one).
        wall_case_example{4, 20, 100, 200, 2.0F, 0.5F, 80, 1.42, 85,
                          "type 4: M = max(100*0.5*2/1.25 = 80, 0.3*100*0.5 = 15, 0.75*100 = "
                          "75); lc = max(20 + 72 + 50 = 142, 50, 115); Q = 0.85*100"},
        wall_case_example{4, 20, 100, 200, 2.0F, 0.01F, 99.502488, 1.15, 85,
                          "type 4, 1 cm overhang: M = max(100/1.005 = 99.50, 0.3, 0.995*100 = "
                          "99.5); lc = max(93, 50, 115) = 115; Q = 0.85*100 as type 2"},
        wall_case_example{4, 20, 400, 200, 1.2F, 0.3F, 192, 2.00, 340,
                          "type 4: M = max(400*0.6/1.25 = 192, 36, 0.75*240 = 180); lc = "
                          "max(122, 100*400/200 = 200, 115); Q = 0.85*400"},
        wall_case_example{5, 20, 20, 200, 2.0F, 0.1F, 11.84, 1.70, 13,
                          "type 5: M = max(0.925*0.32*20*2 = 11.84, 0.6, 3.2); lc = max(102, "
                          "10, 115) = 115, lv = max(1.15, 0.85*2.0 = 1.70); Q = 0.65*20 stays"},
        wall_case_example{5, 20, 100, 200, 2.0F, 1.01F, 30.3, 1.93, 65,
                          "type 5, clamped overhang: M = max(0.2425*0.32*200 = 15.52, "
                          "0.3*100*1.01 = 30.3, 0.08*100*2 = 16); lc = 20 + 72 + 101 = 193"}));

TEST(wall_cases, overhang_moment) {
  // |0.3 Vk u|: 0.3 x 150 x 0.70 = 31.5 kNm/m; 0 without an overhang.
  ground_slab_values slab;
  slab.wall_load = 150;
  slab.overhang = 0.7F;
  EXPECT_NEAR(static_cast<double>(overhang_moment(slab)), 31.5, 0.00001);
  slab.overhang = 0;
  EXPECT_EQ(overhang_moment(slab), 0);
}

// The results are preset to three different non-zero values, so clearing, overwriting or swapping
// them would show.
TEST(wall_cases, a_type_outside_one_to_five_leaves_the_values) {
  ground_slab_values slab;
  slab.wall_type = 6;
  slab.wall_load = 100;
  slab.elastic_length = 1;
  slab.wall_moment = 7;
  slab.laying_length = 8;
  float q_design = 9;
  compute_wall_case(slab, q_design);
  EXPECT_EQ(slab.wall_moment, 7);
  EXPECT_EQ(slab.laying_length, 8);
  EXPECT_EQ(q_design, 9);
  // A value between two types must match neither: rounding or truncating it to a whole number
  // would wrongly find a case.
  EXPECT_EQ(find_wall_case(2.5F), nullptr);
  EXPECT_EQ(find_wall_case(0), nullptr);
}

// The wall load is not set here, so the test also relies on its default being 0.
TEST(wall_cases, no_wall_load_gives_no_moment_and_no_shear) {
  ground_slab_values slab;
  slab.wall_type = 2;
  slab.slab_thickness = 20;
  slab.allowable_pressure = 200;
  slab.elastic_length = 1.2F;
  // Preset to 5 because the zero shear has to be written, unlike for an unknown type, where the
  // old value stays.
  float q_design = 5;
  compute_wall_case(slab, q_design);
  EXPECT_EQ(slab.wall_moment, 0);
  EXPECT_EQ(q_design, 0);
  // Without load the pressure term is 0 - 12 = -12 cm and the geometric one 20 + 72 = 92 cm, so
  // neither governs.
  EXPECT_FLOAT_EQ(slab.laying_length, 1.15F);  // the 115 cm minimum
}

}  // namespace

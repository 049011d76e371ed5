// Elastic length of the bedded slab and the overhang clamp.
#include "elastic_length.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

ground_slab_values slab_of(float thickness_cm, float subgrade_kn_m3) {
  ground_slab_values slab;
  slab.slab_thickness = thickness_cm;
  slab.subgrade_modulus = static_cast<float>(subgrade_kn_m3 / 1000000.0);
  return slab;
}

TEST(elastic_length, twenty_cm_slab_on_medium_soil) {
  // d = 20 cm, E = 3.0e7 kN/m2, ks = 50 000 kN/m3 = 0.05 kN/cm3:
  // L = (3000 * 8000 / 0.15)^(1/4) = (1.6e8)^(1/4) = 112.468 cm -> 1.12468 m.
  ground_slab_values slab = slab_of(20, 50000);
  compute_elastic_length(slab, 3.0e7F);
  EXPECT_NEAR(slab.elastic_length, 1.12468, 0.00001);
}

TEST(elastic_length, stiff_soil_gives_the_minimum_of_one_metre) {
  // ks = 200 000 kN/m3: (3000 * 8000 / 0.6)^(1/4) = (4e7)^(1/4) = 79.5 cm,
  // below 100 cm, so L = 1.00 m exactly.
  ground_slab_values slab = slab_of(20, 200000);
  compute_elastic_length(slab, 3.0e7F);
  EXPECT_EQ(slab.elastic_length, 1.0F);
}

TEST(elastic_length, grows_with_the_power_three_quarters_of_the_thickness) {
  // d = 40 cm: (3000 * 64 000 / 0.15)^(1/4) = (1.28e9)^(1/4) = 189.15 cm.
  ground_slab_values slab = slab_of(40, 50000);
  compute_elastic_length(slab, 3.0e7F);
  EXPECT_NEAR(slab.elastic_length, 1.8915, 0.0001);
}

struct clamp_case {
  float overhang_m;
  float elastic_length_m;
  float expected_m;
  bool marked;  // the listing marks an overhang other than entered
  const char* why;
};

void PrintTo(const clamp_case& c, std::ostream* os) { *os << c.why; }

class overhang_clamp : public ::testing::TestWithParam<clamp_case> {};

TEST_P(overhang_clamp, cuts_to_half_the_elastic_length_plus_one_cm) {
  ground_slab_values slab;
  slab.entered_overhang = GetParam().overhang_m;
  slab.overhang = 0.05F;           // what an earlier pass left
  slab.overhang_corrected = true;  // and its mark
  slab.elastic_length = GetParam().elastic_length_m;
  clamp_overhang(slab);
  EXPECT_FLOAT_EQ(slab.overhang, GetParam().expected_m) << GetParam().why;
  EXPECT_EQ(slab.overhang_corrected, GetParam().marked) << GetParam().why;
}

INSTANTIATE_TEST_SUITE_P(
    cases, overhang_clamp,
    ::testing::Values(
        // 0.80 > 1.234 / 2 = 0.617: INT(61.7 + 1) / 100 = 0.62 m.
        clamp_case{0.80F, 1.234F, 0.62F, true, "beyond half the elastic length"},
        clamp_case{0.50F, 1.234F, 0.50F, false, "within half the elastic length"},
        // 0.5 is not greater than 1.0 / 2: unchanged.
        clamp_case{0.50F, 1.0F, 0.50F, false, "exactly half the elastic length"},
        // 0.51 > 0.5: INT(50 + 1) / 100 = 0.51 m, the clamp keeps it: no mark.
        clamp_case{0.51F, 1.0F, 0.51F, false, "one cm beyond half"},
        clamp_case{3.0F, 2.0F, 1.01F, true, "far beyond: INT(100 + 1) / 100"},
        // 0.67 > 1.33 / 2 = 0.665: INT(66.5 + 1) / 100 = 0.67 m, the typed
        // 67 cm: no mark; a typed 66.5 cm (0.665 > 0.66) becomes INT(66 + 1)
        // = 67 cm, marked.
        clamp_case{0.67F, 1.33F, 0.67F, false, "a typed 67 cm at the cut"},
        clamp_case{0.665F, 1.32F, 0.67F, true, "a typed 66.5 cm cut to whole cm"},
        clamp_case{0, 1.0F, 0, false, "no overhang"}));

TEST(overhang_clamp, every_pass_clamps_the_entered_overhang) {
  // A slab that grows from L = 1.234 m (u / L = 0.65) to L = 1.6 m keeps no
  // overhang of the thinner pass: 0.80 > 0.617 gives 0.62 m, then 0.80 is
  // not above 0.80 and stays whole (it used to stay 0.62 m).
  ground_slab_values slab;
  slab.overhang = 0.80F;
  slab.entered_overhang = 0.80F;
  slab.elastic_length = 1.234F;
  clamp_overhang(slab);
  EXPECT_FLOAT_EQ(slab.overhang, 0.62F);
  EXPECT_TRUE(slab.overhang_corrected);
  slab.elastic_length = 1.6F;
  clamp_overhang(slab);
  EXPECT_FLOAT_EQ(slab.overhang, 0.80F);
  EXPECT_FALSE(slab.overhang_corrected);  // the listing shows the entered value
  // And back: a shorter elastic length clamps it again, INT(50 + 1) / 100.
  slab.elastic_length = 1.0F;
  clamp_overhang(slab);
  EXPECT_FLOAT_EQ(slab.overhang, 0.51F);
  EXPECT_TRUE(slab.overhang_corrected);
}

}  // namespace

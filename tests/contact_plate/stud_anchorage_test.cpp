// The anchorage: required depths by class, the lengthening after a failed
// pull-out proof, the end decision and what follows from it.
#include "stud_anchorage.h"

#include <gtest/gtest.h>

namespace {

contact_plate_values stud(float diameter, float concrete_class, float section_depth, float length,
                          const char* end_type) {
  contact_plate_values plate;
  plate.stud_diameter = diameter;
  plate.concrete_class = concrete_class;
  plate.section_depth = section_depth;
  plate.stud_length = length;
  plate.stud_end_type = end_type;
  return plate;
}

TEST(anchor_studs, required_depths_by_class) {
  // d 12: k 40, 32, 27, 24; c 50 lies in the row from 45.
  const std::pair<float, float> cases[] = {{25, 480}, {34, 480}, {35, 384},  {45, 324},
                                           {50, 324}, {55, 288}, {100, 288}, {-5, 480}};
  for (const auto& [concrete_class, l1] : cases) {
    contact_plate_values plate = stud(12, concrete_class, 2000, 300, "g");
    anchor_studs(plate);
    EXPECT_EQ(plate.anchorage_depth_straight, l1) << concrete_class;
    EXPECT_EQ(plate.anchorage_depth_loop, l1 / 2);
    EXPECT_EQ(plate.bending_roller_diameter, 48);
  }
  const std::pair<float, float> rollers[] = {{16, 64}, {20, 140}, {25, 175}, {28, 196}};
  for (const auto& [diameter, roller] : rollers) {
    contact_plate_values plate = stud(diameter, 25, 2000, 300, "g");
    anchor_studs(plate);
    EXPECT_EQ(plate.bending_roller_diameter, roller) << diameter;
  }
}

TEST(anchor_studs, decides_the_end_case_sensitively) {
  struct end_case {
    const char* entered;
    float section_depth;
    const char* decided;
  };
  // d 12, c 25: L1 480 against the depth less 60.
  const end_case cases[] = {
      {"g", 400, "w"},  // 480 > 340
      {"g", 540, "g"},  // 480 is not greater than 480
      {"G", 400, "w"},  {"G", 540, "g"}, {"", 540, "g"},
      {"x", 400, "w"},  {"W", 540, "W"},  // stays as entered, angled
      {"w", 2000, "w"},
  };
  for (const end_case& c : cases) {
    SCOPED_TRACE(c.entered);
    contact_plate_values plate = stud(12, 25, c.section_depth, 300, c.entered);
    anchor_studs(plate);
    EXPECT_EQ(plate.stud_end_type, c.decided);
    EXPECT_EQ(plate.decided_end_type, c.decided);
    const bool angled = std::string(c.decided) != "g";
    EXPECT_EQ(plate.stud_end_factor, angled ? 0.7f : 1.0f);
    EXPECT_EQ(plate.stud_end_text, angled ? "abgewinkelt" : "gerade");
    EXPECT_EQ(plate.studs_per_row_step, angled ? 2 : 1);
  }
}

TEST(anchor_studs, lengthens_only_after_a_failed_pull_out_proof_with_automatic_on) {
  struct length_case {
    float concrete_class, section_depth, length, auto_code, proof_code, expected;
  };
  const length_case cases[] = {
      {25, 400, 300, 111, 112, 325},  // L1 480 not below 325: the depth less 75
      {35, 600, 300, 111, 112, 380},  // L1 384 < 525: rounded down to 380
      {25, 400, 330, 111, 112, 330},  // 330 is not below 325
      {35, 600, 383, 111, 112, 380},  // rounding down shortens the stud
      {35, 600, 384, 111, 112, 384},  // not below L1
      {35, 600, 300, 0, 112, 300},    // automatic off
      {35, 600, 300, 111, 111, 300},  // only the shear proof failed
      {35, 600, 300, 111, 0, 300},
      // The depth less 75 on the decimals: 300.2 - 75 is 225.2 exactly,
      // where the binary difference lies above the stored 225.2. A stud of
      // 225.2 reaches it and stays; a shorter one is cut to the stored 225.2.
      {25, 300.2f, 225.2f, 111, 112, 225.2f},
      {25, 300.2f, 200, 111, 112, 225.2f},
  };
  ASSERT_GT(static_cast<long double>(300.2f) - 75, 225.2f);
  for (const length_case& c : cases) {
    SCOPED_TRACE(c.length);
    contact_plate_values plate = stud(12, c.concrete_class, c.section_depth, c.length, "w");
    plate.auto_dimensioning_code = c.auto_code;
    plate.stud_proof_code = c.proof_code;
    anchor_studs(plate);
    EXPECT_EQ(plate.stud_length, c.expected);
  }
}

TEST(anchor_studs, length_at_least_5_d_and_projection_positive) {
  const std::pair<float, float> lengths[] = {{40, 60}, {-200, 200}, {-40, 60}, {60, 60}};
  for (const auto& [length, expected] : lengths) {
    contact_plate_values plate = stud(12, 25, 2000, length, "g");
    plate.stud_projection = -30;
    anchor_studs(plate);
    EXPECT_EQ(plate.stud_length, expected) << length;
    EXPECT_EQ(plate.stud_projection, 30);
  }
}

}  // namespace

// The fillet weld around each stud and the weight of the plate with its
// studs, against the worked example of a 200 mm plate with four 16 mm studs.
#include "fillet_weld.h"

#include <gtest/gtest.h>

#include "plate_weight.h"

namespace {

// 4 studs of 16 mm, t 15 mm, plate 200 mm high, edge distance 32 mm,
// M 10 kNm, N 20 kN, Q 30 kN, S 235 welds (13.5 kN/cm2).
contact_plate_values weld_example() {
  contact_plate_values plate;
  plate.stud_diameter = 16;
  plate.plate_thickness = 15;
  plate.stud_count = 4;
  plate.plate_height = 200;
  plate.stud_edge_distance = 32;
  plate.total_moment = 10;
  plate.load_horizontal = 20;
  plate.load_shear = 30;
  plate.weld_stress_allow = 13.5;
  return plate;
}

TEST(size_fillet_weld, limits_and_start_thickness) {
  struct limit_case {
    float d, t;
    float max, min, start;  // mm
  };
  const limit_case cases[] = {
      // max 15 / 2; min SQR(16) - 0.5 = 3.5; INT(3.5 + 0.51) = 4.
      {16, 15, 7.5f, 3.5f, 4},
      // max 8 / 2; min SQR(12) - 0.5 = 2.964; INT(3.474) = 3.
      {12, 8, 4, 2.9641016f, 3},
      // The plate thicker: max 16 / 2, min SQR(20) - 0.5 = 3.972, start 4.
      {16, 20, 8, 3.9721360f, 4},
      // Equal: both from t (the same number).
      {16, 16, 8, 3.5f, 4},
  };
  for (const limit_case& c : cases) {
    contact_plate_values plate = weld_example();
    plate.stud_diameter = c.d;
    plate.plate_thickness = c.t;
    plate.total_moment = 0;
    plate.load_horizontal = 0;
    plate.load_shear = 0;
    size_fillet_weld(plate);
    EXPECT_EQ(plate.weld_size_max, c.max) << c.d << " / " << c.t;
    EXPECT_FLOAT_EQ(plate.weld_size_min, c.min) << c.d << " / " << c.t;
    EXPECT_EQ(plate.weld_size, c.start) << c.d << " / " << c.t;
  }
  // Rounded up from a fraction of 0.49 on.
  EXPECT_EQ(start_weld_size(2.964f), 3);
  EXPECT_EQ(start_weld_size(3.5f), 4);
  EXPECT_EQ(start_weld_size(2.48f), 2);
  EXPECT_EQ(start_weld_size(2.49f), 3);
}

TEST(size_fillet_weld, the_example_needs_a_second_trial) {
  // a = 0.5 cm: Aw = 0.5 x 3.1416 x 16 / 10 x 4 = 10.05 cm2;
  // I = ((1.6 + 1.0)^4 - 1.6^4) x 0.049 x 4 = 7.672 cm4;
  // W = 7.672 / ((20 - 6.4) / 2) = 1.128 cm3;
  // Sigma 1 = 10 / 1.128 + 20 / 10.05 = 10.85, Sigma 2 = 30 / 10.05 = 2.984,
  // Sigma 3 = SQR(10.85^2 + 2.984^2) = 11.26 kN/cm2, all below 13.5.
  contact_plate_values plate = weld_example();
  size_fillet_weld(plate);
  EXPECT_TRUE(plate.weld_check_met);
  EXPECT_EQ(plate.weld_step, 1);
  EXPECT_EQ(plate.weld_size, 5);
  EXPECT_NEAR(plate.weld_area, 10.05, 0.005);
  EXPECT_NEAR(plate.weld_inertia, 7.672, 0.0005);
  EXPECT_NEAR(plate.weld_modulus, 1.128, 0.0005);
  EXPECT_NEAR(plate.weld_stress_1, 10.85, 0.005);
  EXPECT_NEAR(plate.weld_stress_2, 2.984, 0.0005);
  EXPECT_NEAR(plate.weld_stress_3, 11.26, 0.005);
}

TEST(size_fillet_weld, first_trial_and_a_stress_equal_to_the_allowable) {
  // a = 0.4 cm: Aw 8.042 cm2, I = (2.4^4 - 1.6^4) x 0.049 x 4 = 5.218 cm4,
  // W = 5.218 / 6.8 = 0.7674 cm3; Sigma 1 = 10 / 0.7674 + 20 / 8.042 =
  // 15.52, Sigma 2 = 3.730, Sigma 3 = 15.96: below 16, so a = 4 mm.
  contact_plate_values plate = weld_example();
  plate.weld_stress_allow = 16;
  size_fillet_weld(plate);
  EXPECT_EQ(plate.weld_size, 4);
  EXPECT_NEAR(plate.weld_stress_1, 15.52, 0.005);
  EXPECT_NEAR(plate.weld_stress_2, 3.730, 0.0005);
  EXPECT_NEAR(plate.weld_stress_3, 15.96, 0.005);
  // Sigma 3 exactly allowable is not below it: one more millimetre.
  const float sigma_3 = plate.weld_stress_3;
  plate = weld_example();
  plate.weld_stress_allow = sigma_3;
  size_fillet_weld(plate);
  EXPECT_EQ(plate.weld_size, 5);
  EXPECT_TRUE(plate.weld_check_met);
}

TEST(size_fillet_weld, unit_loads_end_with_the_start_thickness) {
  // M 1 kNm (load distance 0), N 1 kN, Q 1 kN: Sigma 1 = 1 / 0.7674 +
  // 1 / 8.042 = 1.427 kN/cm2.
  contact_plate_values plate = weld_example();
  plate.total_moment = 1;
  plate.load_horizontal = 1;
  plate.load_shear = 1;
  size_fillet_weld(plate);
  EXPECT_EQ(plate.weld_size, 4);
  EXPECT_NEAR(plate.weld_stress_1, 1.427, 0.0005);
}

TEST(size_fillet_weld, absurd_loads_stop_after_the_hundredth_trial) {
  // Guards the weld loop that never ends on infinite stresses.
  contact_plate_values plate = weld_example();
  plate.total_moment = 1e30f;
  plate.load_horizontal = 1e30f;
  plate.load_shear = 1e30f;
  size_fillet_weld(plate);
  EXPECT_FALSE(plate.weld_check_met);
  EXPECT_EQ(plate.weld_step, 99);
  EXPECT_EQ(plate.weld_size, 4 + 99);  // past weld_size_max, as a proposal may be
  EXPECT_GT(plate.weld_size, plate.weld_size_max);
  EXPECT_EQ(weld_bound_line(), "*** Kehlnahtnachweis nicht erfuellt: 100 Nahtdicken versucht ***");
}

TEST(compute_plate_weight, studs_with_their_length_and_the_plate) {
  // 4 studs of 16 mm: 8.042 cm2; plate 15 x 200 x 150 mm, studs 200 mm, f 0:
  // (8.042 x 200 / 10 + 1.5 x 20 x 15) x 78.5 / 1000000 x 1000 / 10
  //   = (160.85 + 450) x 0.00785 = 4.795 kg;
  // angled with D br 64 mm: 200 + 32 = 232 mm, (186.59 + 450) x 0.00785 = 4.997 kg;
  // f 20 mm straight: (8.042 x 220 / 10 + 450) x 0.00785 = 4.921 kg.
  struct weight_case {
    const char* end;
    float projection;  // mm
    float length;      // mm counted
    double weight;
  };
  for (const weight_case c : {weight_case{"g", 0, 200, 4.795}, weight_case{"", 0, 200, 4.795},
                              weight_case{"w", 0, 232, 4.997}, weight_case{"W", 0, 232, 4.997},
                              weight_case{"g", 20, 200, 4.921}}) {
    contact_plate_values plate;
    plate.stud_area_total = 8.042496f;
    plate.stud_length = 200;
    plate.stud_projection = c.projection;
    plate.bending_roller_diameter = 64;
    plate.decided_end_type = c.end;
    plate.plate_thickness = 15;
    plate.plate_height = 200;
    plate.plate_width = 150;
    compute_plate_weight(plate);
    EXPECT_EQ(plate.stud_weight_length, c.length) << c.end;
    EXPECT_NEAR(plate.plate_weight, c.weight, 0.0005) << c.end;
  }
}

// Guards: a weld proposal above the printed upper limit, or limits that
// exclude each other, listed as if the weld could be made.
TEST(size_fillet_weld, a_proposal_outside_its_limits_gets_a_not_met_line) {
  struct limit_line_case {
    const char* what;
    float d, t;          // mm: max half the thinner, min SQR(thicker) - 0.5
    float total_moment;  // kNm
    float weld_size;     // mm, the proposal
    const char* line;
  };
  const std::string proposal_line =
      "*** Kehlnahtnachweis nicht erfuellt: a Kehl = 7 mm > max 6.0 mm ***";
  const std::string half_millimetre_line =
      "*** Kehlnahtnachweis nicht erfuellt: a Kehl = 8 mm > max 7.5 mm ***";
  const std::string minimum_line =
      "*** Kehlnahtnachweis nicht erfuellt: a Kehl min 4.8 mm > max 4.0 mm ***";
  const limit_line_case cases[] = {
      // max 6, min 3.97: 4 and 6 lie within, 7 above.
      {"within", 12, 20, 10, 4, ""},
      {"at the maximum", 12, 20, 10, 6, ""},
      {"above the maximum", 12, 20, 10, 7, proposal_line.c_str()},
      // t 15 below d 16: max 7.5, which the listing prints as 8; 8 is above.
      {"above a half-millimetre maximum", 16, 15, 10, 8, half_millimetre_line.c_str()},
      {"at a half-millimetre maximum's whole part", 16, 15, 10, 7, ""},
      // d 28 on t 8: max 4, min SQR(28) - 0.5 = 4.79 > 4, whatever the proposal.
      {"minimum above maximum", 28, 8, 1, 5, minimum_line.c_str()},
      // d 12 on t 8: max 4, min 2.96: the neighbour that can be made.
      {"thin plate, thin stud", 12, 8, 1, 3, ""},
      // One blank after "max" and "min" whatever the digits: d 28 on t 30:
      // max 14.0; a two-digit proposal above a one-digit maximum; d 16 on
      // t 121: min SQR(121) - 0.5 = 10.5 > max 8.0; d 28 on t 225: min
      // 15 - 0.5 = 14.5 > max 14.0.
      {"above a two-digit maximum", 28, 30, 1, 15,
       "*** Kehlnahtnachweis nicht erfuellt: a Kehl = 15 mm > max 14.0 mm ***"},
      {"a two-digit proposal", 16, 15, 1, 10,
       "*** Kehlnahtnachweis nicht erfuellt: a Kehl = 10 mm > max 7.5 mm ***"},
      {"a two-digit minimum", 16, 121, 1, 11,
       "*** Kehlnahtnachweis nicht erfuellt: a Kehl min 10.5 mm > max 8.0 mm ***"},
      {"two-digit minimum and maximum", 28, 225, 1, 15,
       "*** Kehlnahtnachweis nicht erfuellt: a Kehl min 14.5 mm > max 14.0 mm ***"},
  };
  for (const limit_line_case& c : cases) {
    SCOPED_TRACE(c.what);
    contact_plate_values plate = weld_example();
    plate.stud_diameter = c.d;
    plate.plate_thickness = c.t;
    plate.total_moment = c.total_moment;
    size_fillet_weld(plate);
    plate.weld_size = c.weld_size;
    EXPECT_EQ(weld_limit_line(plate), c.line);
  }
}

}  // namespace

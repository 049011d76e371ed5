// The section sketch of the flight on the sketch screen: scale, end points,
// texts and their cells, the soffit kinks and the kink distances that steer
// the hint of the mesh proposal.
#include "stair_section_sketch.h"

#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <vector>

#include "console_screen.h"
#include "mesh_proposal_listing.h"
#include "screen_model.h"
#include "staircase_test_support.h"

namespace {

// Each test in a folder of its own; the drawing sets up the sketch screen
// afresh, whatever the screen showed before.
class stair_section : public staircase_in_temporary_folder {
 protected:
  // The characters of `length` cells of a row from a column on.
  static std::string cells(int row, int column, std::size_t length) {
    screen_model& m = screen();
    const std::lock_guard<std::mutex> hold(m.lock);
    std::string text;
    for (std::size_t k = 0; k < length; ++k) {
      const std::size_t at = static_cast<std::size_t>((row - 1) * 80 + column - 1) + k;
      text += static_cast<char>(m.cells[at].character);
    }
    return text;
  }

  static bool black(int x, int y) { return read_pixel_index(x, y) == 0; }
};

// A completed flight: treads L / (n + 1), risers H / n, both landings and
// corbels 0.20 m, corbels 0.15 m long, d 0.16 m.
staircase_values flight(float length, float height, float risers) {
  staircase_values s;
  s.stair_length = length;
  s.stair_height = height;
  s.riser_count = risers;
  s.stair_thickness = 0.16F;
  s.tread_general = static_cast<float>(static_cast<long double>(length) / (risers + 1));
  s.tread_first = s.tread_general;
  s.tread_last = s.tread_general;
  s.riser_general = static_cast<float>(static_cast<long double>(height) / risers);
  s.riser_first = s.riser_general;
  s.riser_last = s.riser_general;
  s.landing_height_bottom = 0.2F;
  s.landing_height_top = 0.2F;
  s.corbel_height_bottom = 0.2F;
  s.corbel_height_top = 0.2F;
  s.corbel_length_bottom = 0.15F;
  s.corbel_length_top = 0.15F;
  return s;
}

const float pi_32 = static_cast<float>(3.1415927);

TEST_F(stair_section, worked_flight_of_4_by_2_m_is_drawn_at_one_pixel_per_cm) {
  // sx = 570 / 500 = 1.14, sy = 300 / 300 = 1.0: s = 1.0; yT = 300 - 200
  // = 100, xR = 50 + 400 = 450. E = 4 / 11 = 0.363636, D = 0.2.
  staircase_values s = flight(4.0F, 2.0F, 10);
  const stair_section_points at = draw_stair_section(s, pi_32);
  EXPECT_EQ(at.scale, 1.0F);
  EXPECT_EQ(at.x_left, 50.0F);
  EXPECT_EQ(at.y_bottom, 300.0F);
  EXPECT_EQ(at.y_top, 100.0F);
  EXPECT_EQ(at.x_right, 450.0F);
  EXPECT_EQ(screen_rows(), 30);  // the sketch screen stays

  // Length text: INT(250 / 620 x 75) + 1 = 31, column 30.
  EXPECT_EQ(cells(4, 30, 8), "  4.00m ");
  // Height text: c = INT(500 / 620 x 75) + 1 = 61, r = INT((100 + 50) /
  // 400 x 25) + 1 = 10: row 12, column 62.
  EXPECT_EQ(cells(12, 62, 7), "  2.00m");
  // Slope 90 - atan(0.363636 / 0.2) = 90 - 61.189 = 28.811 degrees, row 22
  // column 61 - 10; thickness row 20 column 61 - 15.
  EXPECT_EQ(cells(22, 51, 16), "Neigung  28.811\xF8");
  EXPECT_EQ(cells(20, 46, 13), "Dicke  0.160m");
  EXPECT_EQ(cells(2, 5, 27), "S C H N I T T   T R E P P E");

  // sin 61.189 = 0.876216, cos = 0.481919: the soffit lies d sin = 0.140195
  // m to the right of and d cos = 0.077107 m below the inner corners.
  // Bottom kink: A + E + 0.140195 + (-B + 0.077107 - 0.20) x E / D =
  // 0.867468 - 0.322893 x 1.818182 = 0.867468 - 0.587078 = 0.280390 m.
  EXPECT_NEAR(s.kink_distance_bottom, 0.280390, 2e-6);
  // Top kink: the last corner is the first plus 7 general steps: P2 at
  // A + 8 E + 0.140195 = 3.412922 m, 1.6 - 0.077107 = 1.522893 m high; the
  // top landing underside at 2.0 - 0.2 = 1.8 m: 0.277107 x E / D = 0.503831,
  // 3.916753 m from the left, 4.0 - 3.916753 = 0.083247 m from the right.
  EXPECT_NEAR(s.kink_distance_top, 0.083247, 2e-6);
  EXPECT_EQ(cells(24, 2, 20), "Schnittpunkt  0.280m");
  EXPECT_EQ(cells(24, 51, 20), "Schnittpunkt  0.083m");
  EXPECT_NEAR(at.kink_bottom_x, 50 + 28.0390, 1e-3);
  EXPECT_EQ(at.kink_bottom_y, 320.0F);  // y0 + 20
  EXPECT_NEAR(at.kink_top_x, 50 + 391.6753, 1e-3);
  EXPECT_EQ(at.kink_top_y, 120.0F);  // yT + 20

  // End points in the screen model.
  EXPECT_TRUE(black(50, 300));   // first tread from the left end point
  EXPECT_TRUE(black(86, 300));   // to xA = 86.36
  EXPECT_TRUE(black(50, 320));   // bottom end face down to the corbel, 20 px
  EXPECT_TRUE(black(65, 320));   // underside of the bottom corbel, 15 px
  EXPECT_TRUE(black(450, 120));  // top end face down to the corbel
  EXPECT_TRUE(black(435, 120));  // underside of the top corbel
  EXPECT_TRUE(black(35, 50));    // length dimension from x0 - 15, yT - 50
  EXPECT_TRUE(black(465, 50));   // to xR + 15
  EXPECT_FALSE(black(34, 50));
  EXPECT_FALSE(black(466, 50));
  EXPECT_TRUE(black(500, 315));  // height dimension from y0 + 15
  EXPECT_TRUE(black(500, 85));   // to yT - 15
  EXPECT_FALSE(black(500, 316));
  EXPECT_FALSE(black(500, 84));
  EXPECT_TRUE(black(515, 300));  // height tick at the bottom level
  EXPECT_TRUE(black(485, 300));
  // The circle of radius 2.5 (2 pixels, ties to even) round the top kink
  // at (441.68, 120): centre pixel (442, 120).
  EXPECT_TRUE(black(442, 118));
  EXPECT_FALSE(black(442, 116));
}

TEST_F(stair_section, a_long_low_flight_takes_the_scale_from_its_length) {
  // sx = 570 / 700 = 0.814286 < sy = 300 / 200 = 1.5.
  staircase_values s = flight(6.0F, 1.0F, 6);
  const stair_section_points at = draw_stair_section(s, pi_32);
  EXPECT_EQ(at.scale, static_cast<float>(570.0L / 700));
  EXPECT_NEAR(at.x_right, 50 + 600 * 0.8142857, 1e-4);  // 538.571
  EXPECT_NEAR(at.y_top, 300 - 100 * 0.8142857, 1e-4);   // 218.571
  // Length text: INT(294.29 / 620 x 75) + 1 = 36, column 35.
  EXPECT_EQ(cells(4, 35, 8), "  6.00m ");
}

TEST_F(stair_section, three_risers_have_one_inner_corner_for_both_soffit_points) {
  staircase_values s = flight(1.2F, 0.6F, 3);
  const stair_section_points at = draw_stair_section(s, pi_32);
  EXPECT_EQ(at.soffit_first_x, at.soffit_last_x);
  EXPECT_EQ(at.soffit_first_y, at.soffit_last_y);
}

TEST_F(stair_section, a_fractional_count_draws_the_whole_steps_up_to_n_minus_1) {
  // n = 10.5 runs i = 2 to 9, as n = 10 does: the last inner corner is the
  // first plus 7 general steps; n = 11 adds one more.
  staircase_values s = flight(4.0F, 2.0F, 10);
  const stair_section_points whole = draw_stair_section(s, pi_32);
  s.riser_count = 10.5F;
  const stair_section_points fractional = draw_stair_section(s, pi_32);
  EXPECT_EQ(fractional.soffit_last_x, whole.soffit_last_x);
  EXPECT_EQ(fractional.soffit_last_y, whole.soffit_last_y);
  s.riser_count = 11;
  const stair_section_points more = draw_stair_section(s, pi_32);
  EXPECT_NEAR(more.soffit_last_x - whole.soffit_last_x, 100 * s.tread_general, 1e-4);
  EXPECT_NEAR(whole.soffit_last_y - more.soffit_last_y, 100 * s.riser_general, 1e-4);
}

TEST_F(stair_section, sample_kink_distances) {
  // L 3.40, H 2.80, n 16: E = 0.2, D = 0.175; s = min(570 / 440, 300 / 380)
  // = 0.789474. theta = atan(0.2 / 0.175) = 48.814 degrees, sin 0.752577,
  // cos 0.658505; d sin = 0.120412, d cos = 0.105361 m.
  // Bottom: A + E + 0.120412 + (-0.175 + 0.105361 - 0.20) x 8 / 7 =
  // 0.520412 - 0.308159 = 0.212253 m.
  // Top: P2 after 13 general steps, A + 14 E + 0.120412 = 3.120412 m along,
  // 14 D - 0.105361 = 2.344639 m high; top landing underside at 2.80 - 0.20
  // = 2.60 m: (2.60 - 2.344639) x 8 / 7 = 0.291841; 3.412253 m from the
  // left, 3.40 - 3.412253 = -0.012253 m: the kink lies past the right end.
  staircase_values s = sample_flight();
  s.tread_first = s.tread_general = s.tread_last = 0.2F;
  s.riser_first = s.riser_general = s.riser_last = 0.175F;
  s.corbel_height_bottom = s.corbel_height_top = 0.2F;
  s.corbel_length_bottom = s.corbel_length_top = 0.15F;
  draw_stair_section(s, pi_32);
  EXPECT_NEAR(s.kink_distance_bottom, 0.212253, 1e-5);
  EXPECT_NEAR(s.kink_distance_top, -0.012253, 1e-5);
  EXPECT_EQ(cells(24, 2, 20), "Schnittpunkt  0.212m");
}

TEST_F(stair_section, a_kink_beyond_a_fifth_of_the_length_asks_for_framed_bottom_steel) {
  // L 1.00, H 0.70, n 4: E = 0.2, D = 0.175 (the sample's slope); landings
  // 0.10. Bottom kink: 0.520412 + (-0.175 + 0.105361 - 0.10) x 8 / 7 =
  // 0.520412 - 0.193873 = 0.326539 m > 0.2 x 1.00.
  staircase_values s = flight(1.0F, 0.7F, 4);
  s.landing_height_bottom = s.landing_height_top = 0.1F;
  s.corbel_height_bottom = s.corbel_height_top = 0.1F;
  draw_stair_section(s, pi_32);
  EXPECT_NEAR(s.kink_distance_bottom, 0.326539, 1e-5);
  const std::vector<std::string> lines = listing_of([&] { write_mesh_proposal(s); });
  ASSERT_EQ(lines.size(), 10U);
  EXPECT_EQ(lines[3], "--> Untere Bewehrung in den Knicken rahmenartig von unten");
  EXPECT_EQ(lines[4], "    nach oben fuehren und Eckeisen beilegen!");
}

}  // namespace

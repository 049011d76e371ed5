// The section sketch of the flight on the sketch screen: scale, end points,
// texts and their cells, the soffit kinks and the kink distances that steer
// the hint of the mesh proposal.
#include "stair_section_sketch.h"

#include <gtest/gtest.h>

#include <cmath>
#include <mutex>
#include <ostream>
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

  // sin 61.189 = 0.876216, cos = 0.481919: the soffit lies d cos = 0.077107
  // m to the right of and d sin = 0.140195 m below the inner corners, d
  // along the normal of the flight.
  // Bottom kink: A + E + 0.077107 + (-B + 0.140195 - 0.20) x E / D =
  // 0.804380 - 0.259805 x 1.818182 = 0.804380 - 0.472373 = 0.332007 m.
  EXPECT_NEAR(s.kink_distance_bottom, 0.332006, 2e-6);
  // Top kink: the last corner is the first plus 7 general steps: P2 at
  // A + 8 E + 0.077107 = 3.349834 m, 1.6 - 0.140195 = 1.459805 m high; the
  // top landing underside at 2.0 - 0.2 = 1.8 m: 0.340195 x E / D = 0.618536,
  // 3.968370 m from the left, 4.0 - 3.968370 = 0.031630 m from the right.
  EXPECT_NEAR(s.kink_distance_top, 0.031630, 2e-6);
  EXPECT_EQ(cells(24, 2, 20), "Schnittpunkt  0.332m");
  EXPECT_EQ(cells(24, 51, 20), "Schnittpunkt  0.032m");
  EXPECT_NEAR(at.kink_bottom_x, 50 + 33.2006, 1e-3);
  EXPECT_EQ(at.kink_bottom_y, 320.0F);  // y0 + 20
  EXPECT_NEAR(at.kink_top_x, 50 + 396.8370, 1e-3);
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
  // at (446.84, 120): centre pixel (447, 120).
  EXPECT_TRUE(black(447, 118));
  EXPECT_FALSE(black(447, 116));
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
  // cos 0.658505; d cos = 0.105361 m to the side, d sin = 0.120412 m down.
  // Bottom: A + E + 0.105361 + (-0.175 + 0.120412 - 0.20) x 8 / 7 =
  // 0.505361 - 0.290958 = 0.214403 m.
  // Top: P2 after 13 general steps, A + 14 E + 0.105361 = 3.105361 m along,
  // 14 D - 0.120412 = 2.329588 m high; top landing underside at 2.80 - 0.20
  // = 2.60 m: (2.60 - 2.329588) x 8 / 7 = 0.309042; 3.414403 m from the
  // left, 3.40 - 3.414403 = -0.014403 m: the kink lies past the right end.
  staircase_values s = sample_flight();
  s.tread_first = s.tread_general = s.tread_last = 0.2F;
  s.riser_first = s.riser_general = s.riser_last = 0.175F;
  s.corbel_height_bottom = s.corbel_height_top = 0.2F;
  s.corbel_length_bottom = s.corbel_length_top = 0.15F;
  draw_stair_section(s, pi_32);
  EXPECT_NEAR(s.kink_distance_bottom, 0.214403, 1e-5);
  EXPECT_NEAR(s.kink_distance_top, -0.014403, 1e-5);
  EXPECT_EQ(cells(24, 2, 20), "Schnittpunkt  0.214m");
  // A negative distance in the same template: "-0.014" fills the six
  // places of "##.###". Column c - 10 with c = INT((318.42 + 50) / 620 x
  // 75) + 1 = 45.
  EXPECT_EQ(cells(24, 35, 20), "Schnittpunkt -0.014m");
}

TEST_F(stair_section, a_kink_beyond_a_fifth_of_the_length_asks_for_framed_bottom_steel) {
  // L 1.00, H 0.70, n 4: E = 0.2, D = 0.175 (the sample's slope); landings
  // 0.10. Bottom kink: 0.505361 + (-0.175 + 0.120412 - 0.10) x 8 / 7 =
  // 0.505361 - 0.176672 = 0.328689 m > 0.2 x 1.00.
  staircase_values s = flight(1.0F, 0.7F, 4);
  s.landing_height_bottom = s.landing_height_top = 0.1F;
  s.corbel_height_bottom = s.corbel_height_top = 0.1F;
  draw_stair_section(s, pi_32);
  EXPECT_NEAR(s.kink_distance_bottom, 0.328689, 1e-5);
  const std::vector<std::string> lines = listing_of([&] { write_mesh_proposal(s); });
  ASSERT_EQ(lines.size(), 10U);
  EXPECT_EQ(lines[3], "--> Untere Bewehrung in den Knicken rahmenartig von unten");
  EXPECT_EQ(lines[4], "    nach oben fuehren und Eckeisen beilegen!");
}

// The soffit lies d below the inner corners along the normal of the
// flight, so the slab is drawn d thick: the kinks where it meets the
// landing undersides, measured from their own ends of the flight, are
//   bottom = A + E - (B + lhb) E / D + d sqrt(E2 + D2) / D,
//   top    = L - (A + E + k E + (H - lht - B - k D) E / D + d sqrt(E2 + D2) / D)
// with k = n - 3 general steps to the last inner corner; a kink beyond its
// end has a negative distance.
struct kink_case {
  const char* name;
  staircase_values flight;
  float bottom;  // m
  float top;     // m
  bool hint;
};

void PrintTo(const kink_case& c, std::ostream* os) { *os << c.name; }

staircase_values with_landings(staircase_values s, float bottom, float top) {
  s.landing_height_bottom = s.corbel_height_bottom = bottom;
  s.landing_height_top = s.corbel_height_top = top;
  return s;
}

// The flight of a run that missed the hint: L 6.91, H 2.75, n 19, A 1.11,
// E 0.289, G 0.60, B = D = F = 2.75 / 19 = 0.144737, landings 0.19 and
// 0.16 below.
staircase_values long_flight(float thickness) {
  staircase_values s = flight(6.91F, 2.75F, 19);
  s.stair_thickness = thickness;
  s.tread_first = 1.11F;
  s.tread_general = 0.289F;
  s.tread_last = 0.6F;
  s.landing_height_bottom = 0.19F;
  s.landing_height_top = 0.16F;
  return s;
}

class stair_section_kinks : public stair_section,
                            public ::testing::WithParamInterface<kink_case> {};

TEST_P(stair_section_kinks, from_a_soffit_d_thick_normal_to_the_flight) {
  const kink_case& c = GetParam();
  staircase_values s = c.flight;
  const stair_section_points at = draw_stair_section(s, pi_32);
  // The first inner corner and its soffit point: the offset is d x 100 s
  // pixels long and at right angles to the flight (E, -D) on the screen.
  const double ps = 100.0 * at.scale;
  const double corner_x = at.x_left + ps * s.tread_first + ps * s.tread_general;
  const double corner_y = at.y_bottom - ps * s.riser_first;
  const double ox = at.soffit_first_x - corner_x;
  const double oy = at.soffit_first_y - corner_y;
  EXPECT_NEAR(std::sqrt(ox * ox + oy * oy), ps * s.stair_thickness, 1e-3);
  EXPECT_NEAR(ox * s.tread_general - oy * s.riser_general, 0, 1e-3);
  EXPECT_GT(oy, 0);  // below the corner
  EXPECT_NEAR(s.kink_distance_bottom, c.bottom, 1e-5);
  EXPECT_NEAR(s.kink_distance_top, c.top, 1e-5);
  const std::vector<std::string> lines = listing_of([&] { write_mesh_proposal(s); });
  ASSERT_EQ(lines.size(), 10U);
  EXPECT_EQ(lines[3] != " ", c.hint);
}

INSTANTIATE_TEST_SUITE_P(
    cases, stair_section_kinks,
    ::testing::Values(
        // The worked flight 4 x 2 m: E = 0.363636, D = 0.2, sqrt = 0.415008,
        // d sqrt / D = 0.332006; bottom 0.727273 - 0.4 x 1.818182 + 0.332006
        // = 0.332006; top 4 - (3.272727 + 0.2 x 1.818182 + 0.332006) =
        // 0.031630; both below 0.2 L = 0.8.
        kink_case{"both_within", flight(4.0F, 2.0F, 10), 0.332006F, 0.031630F, false},
        // A top landing 0.10 thick: top 4 - (3.272727 + 0.3 x 1.818182 +
        // 0.332006) = -0.150188, beyond the right end.
        kink_case{"top_beyond_its_end", with_landings(flight(4.0F, 2.0F, 10), 0.2F, 0.1F),
                  0.332006F, -0.150188F, false},
        // L 4, H 1, n 5: E = 0.666667, D = 0.2, sqrt = 0.696020, d sqrt / D =
        // 0.556816; a bottom landing 0.40 thick: 1.333333 - 0.6 x 3.333333 +
        // 0.556816 = -0.109850, before the start of the first tread; top 4 -
        // (2.666667 + (1 - 0.2 - 0.6) x 3.333333 + 0.556816) = 0.109850.
        kink_case{"bottom_before_its_end", with_landings(flight(4.0F, 1.0F, 5), 0.4F, 0.2F),
                  -0.109850F, 0.109850F, false},
        // The long flight, d 0.31: sqrt(0.289^2 + 0.144737^2) = 0.323218, d
        // sqrt / D = 0.692274, E / D = 1.996727; bottom 1.399 - 0.334737 x
        // 1.996727 + 0.692274 = 1.422896 > 0.2 x 6.91 = 1.382: the hint; top
        // after 16 general steps, 6.91 - (6.023 + (2.59 - 2.460526) x
        // 1.996727 + 0.692274) = -0.063797.
        kink_case{"bottom_above_a_fifth", long_flight(0.31F), 1.422896F, -0.063797F, true},
        // d 0.29: d sqrt / D = 0.647612; bottom 0.730622 + 0.647612 =
        // 1.378234 < 1.382: no hint; top -0.019135.
        kink_case{"bottom_below_a_fifth", long_flight(0.29F), 1.378233F, -0.019135F, false}));

}  // namespace

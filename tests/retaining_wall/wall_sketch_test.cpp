// The section sketch: one scale for both axes, the points and label cells
// with their clamps, and the saved picture of the worked wall (palette,
// outline and dimension ends black on white, the texts in their cells).
#include "wall_sketch.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "console_font.h"
#include "console_screen.h"
#include "key_input.h"
#include "wall_test_support.h"

namespace {

struct wall_shape {
  double h, h1, h2, l1, d, l2;
};

wall_values shaped_wall(const wall_shape& s) {
  wall_values w;
  w.height_h = entered(s.h);
  w.foot_height_h1 = entered(s.h1);
  w.front_cover_h2 = entered(s.h2);
  w.toe_length_l1 = entered(s.l1);
  w.wall_thickness_d = entered(s.d);
  w.heel_length_l2 = entered(s.l2);
  w.listed_total_length = static_cast<float>(static_cast<long double>(w.toe_length_l1) +
                                             w.wall_thickness_d + w.heel_length_l2);
  return w;
}

const wall_shape worked_shape = {3.0, 0.4, 0.5, 0.5, 0.3, 1.5};

TEST(wall_sketch_layout, worked_wall_points_and_label_cells) {
  // sx = 260 / (230 + 100) = 0.788, sy = 300 / (300 + 100) = 0.75: the
  // height governs. P2 = 260 + 0.75 x 180 = 395; P3 y = 330 - 0.75 x 40 =
  // 300; P4 x = 395 - 112.5 = 282.5; P5 y = 300 - 0.75 x 260 = 105; P8 y =
  // 300 - 37.5 = 262.5; P10 x = 260 - 37.5 = 222.5.
  // Length label: (222.5 + 395) / 2 = 308.75 / 620 x 75 = 37.3 -> 38.
  // Height label: 395 / 620 x 75 = 47.8 -> 48; 300 / 400 x 15 = 11.25 -> 12.
  const wall_sketch_layout s = lay_out_wall_sketch(shaped_wall(worked_shape));
  EXPECT_EQ(s.sketch_scale, 0.75f);
  EXPECT_TRUE(s.with_toe);
  const std::vector<float> x(s.x.begin() + 1, s.x.end());
  const std::vector<float> y(s.y.begin() + 1, s.y.end());
  EXPECT_EQ(x, (std::vector<float>{260, 395, 395, 282.5f, 282.5f, 395, 260, 260, 260, 222.5f,
                                   222.5f, 222.5f}));
  EXPECT_EQ(y,
            (std::vector<float>{330, 330, 300, 300, 105, 105, 105, 262.5f, 300, 262.5f, 300, 330}));
  EXPECT_EQ(s.length_label_column, 38);
  EXPECT_EQ(s.height_label_column, 48);
  EXPECT_EQ(s.height_label_row, 12);
}

struct scale_case {
  const char* name;
  wall_shape shape;
  float scale;
  int length_column, height_column, height_row;
};

void PrintTo(const scale_case& c, std::ostream* os) { *os << c.name; }

class wall_sketch_scale : public ::testing::TestWithParam<scale_case> {};

TEST_P(wall_sketch_scale, one_scale_for_both_axes_and_clamped_label_cells) {
  const scale_case& c = GetParam();
  const wall_sketch_layout s = lay_out_wall_sketch(shaped_wall(c.shape));
  EXPECT_EQ(s.sketch_scale, c.scale);
  EXPECT_EQ(s.length_label_column, c.length_column);
  EXPECT_EQ(s.height_label_column, c.height_column);
  EXPECT_EQ(s.height_label_row, c.height_row);
}

INSTANTIATE_TEST_SUITE_P(table, wall_sketch_scale,
                         ::testing::Values(
                             // Tall: sy = 300 / 700 < sx = 260 / 330. x2 = 260 + 0.42857 x 180 =
                             // 337.1, xs = 260 - 21.4 = 238.6: (238.6 + 337.1) / 2 / 620 x 75 =
                             // 34.8 -> 35; 337.1 / 620 x 75 = 40.8 -> 41; y3 = 330 - 17.1 =
                             // 312.9 -> 11.7 -> 12.
                             scale_case{"tall wall",
                                        {6.0, 0.4, 0.5, 0.5, 0.3, 1.5},
                                        static_cast<float>(300.0 / 700),
                                        35,
                                        41,
                                        12},
                             // Long: sx = 260 / 700 < sy = 0.75. x2 = 260 + 0.37143 x 550 =
                             // 464.3, xs = 241.4: 42.7 -> 43; 56.2 -> 57; y3 = 315.1 -> 11.8 -> 12.
                             scale_case{"long wall",
                                        {3.0, 0.4, 0.5, 0.5, 0.3, 5.2},
                                        static_cast<float>(260.0 / 700),
                                        43,
                                        57,
                                        12},
                             // L = 2.25 and H = 2.75: 260 / 325 = 300 / 375 = 0.8 either way.
                             // x2 = 260 + 0.8 x 180 = 404, xs = 224: 314 / 620 x 75 = 37.98 ->
                             // 38; 48.9 -> 49; y3 = 298 -> 11.2 -> 12.
                             scale_case{"equal candidates",
                                        {2.75, 0.4, 0.5, 0.45, 0.3, 1.5},
                                        static_cast<float>(0.8),
                                        38,
                                        49,
                                        12},
                             // No toe: the length dimension starts at x0 = 260: (260 + 395) / 2
                             // = 327.5 -> 39.6 -> 40.
                             scale_case{
                                 "without toe", {3.0, 0.4, 0.5, 0.0, 0.3, 1.5}, 0.75f, 40, 48, 12},
                             // A heel reaching back under a negative toe: L = 0.5, s = 260 / 150
                             // = 1.733; x2 = 260 + 1.733 x 550 = 1213: both columns above 60.
                             // y3 = 330 - 34.7 = 295.3 -> 11.1 -> 12.
                             scale_case{"clamped right",
                                        {0.6, 0.2, 0.0, -5.0, 0.5, 5.0},
                                        static_cast<float>(260.0 / 150),
                                        60,
                                        60,
                                        12},
                             // A negative heel under a long toe: s = 260 / 230; x2 = 260 - 1.13
                             // x 370 = -158, xs = 260 - 565 = -305: both columns below 1.
                             // y3 = 307.4 -> 11.5 -> 12.
                             scale_case{"clamped left",
                                        {1.0, 0.2, 0.0, 5.0, 0.3, -4.0},
                                        static_cast<float>(260.0 / 230),
                                        1,
                                        1,
                                        12},
                             // The rows: a base slab below the underside (H1 = -10, y3 = 330 +
                             // 0.788 x 1000 = 1118 -> 42.9 -> 21) and above the top of the page
                             // (H1 = 10, y3 = -458 -> -17.2 -> 1); H = 1 with sx = 0.788 < 1.5:
                             // x2 = 401.8 -> 48.6 -> 49, xs = 220.6: 311.2 -> 37.6 -> 38.
                             scale_case{"row clamped low",
                                        {1.0, -10.0, 0.0, 0.5, 0.3, 1.5},
                                        static_cast<float>(260.0 / 330),
                                        38,
                                        49,
                                        21},
                             scale_case{"row clamped high",
                                        {1.0, 10.0, 0.0, 0.5, 0.3, 1.5},
                                        static_cast<float>(260.0 / 330),
                                        38,
                                        49,
                                        1}));

// The saved picture: 620 x 400 pixels, rows bottom-up after the 1078 bytes
// of headers and palette.
class wall_sketch_picture : public wall_in_temporary_folder {
 protected:
  void SetUp() override {
    wall_in_temporary_folder::SetUp();
    use_window_keys(true);  // the key of the pause comes from here
    post_key('x');
  }
  void TearDown() override {
    use_window_keys(false);
    wall_in_temporary_folder::TearDown();
  }

  static int index_at(const std::string& bmp, int x, int y) {
    return static_cast<unsigned char>(bmp[1078 + static_cast<std::size_t>((399 - y) * 620 + x)]);
  }

  // The text in its cells (row and column from 1), pixel by pixel: black
  // where the console font sets a bit, white elsewhere.
  static void expect_text(const std::string& bmp, int row, int column, const std::string& text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
      const auto& glyph = console_font_glyphs[static_cast<unsigned char>(text[i])];
      int wrong = 0;
      for (int gy = 0; gy < glyph_height; ++gy) {
        for (int gx = 0; gx < glyph_width; ++gx) {
          const int x = (column - 1 + static_cast<int>(i)) * glyph_width + gx;
          const int y = (row - 1) * glyph_height + gy;
          const int expected = (glyph[gy] & (0x80 >> gx)) != 0 ? 0 : 1;
          wrong += index_at(bmp, x, y) != expected ? 1 : 0;
        }
      }
      EXPECT_EQ(wrong, 0) << "'" << text[i] << "' in row " << row << ", column "
                          << column + static_cast<int>(i);
    }
  }
};

TEST_F(wall_sketch_picture, the_worked_wall_saved_as_ergebnis_bmp) {
  wall_section_sketch(shaped_wall(worked_shape));
  EXPECT_TRUE(recorded_errors().empty());
  const std::string bmp = read_bytes("ergebnis.bmp");
  ASSERT_EQ(bmp.size(), 249078u);  // 1078 + 620 x 400
  EXPECT_EQ(bmp.substr(0, 2), "BM");
  EXPECT_EQ(bmp.substr(54, 8), std::string("\0\0\0\0\xFF\xFF\xFF\0", 8));  // black, white
  EXPECT_EQ(index_at(bmp, 260, 330), 0);                                   // P1
  EXPECT_EQ(index_at(bmp, 395, 330), 0);                                   // P2
  EXPECT_EQ(index_at(bmp, 270, 105), 0);  // top of the stem, P7 to P5
  EXPECT_EQ(index_at(bmp, 395, 370), 0);  // right end of the length dimension
  EXPECT_EQ(index_at(bmp, 300, 370), 0);  // on the length dimension line
  EXPECT_EQ(index_at(bmp, 435, 330), 0);  // height dimension at the underside
  EXPECT_EQ(index_at(bmp, 435, 105), 0);  // and at the top
  EXPECT_EQ(index_at(bmp, 100, 200), 1);  // background
  EXPECT_EQ(index_at(bmp, 330, 200), 1);  // soil behind the stem
  // Labels: "  2.30m" from column 37 of row 23, " 3.00m" from column 55
  // of row 16 (the blank under the height dimension line not checked);
  // the title from column 5 of row 2.
  expect_text(bmp, 23, 37, "  2.30m");
  expect_text(bmp, 16, 56, "3.00m");
  expect_text(bmp, 2, 5, "S C H N I T T   W I N K E L S T U E T Z W A N D");
  // The pause cleared the screen and took the key.
  EXPECT_EQ(runtime_errors().key_text, "x");
}

TEST_F(wall_sketch_picture, a_label_cell_off_the_screen_is_reported_and_the_sketch_goes_on) {
  // The length label of the "clamped left" wall lands in column 1: its
  // cursor column 0 is error 5; the picture is saved all the same.
  wall_section_sketch(shaped_wall({1.0, 0.2, 0.0, 5.0, 0.3, -4.0}));
  EXPECT_EQ(recorded_errors(), std::vector<int>{5});
  EXPECT_EQ(read_bytes("ergebnis.bmp").size(), 249078u);
}

}  // namespace

// The section sketch on the screen model: scale, corners, dimension lines
// with their values, legend, and the saved picture.
#include "cross_section_sketch.h"

#include <gtest/gtest.h>

#include <mutex>
#include <string>

#include "console_screen.h"
#include "folder_test_support.h"
#include "girder_test_support.h"
#include "screen_image_export.h"
#include "screen_model.h"

namespace {

// The characters of `count` cells of one text row from `column` on.
std::string cells_at(int row, int column, int count) {
  screen_model& m = screen();
  const std::lock_guard<std::mutex> hold(m.lock);
  std::string text;
  for (int c = column; c < column + count; ++c) {
    text += static_cast<char>(m.cells[static_cast<std::size_t>((row - 1) * 80 + c - 1)].character);
  }
  return text;
}

// The whole row without its trailing blanks.
std::string row_text(int row) {
  const std::string text = cells_at(row, 1, 80);
  return text.substr(0, text.find_last_not_of(' ') + 1);
}

int black_pixels_in_row(int y, int from_x, int to_x) {
  int count = 0;
  for (int x = from_x; x <= to_x; ++x) count += read_pixel_index(x, y) == 0 ? 1 : 0;
  return count;
}

// The worked example of the sketch: Bo 60, Ho 15, HVo 5, B 16, Bu 40, Hu
// 20, HVu 10, H 125 (web 75 cm). Depth scale 320 / 125 = 2.56, width scale
// 186 / 60 = 3.1: 2.56 pixels per cm.
const girder_dimensions worked_example = {60, 15, 5, 16, 40, 20, 10, 125};

girder_program sketched_girder(const girder_dimensions& d) {
  girder_program p;
  set_dimensions(p, d);
  p.girder.centroid_z = 0.6364F;
  p.section.sec_ac = 0.3109F;
  return p;
}

class section_sketch : public in_temporary_folder {};

TEST(layout_cross_section, corners_and_dimension_points_of_the_worked_example) {
  girder_program p = sketched_girder(worked_example);
  p.girder.web_height = 75;
  const sketch_layout l = layout_cross_section(p);
  EXPECT_FLOAT_EQ(l.sketch_scale, 2.56F);
  // Underside at 360, left end 62 + (60 - 40) / 2 x 2.56 = 87.6, right end
  // + 40 x 2.56 = 190; bottom flange top 360 - 51.2; web faces 190 - 12 x
  // 2.56 = 159.28 and 159.28 - 40.96 = 118.32 from 308.8 - 25.6 = 283.2 up
  // 192 pixels to 91.2; top flange from 62 to 215.6, 78.4 to 40.
  const float x[] = {0,      87.6F, 190, 190,     159.28F, 159.28F, 215.6F,
                     215.6F, 62,    62,  118.32F, 118.32F, 87.6F,   87.6F};
  const float y[] = {0,  360, 360,   308.8F, 283.2F, 91.2F,  78.4F,
                     40, 40,  78.4F, 91.2F,  283.2F, 308.8F, 360};
  for (int i = 1; i <= 13; ++i) {
    EXPECT_NEAR(l.outline_x[i], x[i], 1e-4) << i;
    EXPECT_NEAR(l.outline_y[i], y[i], 1e-4) << i;
  }
  // Bu line 12 below the underside, B line at mid web (187.2), Bo line 16
  // above the top, H line 31 left of corner 9, the chain 31 right of corner 6.
  const float dim_x[] = {0,  87.6F,  190,    118.32F, 159.28F, 62,     215.6F, 31,
                         31, 246.6F, 246.6F, 246.6F,  246.6F,  246.6F, 246.6F};
  const float dim_y[] = {0,  372, 372,    187.2F, 187.2F, 24,    24, 360,
                         40, 360, 308.8F, 283.2F, 91.2F,  78.4F, 40};
  for (int k = 1; k <= 14; ++k) {
    EXPECT_NEAR(l.dim_x[k], dim_x[k], 1e-4) << k;
    EXPECT_NEAR(l.dim_y[k], dim_y[k], 1e-4) << k;
  }
}

TEST(layout_cross_section, wide_shallow_section_takes_the_width_scale) {
  // 200 wide, 30 deep: 320 / 30 = 10.67 against 186 / 200 = 0.93 pixels per
  // cm; the section spans 62 to 248 and rises 27.9 pixels from 360.
  girder_program p = sketched_girder({0, 0, 0, 200, 0, 0, 0, 30});
  p.girder.web_height = 30;
  const sketch_layout l = layout_cross_section(p);
  EXPECT_FLOAT_EQ(l.sketch_scale, 0.93F);
  EXPECT_NEAR(l.outline_x[11], 62, 1e-4);
  EXPECT_NEAR(l.outline_x[4], 248, 1e-4);
  EXPECT_NEAR(l.outline_y[5], 332.1, 1e-4);
}

TEST_F(section_sketch, worked_example_on_the_screen) {
  girder_program p = sketched_girder(worked_example);
  draw_cross_section(p);
  EXPECT_EQ(p.girder.web_height, 75);
  EXPECT_EQ(p.girder.Eg, static_cast<float>(0.3109F * 25.0L));
  EXPECT_TRUE(recorded_errors().empty());
  // Values at row(y / 400 x 24 + a) and column(x / 620 x 75 + b), nearest
  // with ties to even: Bu 23 / 17, B 11 / 15, Bo 2 / 12 (62 / 620 x 75 + 4
  // = 11.5), H 13 / 6, chain column 246.6 / 620 x 75 + 3 = 32.8 -> 33 with
  // Hu 21, HVu 20 (296 / 400 x 24 + 2 = 19.76), HVo 6, Ho 4.
  EXPECT_EQ(cells_at(23, 17, 6), "  40.0");
  EXPECT_EQ(cells_at(11, 15, 6), "  16.0");
  EXPECT_EQ(cells_at(2, 12, 6), "  60.0");
  EXPECT_EQ(cells_at(13, 6, 6), " 125.0");
  EXPECT_EQ(cells_at(21, 33, 6), "  20.0");
  EXPECT_EQ(cells_at(20, 33, 6), "  10.0");
  EXPECT_EQ(cells_at(6, 33, 6), "   5.0");
  EXPECT_EQ(cells_at(4, 33, 6), "  15.0");
  // Legend: heading and ruler from column 47, values from column 53.
  EXPECT_EQ(cells_at(2, 47, 28), "Gewaehlter Querschnitt in cm");
  EXPECT_EQ(cells_at(3, 47, 28), std::string(28, '-'));
  EXPECT_EQ(row_text(5), std::string(52, ' ') + "z,s      = 0.6364 m");
  EXPECT_EQ(cells_at(6, 53, 21), "Flaeche  = 0.3109 m2 ");
  EXPECT_EQ(row_text(7), std::string(52, ' ') + "Eg       =   7.77 KN/m");
  // Corners of the outline (rounded to whole pixels) are black.
  const int corners[][2] = {{88, 360}, {190, 360}, {190, 309}, {159, 283}, {159, 91},  {216, 78},
                            {216, 40}, {62, 40},   {62, 78},   {118, 91},  {118, 283}, {88, 309}};
  for (const auto& c : corners) EXPECT_EQ(read_pixel_index(c[0], c[1]), 0) << c[0] << "," << c[1];
  // Along the web face, and where the B value's cells (row 11, pixels 160
  // to 175) interrupt it.
  EXPECT_EQ(read_pixel_index(118, 230), 0);
  EXPECT_EQ(read_pixel_index(159, 120), 0);
  EXPECT_EQ(read_pixel_index(118, 168), 1);
  // Ticks of radius 4 around the Bo line's ends (62, 24) and (215.6, 24).
  EXPECT_EQ(read_pixel_index(62, 20), 0);
  EXPECT_EQ(read_pixel_index(62, 28), 0);
  EXPECT_EQ(read_pixel_index(220, 24), 0);
  // The straight web part of the chain (91.2 to 283.2 at x 247) is left out.
  EXPECT_EQ(read_pixel_index(247, 150), 1);
  EXPECT_EQ(read_pixel_index(247, 300), 0);  // the HVu part
  EXPECT_EQ(read_pixel_index(300, 300), 1);  // background
}

TEST_F(section_sketch, rectangle_has_only_the_b_and_h_dimensions) {
  // 30 x 100: scale min(3.2, 6.2) = 3.2, outline 62 to 158 and 40 to 360.
  // B at row 200 / 400 x 24 + 2 = 14, column 62 / 620 x 75 + 2 = 9.5 -> 10;
  // H line at x 110 - 31 = 79, inside the outline; value at row 13, column
  // 79 / 620 x 75 + 2 = 11.56 -> 12.
  girder_program p = sketched_girder({0, 0, 0, 30, 0, 0, 0, 100});
  draw_cross_section(p);
  EXPECT_EQ(cells_at(14, 10, 6), "  30.0");
  EXPECT_EQ(cells_at(13, 12, 6), " 100.0");
  EXPECT_EQ(read_pixel_index(79, 100), 0);
  // Nothing 16 pixels above the top or 12 below the underside (the legend
  // starts at column 47, pixel 368).
  for (const int y : {24, 372}) EXPECT_EQ(black_pixels_in_row(y, 0, 360), 0) << y;
  EXPECT_EQ(black_pixels_in_row(300, 160, 619), 0);  // no chain
  EXPECT_EQ(read_pixel_index(62, 300), 0);
  EXPECT_EQ(read_pixel_index(158, 300), 0);
  EXPECT_EQ(read_pixel_index(100, 360), 0);
}

TEST_F(section_sketch, t_section_has_no_bottom_width_and_a_chain_of_two) {
  // Bo 60, Ho 15, HVo 5, B 14, H 120: scale 320 / 120 = 2.667; web from
  // 123.33 to 160.67 down to the underside; top flange 62 to 222; chain at
  // 253: HVo at row (93.33 + 80) / 2 -> 6, Ho at row 60 / 400 x 24 -> 4,
  // column 253 / 620 x 75 + 3 = 33.6 -> 34.
  girder_program p = sketched_girder({60, 15, 5, 14, 0, 0, 0, 120});
  draw_cross_section(p);
  EXPECT_EQ(cells_at(6, 34, 6), "   5.0");
  EXPECT_EQ(cells_at(4, 34, 6), "  15.0");
  EXPECT_EQ(black_pixels_in_row(372, 0, 619), 0);    // no Bu line
  EXPECT_EQ(black_pixels_in_row(330, 200, 619), 0);  // no Hu or HVu chain
  EXPECT_EQ(read_pixel_index(141, 360), 0);          // underside of the web
}

TEST_F(section_sketch, inverted_t_has_no_top_width_and_the_h_line_on_the_flange) {
  // Bu 40, Hu 20, HVu 8, B 14, H 120: scale 2.667; bottom flange 62 to
  // 168.67, centre line 115.33; the H line 31 to its left at x 84.33 runs
  // across the bottom flange; chain at 146.33 (column 20.7 -> 21): Hu at row
  // (360 + 306.67) / 2 -> 21, HVu at row (306.67 + 285.33) / 2 -> 20.
  girder_program p = sketched_girder({0, 0, 0, 14, 40, 20, 8, 120});
  draw_cross_section(p);
  EXPECT_EQ(black_pixels_in_row(24, 0, 300), 0);  // no Bo line
  EXPECT_EQ(read_pixel_index(84, 330), 0);
  EXPECT_EQ(read_pixel_index(84, 200), 0);
  EXPECT_EQ(cells_at(21, 21, 6), "  20.0");
  EXPECT_EQ(cells_at(20, 21, 6), "   8.0");
}

// The key step of the test: where the cursor stands before the prompt, then
// the prompt as the key pause prints it, without waiting.
int row_before_prompt = 0;
int column_before_prompt = 0;
const std::string prompt = "    Weiter durch beliebige Taste ...";
void prompt_without_key() {
  row_before_prompt = cursor_row();
  column_before_prompt = cursor_column();
  print_screen("", true);
  make_fit(prompt);
  print_screen(prompt, false);
}

TEST_F(section_sketch, picture_saved_from_the_drawing_area_before_the_key) {
  girder_program p = sketched_girder(worked_example);
  cross_section_sketch(p, prompt_without_key);
  EXPECT_EQ(row_before_prompt, 25);
  EXPECT_EQ(column_before_prompt, 1);
  // The prompt stands on row 26 (pixels 400 to 415), below the saved area:
  // the screen saved again with it gives the same file.
  EXPECT_EQ(cells_at(26, 1, static_cast<int>(prompt.size())), prompt);
  save_screen_image(0, "again", girder_image_rows);
  const std::string bmp = read_bytes("ergebnis.bmp");
  EXPECT_EQ(read_bytes("again.bmp"), bmp);
  ASSERT_EQ(bmp.size(), 249078u);  // 1078 + 620 x 400
  EXPECT_EQ(bmp.substr(0, 2), "BM");
  EXPECT_EQ(static_cast<unsigned char>(bmp[22]) + 256 * static_cast<unsigned char>(bmp[23]), 400);
  // Rows bottom-up: pixel (x, y) at 1078 + (399 - y) x 620 + x.
  auto pixel = [&bmp](int x, int y) { return static_cast<int>(bmp[1078 + (399 - y) * 620 + x]); };
  EXPECT_EQ(pixel(88, 360), 0);
  EXPECT_EQ(pixel(62, 40), 0);
  EXPECT_EQ(pixel(62, 20), 0);
  EXPECT_EQ(pixel(300, 300), 1);
  EXPECT_EQ(pixel(0, 399), 1);
}

}  // namespace

#include <cmath>

#include "console_font.h"
#include "console_test_support.h"

namespace {

class sketch_drawing : public fresh_screen {
 protected:
  void SetUp() override {
    fresh_screen::SetUp();
    set_sketch_screen();
    clear_screen();
  }

  static int black_pixels() {
    int count = 0;
    for (int y = 0; y < 480; ++y) {
      for (int x = 0; x < 640; ++x) count += read_pixel_index(x, y) == 0 ? 1 : 0;
    }
    return count;
  }
};

}  // namespace

TEST_F(sketch_drawing, the_cleared_sketch_page_is_white_with_a_black_and_white_palette) {
  EXPECT_EQ(read_pixel_index(0, 0), 1);
  EXPECT_EQ(read_pixel_index(639, 479), 1);
  EXPECT_EQ(black_pixels(), 0);
  EXPECT_EQ(read_palette_colour(0, 0), 0xFF000000u);  // black, bits 24-31 set
  EXPECT_EQ(read_palette_colour(1, 0), 0xFFFFFFFFu);  // white
  EXPECT_EQ(read_palette_colour(2, 0), 0xFF000000u);  // entries 2 to 255 are zero
  EXPECT_EQ(read_palette_colour(255, 0), 0xFF000000u);
  EXPECT_TRUE(console_errors().empty());
  EXPECT_EQ(screen_rows(), 30);
}

TEST_F(sketch_drawing, palette_entries_outside_0_to_255_are_error_5) {
  read_palette_colour(256, 0);
  read_palette_colour(-1, 0);
  EXPECT_EQ(console_errors(), (std::vector<int>{5, 5}));
}

TEST_F(sketch_drawing, points_off_the_page_read_minus_1) {
  EXPECT_EQ(read_pixel_index(-1, 0), -1);
  EXPECT_EQ(read_pixel_index(640, 0), -1);
  EXPECT_EQ(read_pixel_index(0, 480), -1);
}

TEST_F(sketch_drawing, an_axis_parallel_line_sets_every_pixel_of_its_run) {
  draw_line(10, 20, 30, 20);
  draw_line(50, 5, 50, 25);
  for (int x = 10; x <= 30; ++x) EXPECT_EQ(read_pixel_index(x, 20), 0) << x;
  for (int y = 5; y <= 25; ++y) EXPECT_EQ(read_pixel_index(50, y), 0) << y;
  EXPECT_EQ(read_pixel_index(9, 20), 1);
  EXPECT_EQ(read_pixel_index(31, 20), 1);
  EXPECT_EQ(read_pixel_index(50, 4), 1);
  EXPECT_EQ(read_pixel_index(50, 26), 1);
  EXPECT_EQ(black_pixels(), 21 + 21);
}

TEST_F(sketch_drawing, a_sloping_line_sets_both_end_points_and_one_pixel_per_step) {
  draw_line(3, 7, 50, 22);  // x is the long axis: 48 pixels
  EXPECT_EQ(read_pixel_index(3, 7), 0);
  EXPECT_EQ(read_pixel_index(50, 22), 0);
  EXPECT_EQ(black_pixels(), 48);
  clear_screen();
  draw_line(100, 100, 95, 105);  // a 45-degree line backwards: 6 pixels on the diagonal
  for (int i = 0; i <= 5; ++i) EXPECT_EQ(read_pixel_index(100 - i, 100 + i), 0) << i;
  EXPECT_EQ(black_pixels(), 6);
}

TEST_F(sketch_drawing, fractional_end_points_round_to_the_nearest_pixel) {
  draw_line(10.4L, 5.6L, 10.4L, 5.6L);  // one point: (10, 6)
  EXPECT_EQ(read_pixel_index(10, 6), 0);
  EXPECT_EQ(black_pixels(), 1);
}

TEST_F(sketch_drawing, the_part_of_a_line_off_the_page_is_not_drawn) {
  draw_line(-100, 50, 700, 50);
  for (int x = 0; x < 640; ++x) ASSERT_EQ(read_pixel_index(x, 50), 0) << x;
  EXPECT_EQ(black_pixels(), 640);
  clear_screen();
  draw_line(-1e30L, 100, 1e30L, 100);  // far end points are cut before drawing
  EXPECT_EQ(black_pixels(), 640);
  clear_screen();
  draw_line(700, 10, 900, 300);  // wholly off the page
  draw_line(NAN, 0, 10, 10);     // not a number: nothing
  EXPECT_EQ(black_pixels(), 0);
}

TEST_F(sketch_drawing, a_circle_passes_through_its_four_axis_points) {
  draw_circle(100, 100, 10);
  EXPECT_EQ(read_pixel_index(110, 100), 0);
  EXPECT_EQ(read_pixel_index(90, 100), 0);
  EXPECT_EQ(read_pixel_index(100, 110), 0);
  EXPECT_EQ(read_pixel_index(100, 90), 0);
  EXPECT_EQ(read_pixel_index(100, 100), 1);  // full circle, not a disc
  // Every set pixel lies within half a pixel and a bit of the radius.
  for (int y = 85; y <= 115; ++y) {
    for (int x = 85; x <= 115; ++x) {
      if (read_pixel_index(x, y) == 0) {
        EXPECT_NEAR(std::hypot(x - 100.0, y - 100.0), 10.0, 0.75) << x << "," << y;
      }
    }
  }
}

TEST_F(sketch_drawing, a_circle_partly_off_the_page_draws_its_visible_part) {
  draw_circle(0, 0, 5);
  EXPECT_EQ(read_pixel_index(5, 0), 0);
  EXPECT_EQ(read_pixel_index(0, 5), 0);
  clear_screen();
  draw_circle(320, 1e9L, 1e9L - 240);  // huge: crosses the page near row 240
  EXPECT_EQ(read_pixel_index(320, 240), 0);
  clear_screen();
  draw_circle(5000, 5000, 10);  // far from the page
  EXPECT_EQ(black_pixels(), 0);
}

TEST_F(sketch_drawing, text_is_painted_into_the_page_with_the_console_font) {
  locate_cursor(2, 3);
  print_screen("A", false);
  // Cell (2, 3) covers x 16..23, y 16..31.
  int glyph_bits = 0;
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < 8; ++x) {
      const bool set = (console_font_glyphs['A'][y] & (0x80 >> x)) != 0;
      glyph_bits += set ? 1 : 0;
      EXPECT_EQ(read_pixel_index(16 + x, 16 + y), set ? 0 : 1);
    }
  }
  EXPECT_GT(glyph_bits, 10);  // the font is there, not a blank table
  EXPECT_EQ(black_pixels(), glyph_bits);
}

TEST_F(sketch_drawing, scrolling_moves_the_page_up_by_one_text_row) {
  draw_line(0, 20, 639, 20);  // in text row 2
  locate_cursor(30, 1);
  print_screen("", true);     // ends row 30: scroll
  for (int x = 0; x < 640; ++x) ASSERT_EQ(read_pixel_index(x, 4), 0);
  EXPECT_EQ(read_pixel_index(0, 20), 1);
  EXPECT_EQ(black_pixels(), 640);
  locate_cursor(31, 1);       // no rows below 30 on the sketch screen
  EXPECT_EQ(console_errors(), std::vector<int>{5});
}

TEST_F(sketch_drawing, the_read_page_selects_what_pixels_are_read) {
  draw_line(0, 0, 0, 0);
  EXPECT_EQ(current_read_page(), 0);
  select_read_page(1);
  EXPECT_EQ(current_read_page(), 1);
  EXPECT_EQ(read_pixel_index(0, 0), -1);  // there is no page 1
  select_read_page(0);
  EXPECT_EQ(read_pixel_index(0, 0), 0);
}

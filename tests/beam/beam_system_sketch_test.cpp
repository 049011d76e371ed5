// The beam system sketch on the screen model: scales, support symbols,
// span labels, dimension line, load blocks and arrows; and the whole step
// with its picture file and key pause.
#include <gtest/gtest.h>

#include <cmath>
#include <mutex>
#include <string>
#include <vector>

#include "beam_sketch_layout.h"
#include "beam_test_support.h"
#include "console_screen.h"
#include "key_input.h"
#include "screen_model.h"
#include "system_sketch.h"

namespace {

struct sketch_span {
  float l;
  float line_load;       // kN/m, all of it permanent
  float point_load = 0;  // kN, all of it permanent
  float point_x = 0;     // m into the span
};

beam_model sketch_model(const std::vector<sketch_span>& spans, float start = 1, float end = 1) {
  beam_model m;
  m.beam_spans = static_cast<float>(spans.size());
  m.beam_support_start = start;
  m.beam_support_end = end;
  for (std::size_t k = 0; k < spans.size(); ++k) {
    m.span_l[k + 1] = spans[k].l;
    m.span_g_total[k + 1] = spans[k].line_load;
    m.span_g_point[k + 1] = spans[k].point_load;
    m.span_x_point[k + 1] = spans[k].point_x;
  }
  return m;
}

float point_load_sum(const beam_model& m) {
  float sum = 0;
  for (int i = 1; i <= 10; ++i) sum += std::fabs(m.span_g_point[i]) + std::fabs(m.span_q_point[i]);
  return sum;
}

bool black(int x, int y) { return read_pixel_index(x, y) == 0; }

std::string cells_at(int row, int column, int count) {
  screen_model& m = screen();
  const std::lock_guard<std::mutex> hold(m.lock);
  std::string text;
  for (int c = column; c < column + count; ++c) {
    text += static_cast<char>(m.cells[static_cast<std::size_t>((row - 1) * 80 + c - 1)].character);
  }
  return text;
}

class beam_sketch : public in_temporary_folder {
 protected:
  static void draw(const beam_model& m) {
    clear_screen();
    set_sketch_screen();
    draw_beam_system(m, point_load_sum(m));
  }
};

// Two spans of 4 m and 6 m, hinged ends, 10 and 5 kN/m, 50 kN 2 m into
// span 2: sx = 560 / 10 = 56; supports at 20, 20 + 4 x 56 = 244 and 580;
// middles 132 and 412; load scale 20 / 10 = 2: blocks 20 and 10 high;
// point scale 30 / 50: the arrow 30 long at 20 + 6 x 56 = 356, standing on
// the block of span 2 at y = 90.
const std::vector<sketch_span> worked_example = {{4, 10}, {6, 5, 50, 2}};

TEST_F(beam_sketch, the_worked_two_span_example) {
  const beam_model m = sketch_model(worked_example);
  const beam_sketch_layout l = lay_out_beam_sketch(m, point_load_sum(m));
  EXPECT_EQ(l.sx, 56.0f);
  EXPECT_EQ(l.load_scale, 2.0f);
  EXPECT_EQ(l.point_scale, 0.6f);
  draw(m);
  EXPECT_TRUE(black(100, 100) && black(400, 100)) << "beam line";
  // Fixed pin at 20: triangle base at y 103, ground ticks at 17, 19, 21, 23.
  EXPECT_TRUE(black(17, 103) && black(23, 103));
  for (const int x : {17, 19, 21, 23}) EXPECT_TRUE(black(x, 105)) << x;
  EXPECT_FALSE(black(18, 105) || black(20, 105));
  // Rollers at 244 and 580: base at y 104 from x - 4 to x + 4, no ticks.
  for (const int x : {244, 580}) {
    EXPECT_TRUE(black(x - 4, 104) && black(x + 4, 104)) << x;
    EXPECT_FALSE(black(x - 3, 105) || black(x - 1, 105) || black(x + 1, 105)) << x;
  }
  // Labels in row 8: the sign place in columns 16 and 51, the digits in 17
  // and 52.
  EXPECT_EQ(cells_at(8, 16, 3), " 4 ");
  EXPECT_EQ(cells_at(8, 51, 3), " 6 ");
  // Dimension line at y 130, ticks from 133 up to 120 at every support.
  EXPECT_TRUE(black(100, 130) && black(400, 130));
  for (const int x : {20, 244, 580}) {
    EXPECT_TRUE(black(x, 133) && black(x, 120)) << x;
    EXPECT_FALSE(black(x, 119)) << x;
  }
  // Blocks: top of span 1 at 80, of span 2 at 90.
  EXPECT_TRUE(black(100, 80));
  EXPECT_FALSE(black(100, 79));
  EXPECT_TRUE(black(450, 90));
  EXPECT_FALSE(black(450, 89));
  // The middle arrow of span 1: shaft at 132, head at the beam.
  EXPECT_TRUE(black(132, 90) && black(129, 97) && black(135, 97));
  // The outer arrows 8 inside the span ends.
  EXPECT_TRUE(black(28, 90) && black(236, 90) && black(252, 95) && black(572, 95));
  // The point-load arrow: shaft from 90 up to 60, head strokes to (353, 87)
  // and (359, 87).
  EXPECT_TRUE(black(356, 75) && black(356, 60) && black(353, 87) && black(359, 87));
  EXPECT_FALSE(black(356, 59));
  EXPECT_EQ(cells_at(2, 5, 45), "S Y S T E M   D U R C H L A U F T R A E G E R");
}

struct symbol_case {
  const char* what;
  std::vector<sketch_span> spans;
  float start, end;
  std::vector<std::pair<int, int>> drawn;  // black pixels
  std::vector<std::pair<int, int>> blank;  // white pixels
};

TEST_F(beam_sketch, support_symbols_by_the_end_codes) {
  const std::vector<symbol_case> cases = {
      // Clamp at 20, hatch on the left at y 103, 101, 99, 97, wall from 96
      // to 104; the other supports rollers (no ground ticks anywhere).
      {"clamped start",
       {{4, 10}, {6, 10}},
       2,
       1,
       {{17, 103}, {17, 101}, {17, 99}, {17, 97}, {20, 96}, {20, 104}, {240, 104}, {576, 104}},
       {{23, 103}, {17, 105}, {241, 105}, {577, 105}}},
      // Supports at 20, 207, 393, 580 (sx = 37.33): nothing at the free
      // ends, the fixed pin at 207, a roller at 393.
      {"three spans, both ends free",
       {{5, 10}, {5, 10}, {5, 10}},
       0,
       0,
       {{204, 105}, {210, 105}, {389, 104}, {397, 104}},
       {{17, 103}, {23, 103}, {20, 104}, {576, 104}, {584, 104}, {580, 104}, {390, 105}}},
      // Free start, hinged end: the end is the fixed pin.
      {"one span, free start",
       {{5, 10}},
       0,
       1,
       {{577, 105}, {583, 105}, {577, 103}, {583, 103}},
       {{17, 103}, {23, 103}, {20, 104}}},
      // Clamped end, hatch on the right.
      {"clamped end",
       {{5, 10}},
       1,
       2,
       {{583, 103}, {583, 97}, {580, 96}, {580, 104}, {17, 104}, {23, 104}},
       {{577, 103}, {17, 105}}},
  };
  for (const symbol_case& c : cases) {
    SCOPED_TRACE(c.what);
    draw(sketch_model(c.spans, c.start, c.end));
    for (const auto& [x, y] : c.drawn) EXPECT_TRUE(black(x, y)) << x << ", " << y;
    for (const auto& [x, y] : c.blank) EXPECT_FALSE(black(x, y)) << x << ", " << y;
  }
}

TEST(beam_sketch_layout, block_heights_rounded_halves_up_and_at_least_4) {
  // Scale 20 / 10 = 2: 5 -> 10; 1 -> 2 -> 4; 1.25 -> 2.5 -> 3 -> 4;
  // 2.25 -> 4.5 -> 5 (halves up, not to even); -5 -> 10.
  const beam_model m = sketch_model({{1, 10}, {1, 5}, {1, 1}, {1, 1.25f}, {1, 2.25f}, {1, -5}});
  const beam_sketch_layout l = lay_out_beam_sketch(m, 0);
  const std::vector<long double> heights = {20, 10, 4, 4, 5, 10};
  for (int i = 1; i <= 6; ++i) EXPECT_EQ(load_block_height(l, i), heights[i - 1]) << i;
  EXPECT_FALSE(l.point_loads);
  EXPECT_EQ(sketch_pixel(2.5), 3);
  EXPECT_EQ(sketch_pixel(2.4999), 2);
}

TEST_F(beam_sketch, loads_of_0_or_below_point_away_from_the_beam) {
  // All line loads 0: no load scale, every block 4 high, heads at the top
  // (from (28, 96) to (25, 99)). Point loads G = -Q: no point scale, no
  // arrow.
  beam_model m = sketch_model({{4, 0, 10, 2}, {6, 0}});
  m.span_q_point[1] = -10;
  const beam_sketch_layout l = lay_out_beam_sketch(m, point_load_sum(m));
  EXPECT_FALSE(l.any_line_load);
  EXPECT_TRUE(l.point_loads);
  EXPECT_FALSE(l.any_point_load);
  draw(m);
  EXPECT_TRUE(black(100, 96) && black(25, 99) && black(31, 99));
  EXPECT_FALSE(black(100, 95) || black(25, 97));
  EXPECT_FALSE(black(132, 90) || black(132, 80)) << "no point arrow over x = 2 m";
  // A negative line load and point load: 20 high, heads at the top at 80;
  // the arrow 30 long on it, its head at 50.
  draw(sketch_model({{4, -5, -20, 2}}));
  EXPECT_TRUE(black(25, 83) && black(31, 83));
  EXPECT_FALSE(black(25, 97));
  EXPECT_TRUE(black(300, 50) && black(297, 53) && black(303, 53) && black(300, 79));
  EXPECT_FALSE(black(297, 77));
}

class beam_sketch_step : public beam_in_temporary_folder {
 protected:
  void SetUp() override {
    beam_in_temporary_folder::SetUp();
    use_window_keys(true);  // the key of the pause comes from here
    post_key('x');
  }
  void TearDown() override {
    use_window_keys(false);
    beam_in_temporary_folder::TearDown();
  }
  static int index_at(const std::string& bmp, int x, int y) {
    return static_cast<unsigned char>(bmp[1078 + static_cast<std::size_t>((199 - y) * 620 + x)]);
  }
};

TEST_F(beam_sketch_step, draws_the_entered_depths_and_saves_ergebnis_bmp) {
  // Span 1 of 4 m, 0.40 x 0.50: self weight 5 kN/m; span 2 of 6 m, 0.40 x
  // 0.25 with g = 5: 2.5 + 5 = 7.5 kN/m; no transverse load. Span 1 block:
  // 5 / 7.5 x 20 = 13.3 -> 13, top at y 87. With the depths of pass 333
  // (x 1.1) it would be 5.5 / 7.75 x 20 = 14.2 -> 14.
  beam_input in;
  in.a = "0";
  in.spans = {span_input{.l = "4", .b = "0.4", .h = "0.5"},
              span_input{.l = "6", .b = "0.4", .h = "0.25", .g_add = "5"}};
  write_beam_files(in);
  beam_program pass_333;  // the state the passes leave is not used
  pass_333.model.span_h[1] = 0.55f;
  beam_system_sketch(pass_333);
  EXPECT_TRUE(recorded_errors().empty());
  const std::string bmp = read_bytes("ergebnis.bmp");
  ASSERT_EQ(bmp.size(), 125078u);  // 1078 + 620 x 200
  EXPECT_EQ(index_at(bmp, 100, 100), 0);
  EXPECT_EQ(index_at(bmp, 100, 87), 0);
  EXPECT_EQ(index_at(bmp, 100, 86), 1);
  EXPECT_EQ(index_at(bmp, 450, 80), 0);  // span 2 governs: 20 high
  int title = 0;
  for (int y = 16; y < 32; ++y) {
    for (int x = 32; x < 400; ++x) title += index_at(bmp, x, y) == 0 ? 1 : 0;
  }
  EXPECT_GT(title, 100) << "the title in row 2";
  EXPECT_EQ(runtime_errors().key_text, "x");  // the pause took the key
}

}  // namespace

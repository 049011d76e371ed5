#include "wall_sketch.h"

#include <cmath>
#include <string>

#include "console_screen.h"
#include "key_pause.h"
#include "number_text.h"
#include "screen_image_export.h"
#include "wall_arithmetic.h"

namespace {

constexpr float sketch_margin = 50;
constexpr float room_across = sketch_width / 2 - sketch_margin;    // 260 px
constexpr float room_upwards = sketch_height - 2 * sketch_margin;  // 300 px
// The label cells reckon the saved area as 75 columns across and 15 rows
// down; the labels then stand a few cells off their dimension lines.
constexpr long double text_columns_of_area = 75;
constexpr long double text_rows_of_area = 15;

// A length in m drawn in pixels: metres to cm, times the scale.
long double pixels(float scale, long double metres) { return wide(scale) * metres * 100; }

// Text cell (from 1) of a pixel position, by the whole part.
long double text_cell(long double pixel, float extent, long double cells) {
  return std::floor(pixel / extent * cells) + 1;
}

// The clamps of a label cell; a cell that is no number (only from
// non-finite dimensions) counts as below the lower one.
long double at_least_cell(long double cell, long double low) { return cell >= low ? cell : low; }
long double at_most_cell(long double cell, long double high) { return cell > high ? high : cell; }

void line_between(const wall_sketch_layout& s, int from, int to) {
  draw_line(s.x[from], s.y[from], s.x[to], s.y[to]);
}

void draw_outline(const wall_sketch_layout& s) {
  constexpr int stem_and_heel[][2] = {{1, 2}, {2, 3}, {3, 4}, {4, 5},
                                      {5, 6}, {5, 7}, {7, 8}, {8, 9}};
  constexpr int toe[][2] = {{8, 10}, {9, 11}, {11, 12}, {12, 1}};
  for (const auto& pair : stem_and_heel) line_between(s, pair[0], pair[1]);
  if (s.with_toe) {
    for (const auto& pair : toe) line_between(s, pair[0], pair[1]);
  } else {
    line_between(s, 9, 1);  // the front face down to the underside
  }
}

// Base length 40 px below the underside; the right extension line starts
// 5 px higher; 45-degree ticks through both ends.
void draw_length_dimension(const wall_sketch_layout& s, float listed_total_length) {
  const long double xs = s.with_toe ? s.x[12] : s.x[1];
  const long double xe = s.x[2];
  const long double y0 = sketch_base_y;
  draw_line(xs, y0 + 40, xe, y0 + 40);
  draw_line(xs, y0 + 25, xs, y0 + 55);
  draw_line(xe, y0 + 20, xe, y0 + 55);
  draw_line(xs - 15, y0 + 55, xs + 15, y0 + 25);
  draw_line(xe - 15, y0 + 55, xe + 15, y0 + 25);
  locate_cursor(23, s.length_label_column - 1);
  print_screen(using_text("###.##m", listed_total_length), true);
}

// Height 40 px right of the heel end, from the underside to the top.
void draw_height_dimension(const wall_sketch_layout& s, float height_h) {
  const long double xe = s.x[2];
  const long double y0 = sketch_base_y;
  const long double yt = s.y[6];
  draw_line(xe + 40, y0, xe + 40, yt);
  draw_line(xe + 25, y0, xe + 55, y0);
  draw_line(xe + 25, yt, xe + 55, yt);
  draw_line(xe + 55, y0 + 15, xe + 25, y0 - 15);
  draw_line(xe + 55, yt + 15, xe + 25, yt - 15);
  locate_cursor(s.height_label_row + 4, s.height_label_column + 7);
  print_screen(using_text("##.##m", height_h), true);
}

}  // namespace

wall_sketch_layout lay_out_wall_sketch(const wall_values& w) {
  wall_sketch_layout s;
  float sx = stored(room_across / (wide(w.listed_total_length) * 100 + 100));
  float sy = stored(room_upwards / (wide(w.height_h) * 100 + 100));
  if (sx >= sy) {
    sx = sy;
  } else {
    sy = sx;
  }
  s.sketch_scale = sx;
  const float k = s.sketch_scale;
  s.with_toe = w.toe_length_l1 > 0;

  auto& x = s.x;
  auto& y = s.y;
  x[1] = sketch_front_x;
  y[1] = sketch_base_y;
  x[2] = stored(wide(x[1]) + pixels(k, wide(w.wall_thickness_d) + w.heel_length_l2));
  y[2] = y[1];
  x[3] = x[2];
  y[3] = stored(wide(y[1]) - pixels(k, w.foot_height_h1));
  x[4] = stored(wide(x[2]) - pixels(k, w.heel_length_l2));
  y[4] = y[3];
  x[5] = x[4];
  y[5] = stored(wide(y[3]) - pixels(k, wide(w.height_h) - w.foot_height_h1));
  x[6] = x[2];
  y[6] = y[5];
  x[7] = x[1];
  y[7] = y[5];
  x[8] = x[1];
  y[8] = stored(wide(y[3]) - pixels(k, w.front_cover_h2));
  x[9] = x[1];
  y[9] = y[3];
  if (s.with_toe) {
    x[10] = stored(wide(x[1]) - pixels(k, w.toe_length_l1));
    y[10] = y[8];
    x[11] = x[10];
    y[11] = y[3];
    x[12] = x[10];
    y[12] = y[1];
  }

  const long double xs = s.with_toe ? x[12] : x[1];
  long double length_column = text_cell((xs + x[2]) / 2, sketch_width, text_columns_of_area);
  length_column = at_most_cell(at_least_cell(length_column, 1), 60);
  s.length_label_column = static_cast<int>(length_column);

  long double height_column = text_cell(x[2], sketch_width, text_columns_of_area);
  long double height_row = text_cell(y[3], sketch_height, text_rows_of_area);
  height_row = at_least_cell(height_row, 1);
  height_column = at_least_cell(height_column, 1);
  height_row = at_most_cell(height_row, 21);
  height_column = at_most_cell(height_column, 60);
  s.height_label_row = static_cast<int>(height_row);
  s.height_label_column = static_cast<int>(height_column);
  return s;
}

void wall_section_sketch(const wall_values& wall) {
  clear_screen();
  set_sketch_screen();
  const wall_sketch_layout s = lay_out_wall_sketch(wall);
  clear_screen();
  draw_outline(s);
  draw_length_dimension(s, wall.listed_total_length);
  draw_height_dimension(s, wall.height_h);
  locate_cursor(2, 5);
  print_screen("S C H N I T T   W I N K E L S T U E T Z W A N D", true);
  save_screen_image(0, "ergebnis", retaining_wall_image_rows);
  locate_cursor(25, 1);
  pause_for_key();
}

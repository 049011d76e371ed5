/*
 * Draws the section in two stages: the layout turns centimetres into pixel corners and dimension
 * points without touching the screen, and the drawing functions then only read that layout. The
 * web height must be stored before the layout is made, because the corner heights are stacked from
 * it. Outline, dimensions and legend follow, and the picture is saved before the key step runs, so
 * that nothing this step prints gets into the file.
 */
#include "cross_section_sketch.h"

#include <initializer_list>
#include <string>

#include "console_screen.h"
#include "girder_arithmetic.h"
#include "number_text.h"
#include "screen_image_export.h"

namespace {

// Dimension ends are marked with small circles of 1 % of the height.
constexpr double tick_share = 0.01;
// Text positions from pixels: 24 rows over the drawing height, 75 columns
// over its width.
constexpr double text_rows_per_height = 24;
constexpr double text_columns_per_width = 75;
// The legend's value column; its heading starts six columns to the left.
constexpr int legend_column = 53;
constexpr double concrete_unit_weight = 25;  // kN/m3

// Gives a fractional row, passed on to locate_cursor unrounded. The underside at y = 360 is 360 /
// 400 * 24 = 21.6, and an offset of 1 puts its text at 22.6.
real text_row(real y, int offset) { return y / sketch_height * text_rows_per_height + offset; }
real text_column(real x, int offset) { return x / sketch_width * text_columns_per_width + offset; }

void print_dimension_value(real row, real column, float value) {
  locate_cursor(row, column);
  print_screen(using_text("####.#", value), true);
}

void draw_ticks(const sketch_layout& l, float radius, std::initializer_list<int> points) {
  for (const int k : points) draw_circle(l.dim_x[k], l.dim_y[k], radius);
}

void draw_dimension_line(const sketch_layout& l, int from, int to) {
  draw_line(l.dim_x[from], l.dim_y[from], l.dim_x[to], l.dim_y[to]);
}

// A literal item of the legend: make_fit first, as a print statement does.
void print_literal(const std::string& text, bool line_end) {
  make_fit(text);
  print_screen(text, line_end);
}

// Label and unit go through make_fit, the formatted number does not; only the unit ends the line,
// so the three items stay on one row.
void print_legend_value(int row, const std::string& label, const char* pattern, float value,
                        const std::string& unit) {
  locate_cursor(row, legend_column);
  print_literal(label, false);
  print_screen(using_text(pattern, value), false);
  print_literal(unit, true);
}

// Bottom width, web width, top width and total depth: each line with its
// circles and then its value.
void draw_main_dimensions(const girder_program& program, const sketch_layout& l, float radius) {
  const section_design_data& s = program.section;
  const float Bo = s.sec_bo;
  // The member names mislead here: sec_bu holds the web width B, and sec_b_override holds the
  // bottom flange width Bu.
  const float B = s.sec_bu;
  const float Bu = s.sec_b_override;
  const auto& x = l.outline_x;
  const auto& y = l.outline_y;
  if (Bu > 0) {
    draw_dimension_line(l, 1, 2);
    draw_ticks(l, radius, {1, 2});
    print_dimension_value(text_row(l.dim_y[1], 1), text_column(x[1], 6), Bu);
  }
  draw_dimension_line(l, 3, 4);
  draw_ticks(l, radius, {3, 4});
  // A plain rectangular section has its web value two rows below the dimension line's height; with
  // a flange the value stays level with the line. Both columns count from corner 11, the left edge
  // of the web.
  if (Bo == 0 && Bu == 0) {
    print_dimension_value(text_row(l.dim_y[3], 2), text_column(x[11], 2), B);
  } else {
    print_dimension_value(text_row(l.dim_y[3], 0), text_column(x[11], 1), B);
  }
  if (Bo > 0) {
    draw_dimension_line(l, 5, 6);
    draw_ticks(l, radius, {5, 6});
    print_dimension_value(text_row(l.dim_y[5], 1), text_column(x[8], 4), Bo);
  }
  // Drawn without a condition, as every section has a total depth. Corners 1 and 8 are the
  // underside and the top edge, so the value stands near mid-depth.
  draw_dimension_line(l, 7, 8);
  draw_ticks(l, radius, {7, 8});
  print_dimension_value(text_row((static_cast<real>(y[1]) + y[8]) / 2, 1),
                        text_column(l.dim_x[7], 2), s.sec_d);
}

// The depth chain on the right: flange and haunch depths, the straight web
// left out; all lines first, then all circles, then all values.
void draw_depth_chain(const girder_program& program, const sketch_layout& l, float radius) {
  const float Ho = program.section.sec_do_flange;
  const float HVo = program.section.sec_do_haunch;
  const float Hu = program.girder.Hu;
  const float HVu = program.girder.HVu;
  if (Hu > 0) draw_dimension_line(l, 9, 10);
  if (HVu > 0) draw_dimension_line(l, 10, 11);
  if (HVo > 0) draw_dimension_line(l, 12, 13);
  if (Ho > 0) draw_dimension_line(l, 13, 14);
  // Points 10 and 13 each border two segments; their circles are drawn with the flange depth
  // alone, so that none is drawn twice.
  if (Hu > 0) draw_ticks(l, radius, {9, 10});
  if (HVu > 0) draw_ticks(l, radius, {11});
  if (HVo > 0) draw_ticks(l, radius, {12});
  if (Ho > 0) draw_ticks(l, radius, {13, 14});
  const auto& y = l.outline_y;
  const real column = text_column(l.dim_x[9], 3);
  // Midpoint between two corner heights, where the value of that segment is placed before its row
  // offset.
  auto middle = [&y](int a, int b) { return (static_cast<real>(y[a]) + y[b]) / 2; };
  if (Hu > 0) print_dimension_value(text_row(middle(2, 3), 1), column, Hu);
  if (HVu > 0) print_dimension_value(text_row(middle(3, 4), 2), column, HVu);
  if (HVo > 0) print_dimension_value(text_row(middle(5, 6), 1), column, HVo);
  if (Ho > 0) print_dimension_value(text_row(middle(6, 7), 0), column, Ho);
}

}  // namespace

sketch_layout layout_cross_section(const girder_program& program) {
  const section_design_data& s = program.section;
  const girder_values& g = program.girder;
  const real Bo = s.sec_bo;
  const real Ho = s.sec_do_flange;
  const real HVo = s.sec_do_haunch;
  const real B = s.sec_bu;
  const real Bu = s.sec_b_override;
  float widest_width = s.sec_bo > s.sec_bu ? s.sec_bo : s.sec_bu;
  if (s.sec_b_override > widest_width) widest_width = s.sec_b_override;

  sketch_layout l;
  // The smaller of the two scales is taken, so both limits hold at once. For a depth of 120 cm and
  // a widest part of 40 cm they are 320 / 120 = 2.67 and 186 / 40 = 4.65 pixels per cm, and 2.67
  // is used. Depth and widest width are divisors and must not be 0.
  const float depth_scale = stored(0.8 * sketch_height / s.sec_d);
  const float width_scale = stored(0.3 * sketch_width / widest_width);
  l.sketch_scale = depth_scale < width_scale ? depth_scale : width_scale;
  const real sc = l.sketch_scale;

  auto& x = l.outline_x;
  auto& y = l.outline_y;
  // Centres the bottom flange under the widest part. Without a bottom flange, corners 1 and 2 fall
  // together on the centre line: 62 + 40 / 2 * 2.67 = 115.3 for the same section. The signed half
  // differences below then still lead to the right web and top flange edges.
  x[1] = stored(0.1 * sketch_width + (widest_width - Bu) / 2 * sc);
  y[1] = stored(sketch_height - 0.1 * sketch_height);
  x[2] = stored(x[1] + Bu * sc);
  y[2] = y[1];
  x[3] = x[2];
  // Corners 2 to 7 climb the right side; y grows downwards, so each depth is subtracted from the
  // height before it.
  y[3] = stored(y[1] - g.Hu * sc);
  x[4] = stored(x[3] - (Bu - B) / 2 * sc);
  y[4] = stored(y[3] - g.HVu * sc);
  x[5] = x[4];
  y[5] = stored(y[4] - g.web_height * sc);
  x[6] = stored(x[3] + (Bo - Bu) / 2 * sc);
  y[6] = stored(y[5] - HVo * sc);
  x[7] = x[6];
  y[7] = stored(y[6] - Ho * sc);
  // The left side takes its heights from the right corners, which must therefore be set first;
  // only the x values are mirrored.
  x[12] = x[1];
  y[12] = y[3];
  x[9] = stored(x[12] - (Bo - Bu) / 2 * sc);
  y[9] = y[6];
  x[8] = x[9];
  y[8] = y[7];
  x[11] = stored(x[4] - B * sc);
  y[11] = y[4];
  x[10] = x[11];
  y[10] = y[5];
  // Repeats corner 1, so that the outline loop can close the ring without a special case.
  x[13] = x[1];
  y[13] = y[1];

  auto& dx = l.dim_x;
  auto& dy = l.dim_y;
  dx[1] = x[1];
  dy[1] = stored(y[1] + 0.03 * sketch_height);
  dx[2] = x[2];
  dy[2] = dy[1];
  dx[3] = x[11];
  dy[3] = stored((static_cast<real>(y[4]) + y[5]) / 2);
  dx[4] = x[4];
  dy[4] = dy[3];
  dx[5] = x[8];
  dy[5] = stored(y[7] - 0.04 * sketch_height);
  dx[6] = x[7];
  dy[6] = dy[5];
  dx[7] = stored(x[9] - 0.05 * sketch_width);
  dy[7] = y[1];
  dx[8] = dx[7];
  dy[8] = y[8];
  const float chain_x = stored(x[6] + 0.05 * sketch_width);
  // Chain points 9 to 14 take the heights of corners 2 to 7, the right edge from bottom to top;
  // the index k - 9 keeps the two in step.
  const int chain_heights[] = {2, 3, 4, 5, 6, 7};
  for (int k = 9; k <= 14; ++k) {
    dx[k] = chain_x;
    dy[k] = y[chain_heights[k - 9]];
  }
  return l;
}

void draw_cross_section(girder_program& program) {
  const section_design_data& s = program.section;
  girder_values& g = program.girder;
  clear_screen();
  set_sketch_screen();
  clear_screen();
  // The web is what flanges and haunches leave of the total depth: 120 - 15 - 5 - 20 - 10 = 70 cm.
  // The layout reads it, so it has to be stored first.
  g.web_height =
      stored(static_cast<real>(s.sec_d) - s.sec_do_flange - s.sec_do_haunch - g.Hu - g.HVu);
  const sketch_layout l = layout_cross_section(program);
  // Twelve edges, the last running from corner 12 to corner 13.
  for (int i = 1; i <= 12; ++i) {
    draw_line(l.outline_x[i], l.outline_y[i], l.outline_x[i + 1], l.outline_y[i + 1]);
  }
  const float tick_radius = stored(tick_share * sketch_height);
  draw_main_dimensions(program, l, tick_radius);
  draw_depth_chain(program, l, tick_radius);

  locate_cursor(2, legend_column - 6);
  print_literal("Gewaehlter Querschnitt in cm", true);
  locate_cursor(3, legend_column - 6);
  print_literal(std::string(28, '-'), true);
  print_legend_value(5, "z,s      =", "##.####", g.centroid_z, " m");
  print_legend_value(6, "Flaeche  =", "##.####", s.sec_ac, " m2");
  // Area in m2 times kN/m3 gives kN per metre of girder: 0.3 m2 weighs 7.5 kN/m. Stored before the
  // legend line that prints it.
  g.Eg = stored(static_cast<real>(s.sec_ac) * concrete_unit_weight);
  print_legend_value(7, "Eg       =", "####.##", g.Eg, " KN/m");
}

void cross_section_sketch(girder_program& program, sketch_key_step wait_for_key_step) {
  draw_cross_section(program);
  save_screen_image(0, "ergebnis", girder_image_rows);
  locate_cursor(25, 1);
  wait_for_key_step();
}

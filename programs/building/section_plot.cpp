/*
 * Turns the building's dimensions into pixel positions and draws a vertical section from them.
 * lay_out_section picks one scale for both directions, fills the storey and span tables and adds
 * them up to slab and axis positions. section_plot takes the finished layout and draws the
 * columns, footings, slabs and both dimensions. The tables count from 1 and need one position
 * beyond the last span or storey, so the fill routines stop one entry early. The picture is saved
 * before the prompt is printed.
 */
#include "section_plot.h"

#include <cmath>
#include <string>

#include "building_arithmetic.h"
#include "console_screen.h"
#include "key_pause.h"
#include "number_text.h"
#include "screen_image_export.h"

namespace {

constexpr float plot_left = 50;   // x0
constexpr float plot_base = 360;  // y0
constexpr long double plot_width = 520;
constexpr long double plot_height = 360;
// The label cells reckon the saved 620 x 460 area as 75 columns and 25
// rows; the values then stand a few cells off their dimension lines.
constexpr long double area_width = 620;
constexpr long double area_height = 460;
constexpr long double columns_of_area = 75;
constexpr long double rows_of_area = 25;

// A text cell of a pixel position by the whole part; the clamps below let
// a cell that is no number (from a non-finite dimension) fall to the low end.
long double text_cell(long double pixel, long double extent, long double cells) {
  // Cells count from 1: pixel 310 of 620 over 75 columns gives 37.5, whole part 37, so cell 38.
  return std::floor(pixel / extent * cells) + 1;
}
long double at_least(long double cell, long double low) { return cell >= low ? cell : low; }
// A cell that is no number passes through here unchanged, because the comparison is false.
// at_least therefore has to run first, or the cast to int would get a value it cannot convert.
long double at_most(long double cell, long double high) { return cell > high ? high : cell; }

// Entries n of a count (whole, at most the table's room).
int table_entries(long double count) {
  // The negated test also catches a count that is no number, which `count <= 0` would let through.
  if (!(count > 0)) return 0;
  // With at most size - 2 entries, position n + 1 still lands on the last index, size - 1.
  const long double room = plot_table_size - 2;
  return static_cast<int>(count < room ? count : room);
}

void fill_storeys(const building_values& b, section_plot_layout& s) {
  int m = 0;
  auto add = [&](float height_m) {
    // Storeys beyond the table's room are dropped, which keeps slab m + 1 inside slab_y.
    if (m + 1 < plot_table_size - 1)
      s.storey_cm[static_cast<std::size_t>(++m)] = stored(100 * wide(height_m));
  };
  // The order EG, OG, DG matters, since lay_out_section stacks the storeys from the base line in
  // table order. A storey without height gets no entry.
  if (b.storey_h_eg > 0) add(b.storey_h_eg);
  if (b.storey_h_og > 0) {
    const int og = table_entries(b.og_count);
    for (int i = 0; i < og; ++i) add(b.storey_h_og);
  }
  if (b.storey_h_dg > 0) add(b.storey_h_dg);
  s.storeys = m;
}

void fill_spans(const building_values& b, section_plot_layout& s) {
  int n = 0;
  if (b.load_direction == load_direction_length) {
    // n counts axes, one more than the spans: an axis_count of 4 gives five axes and the spans 1
    // to 4.
    n = table_entries(wide(b.axis_count) + 1);
    for (int k = 1; k <= n - 1; ++k)
      s.span_cm[static_cast<std::size_t>(k)] = stored(100 * wide(b.axis_a1));
  } else {
    // Two end spans of axis_a2 enclose the middle spans of axis_a3. With mid_axis_count 3 the
    // count is 5 and n is 6: spans 1 and 5 take axis_a2, spans 2 to 4 axis_a3.
    long double count = b.axis_a2 > 0 ? 2 : 0;
    if (b.axis_a3 > 0) count += b.mid_axis_count;
    n = table_entries(count + 1);
    for (int k = 1; k <= n - 1; ++k)
      s.span_cm[static_cast<std::size_t>(k)] = stored(100 * wide(b.axis_a3));
    // Overwrites the ends after the uniform fill. Without middle spans n is 3, and both spans
    // become axis_a2.
    if (b.axis_a2 > 0 && n >= 2) {
      s.span_cm[1] = stored(100 * wide(b.axis_a2));
      s.span_cm[static_cast<std::size_t>(n - 1)] = stored(100 * wide(b.axis_a2));
    }
  }
  s.axes = n;
}

void draw_footing(const section_plot_layout& s, long double x, float width_m, float height_m) {
  // Metres become cm and then pixels: a footing 2 m wide and 0.5 m high at scale 0.25 reaches 25
  // pixels to either side of x and 12.5 below the base line.
  const long double half = 100 * wide(width_m) * s.scale / 2;
  const long double top = s.y0;
  const long double bottom = s.y0 + 100 * wide(height_m) * s.scale;
  draw_line(x - half, top, x + half, top);
  draw_line(x - half, bottom, x + half, bottom);
  draw_line(x - half, top, x - half, bottom);
  draw_line(x + half, top, x + half, bottom);
}

void draw_length_dimension(const section_plot_layout& s) {
  const long double x0 = s.x0, x1 = s.x1, y0 = s.y0;
  draw_line(x0 - 15, y0 + 50, x1 + 15, y0 + 50);
  // Each oblique stroke is centred on the crossing of the dimension line with an end of the
  // section.
  draw_line(x0 - 15, y0 + 65, x0 + 15, y0 + 35);
  draw_line(x1 - 15, y0 + 65, x1 + 15, y0 + 35);
  draw_line(x1, y0 + 65, x1, y0 + 35);
  draw_line(x0, y0 + 65, x0, y0 + 35);
  locate_cursor(26, s.length_column - 1);
  const std::string value = using_text("####.##m ", s.drawn_length);
  make_fit(value);
  print_screen(value, true);
}

void draw_height_dimension(const section_plot_layout& s, float height_m) {
  const long double x1 = s.x1, y0 = s.y0, y1 = s.y1;
  draw_line(x1 + 50, y0 + 15, x1 + 50, y1 - 15);
  draw_line(x1 + 65, y0 + 15, x1 + 35, y0 - 15);
  draw_line(x1 + 65, y1 + 15, x1 + 35, y1 - 15);
  draw_line(x1 + 65, y1, x1 + 35, y1);
  draw_line(x1 + 65, y0, x1 + 35, y0);
  locate_cursor(s.height_row + 2, s.height_column + 1);
  const std::string value = using_text("####.##m", height_m);
  make_fit(value);
  print_screen(value, true);
}

}  // namespace

section_plot_layout lay_out_section(const building_values& b) {
  section_plot_layout s;
  s.drawn_length = b.load_direction == load_direction_length ? b.building_length : b.building_width;
  // The added 100 cm also keeps the divisors below above 0 when a dimension is 0.
  const float length_cm = stored(100 * wide(s.drawn_length) + 100);     // Lc
  const float height_cm = stored(100 * wide(b.building_height) + 100);  // Hc
  const long double by_length = plot_width / length_cm;
  const long double by_height = plot_height / height_cm;
  // The smaller quotient lets both directions fit. For 20 m by 10 m, 520 / 2100 = 0.248 is taken
  // over 360 / 1100 = 0.327.
  s.scale = stored(by_length < by_height ? by_length : by_height);

  // Both tables and their counts must be filled before the position loops below read them.
  fill_storeys(b, s);
  fill_spans(b, s);

  s.x0 = plot_left;
  s.y0 = plot_base;
  // Subtracted because y grows downwards: 10 m at scale 0.248 puts the top at about 112.
  s.y1 = stored(plot_base - 100 * wide(b.building_height) * s.scale);
  s.x1 = stored(plot_left + 100 * wide(s.drawn_length) * s.scale);
  s.axis_x[1] = s.x0;
  for (int k = 1; k <= s.axes; ++k) {
    const auto i = static_cast<std::size_t>(k);
    s.axis_x[i + 1] = stored(wide(s.axis_x[i]) + wide(s.span_cm[i]) * s.scale);
  }
  s.slab_y[1] = s.y0;
  for (int j = 1; j <= s.storeys; ++j) {
    const auto i = static_cast<std::size_t>(j);
    // Each slab starts from the one below: a 3 m storey at scale 0.25 moves from 360 up to 285.
    s.slab_y[i + 1] = stored(wide(s.slab_y[i]) - wide(s.storey_cm[i]) * s.scale);
  }

  const long double middle = (wide(s.x0) + s.x1) / 2;
  s.length_column =
      static_cast<int>(at_most(at_least(text_cell(middle, area_width, columns_of_area), 1), 60));
  long double column = text_cell(wide(s.x1) + 50, area_width, columns_of_area);
  long double row = text_cell((wide(s.y0) - s.y1) / 2 + 50, area_height, rows_of_area);
  // The low bounds come before the high ones so that a value that is no number is already
  // replaced. An x1 of 500 gives column 67, which the high bound cuts to 65.
  row = at_least(row, 1);
  column = at_least(column, 1);
  row = at_most(row, 22);
  column = at_most(column, 65);
  s.height_row = static_cast<int>(row);
  s.height_column = static_cast<int>(column);
  return s;
}

void section_plot(const building_values& b) {
  clear_screen();
  set_sketch_screen();
  const section_plot_layout s = lay_out_section(b);
  clear_screen();
  const bool footings = b.soil_pressure_allow > 0;

  draw_line(s.x0, s.y0, s.x0, s.y1);
  if (footings) draw_footing(s, s.x0, b.footing_outer_max, b.footing_outer_h);
  for (int k = 1; k <= s.axes; ++k) {
    const long double x = s.axis_x[static_cast<std::size_t>(k) + 1];
    draw_line(x, s.y0, x, s.y1);
    // Pass k stands on axis k + 1. With 6 axes, k = 1 to 4 puts inner footings under axes 2 to 5;
    // the end axes are left to the outer footings drawn at x0 and x1.
    if (k < s.axes - 1 && footings) draw_footing(s, x, b.footing_inner_max, b.footing_inner_h);
  }
  if (footings) draw_footing(s, s.x1, b.footing_outer_max, b.footing_outer_h);
  for (int j = 1; j <= s.storeys; ++j) {
    const long double y = s.slab_y[static_cast<std::size_t>(j) + 1];
    draw_line(s.x0, y, s.x1, y);
  }

  draw_length_dimension(s);
  draw_height_dimension(s, b.building_height);
  locate_cursor(28, 49);
  const std::string title = "G E B A E U D E S C H N I T T";
  make_fit(title);
  print_screen(title, true);
  save_screen_image(0, "ergebnis", building_image_rows);
  locate_cursor(27, 1);
  pause_for_key();
}

#include "stair_section_sketch.h"

#include <cmath>
#include <string>

#include "arithmetic.h"
#include "console_screen.h"
#include "key_pause.h"
#include "number_text.h"
#include "screen_image_export.h"
#include "stored_value.h"

namespace {

// The drawing area (the saved picture) and its margins, pixels.
constexpr float area_width = image_area_width;
constexpr float area_height = staircase_image_rows;
constexpr float margin_x = 50;
constexpr float margin_y = 50;

// Character cells of the sketch screen: the text rows and columns come
// from pixel positions on 75 columns and 25 rows of the area.
constexpr float cell_columns = 75;
constexpr float cell_rows = 25;

struct point {
  float x;
  float y;
};

void line(point from, point to) { draw_line(from.x, from.y, to.x, to.y); }

void text_at(real row, real column, const std::string& text) {
  locate_cursor(row, column);
  screen_line(text);
}

// INT of a text position: the integer part.
int whole_part(real value) { return static_cast<int>(integer_part(value)); }

// Lengths in metres as pixels at scale s: 100 v s.
class sketch_scale {
 public:
  explicit sketch_scale(float s) : s_(s) {}
  real operator()(float metres) const { return static_cast<real>(100) * metres * s_; }

 private:
  float s_;
};

// The scale fits L + 1 m into 570 and H + 1 m into 300 pixels, the same
// for both directions.
float fitted_scale(const staircase_values& s) {
  const float sx =
      stored((area_width - margin_x) / (static_cast<real>(100) * s.stair_length + 100));
  const float sy =
      stored((area_height - 2 * margin_y) / (static_cast<real>(100) * s.stair_height + 100));
  return sx < sy ? sx : sy;
}

// The step profile: the first tread and riser, the bottom corbel, the
// general steps, the last riser and tread and the top corbel. Returns the
// first and the last inner corner the soffit is drawn under.
struct inner_corners {
  point first;
  point last;
};
inner_corners draw_step_profile(const staircase_values& s, const sketch_scale& p,
                                const stair_section_points& at) {
  const float x0 = at.x_left;
  const float y0 = at.y_bottom;
  const float xa = stored(x0 + p(s.tread_first));
  const float bottom_corbel_y = stored(y0 + p(s.corbel_height_bottom));
  const float bottom_corbel_x = stored(x0 + p(s.corbel_length_bottom));
  line({x0, y0}, {xa, y0});
  line({x0, y0}, {x0, bottom_corbel_y});
  line({x0, bottom_corbel_y}, {bottom_corbel_x, bottom_corbel_y});
  line({bottom_corbel_x, bottom_corbel_y},
       {bottom_corbel_x, stored(y0 + p(s.landing_height_bottom))});
  const float first_riser_top = stored(y0 - p(s.riser_first));
  line({xa, y0}, {xa, first_riser_top});
  point corner = {stored(xa + p(s.tread_general)), first_riser_top};
  line({xa, first_riser_top}, corner);

  inner_corners corners = {corner, corner};
  // The general steps, i = 2 to n - 1 on a 64-bit floating counter, as the
  // riser count is a floating value: n - 2 of them for a whole n, up to the
  // largest whole number not above n - 1 for a fractional one. Whole steps
  // from 2 on are exact, and n is at most 100.
  const double last_step = static_cast<double>(s.riser_count) - 1;
  for (double i = 2; i <= last_step; i += 1) {  // NOLINT(clang-analyzer-security.FloatLoopCounter)
    corners.last = corner;
    const float riser_top = stored(corner.y - p(s.riser_general));
    line(corner, {corner.x, riser_top});
    const float tread_end = stored(corner.x + p(s.tread_general));
    line({corner.x, riser_top}, {tread_end, riser_top});
    corner = {tread_end, riser_top};
  }

  const float xr = at.x_right;
  const float yt = at.y_top;
  const float last_riser_top = stored(corner.y - p(s.riser_last));
  line(corner, {corner.x, last_riser_top});
  line({corner.x, last_riser_top}, {xr, yt});  // the last tread ends at the top end point
  const float top_corbel_y = stored(yt + p(s.corbel_height_top));
  const float top_corbel_x = stored(xr - p(s.corbel_length_top));
  line({xr, yt}, {xr, top_corbel_y});
  line({xr, top_corbel_y}, {top_corbel_x, top_corbel_y});
  line({top_corbel_x, top_corbel_y}, {top_corbel_x, stored(yt + p(s.landing_height_top))});
  return corners;
}

// The length dimension with its ticks and text above the top level.
void draw_length_dimension(const staircase_values& s, const stair_section_points& at) {
  const float x0 = at.x_left;
  const float xr = at.x_right;
  const float yt = at.y_top;
  line({x0 - 15, yt - 50}, {xr + 15, yt - 50});
  line({x0 + 15, yt - 65}, {x0 - 15, yt - 35});
  line({xr + 15, yt - 65}, {xr - 15, yt - 35});
  line({xr, yt - 65}, {xr, yt - 35});
  line({x0, yt - 65}, {x0, yt - 35});
  int column = whole_part((static_cast<real>(x0) + xr) / 2 / area_width * cell_columns) + 1;
  if (column < 1) column = 1;
  if (column > 60) column = 60;
  text_at(4, column - 1, using_text("###.##m ", s.stair_length));
}

// The height dimension with its ticks and text right of the right end;
// gives the text column that the slope, thickness and top kink texts
// start from.
int draw_height_dimension(const staircase_values& s, const stair_section_points& at) {
  const float y0 = at.y_bottom;
  const float xr = at.x_right;
  const float yt = at.y_top;
  line({xr + 50, y0 + 15}, {xr + 50, yt - 15});
  line({xr + 65, y0 + 15}, {xr + 35, y0 - 15});
  line({xr + 65, yt + 15}, {xr + 35, yt - 15});
  line({xr + 65, yt}, {xr + 35, yt});
  line({xr + 65, y0}, {xr + 35, y0});
  int column = whole_part((static_cast<real>(xr) + margin_x) / area_width * cell_columns) + 1;
  // The row is taken from half the height below the margin: the middle of
  // the dimension only when the top level lies on the margin.
  int row = whole_part(((static_cast<real>(y0) - yt) / 2 + margin_y) / area_height * cell_rows) + 1;
  if (row < 1) row = 1;
  if (column < 1) column = 1;
  if (row > 22) row = 22;
  if (column > 65) column = 65;
  text_at(row + 2, column + 1, using_text("###.##m", s.stair_height));
  return column;
}

// The kink of the soffit from P with the landing underside at y: the soffit
// runs E / D to the side per pixel down.
float kink_x(point soffit, float landing_y, const staircase_values& s) {
  const float drop = stored(static_cast<real>(soffit.y) - landing_y);
  return stored(soffit.x + static_cast<real>(drop) * s.tread_general / s.riser_general);
}

}  // namespace

stair_section_points draw_stair_section(staircase_values& s, float pi_constant) {
  clear_screen();
  set_sketch_screen();
  stair_section_points at;
  at.scale = fitted_scale(s);
  clear_screen();
  const sketch_scale p(at.scale);
  at.x_left = margin_x;
  at.y_bottom = area_height - 2 * margin_y;
  at.y_top = stored(at.y_bottom - p(s.stair_height));
  at.x_right = stored(at.x_left + p(s.stair_length));

  const inner_corners corners = draw_step_profile(s, p, at);
  draw_length_dimension(s, at);
  int column = draw_height_dimension(s, at);

  const float theta = stored(std::atan(static_cast<real>(s.tread_general) / s.riser_general));
  const float slope = stored(90 - static_cast<real>(theta) * 180 / pi_constant);
  if (column < 11) column = 11;
  text_at(22, column - 10, using_text("Neigung ###.###\xF8", slope));

  // The soffit lies d below the inner corners along the flight's normal:
  // with theta = atan(E / D) the flight runs along (sin, -cos) on the
  // screen, its normal (cos, sin) points to the right and down, so the slab
  // is drawn d thick. The kinks, their distances and the hint of the mesh
  // proposal follow from this soffit.
  const float dx = stored(std::cos(static_cast<real>(theta)) * s.stair_thickness * 100 * at.scale);
  const float dy = stored(std::sin(static_cast<real>(theta)) * s.stair_thickness * 100 * at.scale);
  const point p1 = {stored(static_cast<real>(corners.first.x) + dx),
                    stored(static_cast<real>(corners.first.y) + dy)};
  const point p2 = {stored(static_cast<real>(corners.last.x) + dx),
                    stored(static_cast<real>(corners.last.y) + dy)};
  at.soffit_first_x = p1.x;
  at.soffit_first_y = p1.y;
  at.soffit_last_x = p2.x;
  at.soffit_last_y = p2.y;
  line(p1, p2);
  if (column < 16) column = 16;
  text_at(20, column - 15, using_text("Dicke ##.###m", s.stair_thickness));

  // Each kink is drawn where the soffit meets its landing underside, also
  // beyond its end of the flight; its distance from that end is then
  // negative.
  const float kink_radius = margin_y / 20;
  const float bottom_landing_y = stored(at.y_bottom + p(s.landing_height_bottom));
  const point bottom_kink = {kink_x(p1, bottom_landing_y, s), bottom_landing_y};
  line(p1, bottom_kink);
  line({stored(at.x_left + p(s.corbel_length_bottom)), bottom_landing_y}, bottom_kink);
  draw_circle(bottom_kink.x, bottom_kink.y, kink_radius);
  s.kink_distance_bottom = stored((static_cast<real>(bottom_kink.x) - at.x_left) / at.scale / 100);

  const float top_landing_y = stored(at.y_top + p(s.landing_height_top));
  const point top_kink = {kink_x(p2, top_landing_y, s), top_landing_y};
  line(p2, top_kink);
  line({stored(at.x_right - p(s.corbel_length_top)), top_landing_y}, top_kink);
  draw_circle(top_kink.x, top_kink.y, kink_radius);
  const float top_kink_from_left =
      stored((static_cast<real>(top_kink.x) - at.x_left) / at.scale / 100);
  s.kink_distance_top = stored(static_cast<real>(s.stair_length) - top_kink_from_left);
  at.kink_bottom_x = bottom_kink.x;
  at.kink_bottom_y = bottom_kink.y;
  at.kink_top_x = top_kink.x;
  at.kink_top_y = top_kink.y;

  text_at(24, 2, using_text("Schnittpunkt ##.###m", s.kink_distance_bottom));
  text_at(24, column - 10, using_text("Schnittpunkt ##.###m", s.kink_distance_top));
  text_at(2, 5, "S C H N I T T   T R E P P E");
  return at;
}

void stair_section_sketch(staircase_values& stair, float pi_constant) {
  draw_stair_section(stair, pi_constant);
  // The picture holds the sketch as drawn; the prompt comes after it.
  save_screen_image(0, "ergebnis", staircase_image_rows);
  locate_cursor(25, 1);
  pause_for_key();
}

/*
 * Turns the beam model into positions in metres and pixel scales for the system sketch. The layout
 * is built first: loads summed per span, supports placed by adding up span lengths, scales taken
 * from the largest magnitudes. The height and arrow functions then only read that layout, so they
 * need it finished.
 */
#include "beam_sketch_layout.h"

#include <cmath>

#include "arithmetic.h"
#include "beam_arithmetic.h"
#include "beam_stability.h"

namespace {

// The largest magnitude of values 1 to n; the first of equal ones stays.
float largest_magnitude(const span_array& values, int spans) {
  float largest = 0;
  for (int i = 1; i <= spans; ++i) {
    if (std::fabs(values[i]) > largest) largest = std::fabs(values[i]);
  }
  return largest;
}

long double at_least_visible(long double pixels) {
  return pixels < sketch_least_height ? sketch_least_height : pixels;
}

}  // namespace

beam_sketch_layout lay_out_beam_sketch(const beam_model& model, float beam_has_point_loads) {
  beam_sketch_layout l;
  l.spans = valid_span_count(model);
  const int n = l.spans;
  for (int i = 1; i <= n; ++i) {
    l.sketch_line_load[i] =
        stored(static_cast<real>(model.span_g_total[i]) + model.span_q_total[i]);
    l.sketch_point_load[i] =
        stored(static_cast<real>(model.span_g_point[i]) + model.span_q_point[i]);
  }
  l.support_x[1] = 0;
  for (int k = 2; k <= n + 1; ++k) {
    l.support_x[k] = stored(static_cast<real>(l.support_x[k - 1]) + model.span_l[k - 1]);
  }
  float length = stored(static_cast<real>(l.support_x[n + 1]) - l.support_x[1]);
  // Without a valid span count both ends are support 1 and the length is 0; 1 m keeps the division
  // defined.
  if (length == 0) length = 1;
  l.sx = stored(sketch_usable_width / length);

  const float q_max = largest_magnitude(l.sketch_line_load, n);
  l.any_line_load = q_max > 0;
  // A largest load of 40 kN/m gives 0.5 pixels per kN/m, so 10 kN/m is drawn 5 pixels high.
  if (l.any_line_load) l.load_scale = stored(sketch_largest_block / q_max);

  l.point_loads = beam_has_point_loads > 0;
  if (l.point_loads) {
    for (int i = 1; i <= n; ++i) {
      l.point_x[i] = stored(static_cast<real>(l.support_x[i]) + model.span_x_point[i]);
    }
    const float p_max = largest_magnitude(l.sketch_point_load, n);
    // G = 5 and Q = -5 cancel to 0 although the span has point loads; the scale then stays 0
    // instead of dividing by 0.
    l.any_point_load = p_max > 0;
    if (l.any_point_load) l.point_scale = stored(sketch_largest_arrow / p_max);
  }
  return l;
}

long double sketch_pixel(long double value) { return integer_part(value + 0.5); }

long double load_block_height(const beam_sketch_layout& layout, int span) {
  if (!layout.any_line_load) return sketch_least_height;
  return at_least_visible(sketch_pixel(std::fabs(static_cast<real>(layout.sketch_line_load[span])) *
                                       layout.load_scale));
}

// With a point scale of 0 the product is 0 and the arrow gets the least length.
long double point_arrow_length(const beam_sketch_layout& layout, int span) {
  return at_least_visible(sketch_pixel(
      std::fabs(static_cast<real>(layout.sketch_point_load[span])) * layout.point_scale));
}

// The scales of the beam system sketch: the beam spread over x = 20 to 580
// pixels whatever its length, the largest line load drawn 20 pixels high and
// the largest point load 30 pixels long.
#pragma once

#include <array>

#include "beam_model.h"

// Drawing area and its fixed measures, pixels (y grows downwards).
inline constexpr long double sketch_margin = 20;
inline constexpr long double sketch_usable_width = 560;
inline constexpr long double sketch_beam_level = 100;
inline constexpr long double sketch_dimension_offset = 30;  // dimension line below the beam
inline constexpr long double sketch_largest_block = 20;
inline constexpr long double sketch_largest_arrow = 30;  // 1.5 x the margin
inline constexpr long double sketch_least_height = 4;    // of a block or an arrow

struct beam_sketch_layout {
  int spans = 0;
  std::array<float, max_beam_supports + 1> support_x{};  // m from the left end, support k
  span_array sketch_line_load{};                         // kN/m, g + q of span i
  span_array sketch_point_load{};                        // kN, G + Q of span i
  span_array point_x{};                                  // m from the left end
  float sx = 0;                                          // pixels per m
  bool any_line_load = false;   // false: every block is drawn 4 pixels high
  float load_scale = 0;         // pixels per kN/m
  bool point_loads = false;     // beam_has_point_loads above 0
  bool any_point_load = false;  // some G + Q not 0: the point scale exists
  float point_scale = 0;        // pixels per kN
};

beam_sketch_layout lay_out_beam_sketch(const beam_model& model, float beam_has_point_loads);

// A pixel position rounded as the sketch rounds: halves up.
long double sketch_pixel(long double value);

// Height of the load block of span i (at least 4 pixels).
long double load_block_height(const beam_sketch_layout& layout, int span);

// Length of the point-load arrow of span i (at least 4 pixels).
long double point_arrow_length(const beam_sketch_layout& layout, int span);

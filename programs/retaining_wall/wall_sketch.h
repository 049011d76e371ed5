// The section sketch of the retaining wall on the sketch screen: outline of
// stem, toe and heel with the ground lines, the dimensions of base length
// and height with their values, and the title; saved as "ergebnis.bmp" for
// the front end.
//
// Screen pixels, x to the right, y downwards, origin top left. The front
// face of the stem stands at x0 = 260, the underside of the base lies at
// y0 = 330; the toe reaches left of x0, the heel right of the back face.
#pragma once

#include <array>

#include "wall_values.h"

inline constexpr float sketch_width = 620;  // the saved area
inline constexpr float sketch_height = 400;
inline constexpr float sketch_front_x = 260;  // x0
inline constexpr float sketch_base_y = 330;   // y0

// The points and label cells of one wall; P1 to P12 by number (index 0
// unused), P10 to P12 only with a toe.
struct wall_sketch_layout {
  float sketch_scale = 0;  // pixels per cm on both axes
  bool with_toe = false;
  std::array<float, 13> x = {};
  std::array<float, 13> y = {};
  int length_label_column = 0;  // text cell of the length value (cursor one left of it)
  int height_label_row = 0;     // text cell of the height value (cursor 4 rows lower)
  int height_label_column = 0;  // (cursor 7 columns further right)
};

// One scale for both axes, the smaller of 260 px for the base plus 1 m and
// 300 px for the height plus 1 m; the points as 32-bit values; the label
// cells clamped to the screen.
wall_sketch_layout lay_out_wall_sketch(const wall_values& wall);

// Step 15: draws the sketch on the cleared sketch screen, saves the 620 x
// 400 area as "ergebnis.bmp" and waits for a key below it. A failing screen
// or file step shows its error screen and the sketch goes on.
void wall_section_sketch(const wall_values& wall);

// The girder's cross-section drawn to scale on the sketch screen: the
// closed 12-corner outline, its dimension lines and values in cm, and a
// legend with the centroid, the area and the self weight.
#pragma once

#include <array>

#include "girder_program.h"

// Pixel positions of the sketch (x to the right, y downwards), one scale
// for both directions. Index 0 is unused: corners 1 to 13 (13 repeats 1)
// and dimension points 1 to 14.
struct sketch_layout {
  float sketch_scale = 0;  // pixels per cm
  std::array<float, 14> outline_x{}, outline_y{};
  std::array<float, 15> dim_x{}, dim_y{};
};

// The drawing area that the saved picture holds, pixels.
inline constexpr double sketch_width = 620;
inline constexpr double sketch_height = 400;

// Scale, corners and dimension points of the corrected section: the
// underside at 90 % of the drawing height, the widest part from 10 % of
// its width, at most 80 % of the height and 30 % of the width.
sketch_layout layout_cross_section(const girder_program& program);

// Steps 1 to 6 of the sketch: sketch screen, outline, dimensions and
// legend. Sets web_height and Eg again (same values as the section step).
void draw_cross_section(girder_program& program);

// The key step after the saved sketch; tests put a stand-in here.
using sketch_key_step = void (*)();

// Step 16: the drawing, saved as "ergebnis.bmp" (the top-left 620 x 400
// pixels), then the key prompt on row 26, below the saved area.
void cross_section_sketch(girder_program& program, sketch_key_step wait_for_key_step);

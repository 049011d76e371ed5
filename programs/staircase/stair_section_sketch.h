// The section sketch of the flight: the step profile, both end corbels with
// the landing undersides, the soffit with its two kinks, the length and
// height dimensions and their texts, drawn to scale on the sketch screen,
// saved as "ergebnis.bmp" and followed by a key wait. The kink distances
// it finds steer the hint of the mesh proposal.
#pragma once

#include "staircase_values.h"

// Pixels of the sketch screen (x to the right, y downwards) of the points
// the drawing is built on, each a 32-bit value.
struct stair_section_points {
  float scale = 0;           // pixels per cm, one for both directions
  float x_left = 0;          // x0, start of the first tread
  float y_bottom = 0;        // y0, bottom level
  float x_right = 0;         // xR, end of the last tread
  float y_top = 0;           // yT, top level
  float soffit_first_x = 0;  // P1, soffit under the first inner corner
  float soffit_first_y = 0;
  float soffit_last_x = 0;  // P2, soffit under the last inner corner
  float soffit_last_y = 0;
  float kink_bottom_x = 0;  // bottom kink, on the bottom landing underside
  float kink_bottom_y = 0;
  float kink_top_x = 0;  // top kink, on the top landing underside
  float kink_top_y = 0;
};

// Switches to the sketch screen, draws the section with its texts and sets
// kink_distance_bottom and kink_distance_top (m). Needs the completed
// profile, at least 3 risers and the final thickness.
stair_section_points draw_stair_section(staircase_values& stair, float pi_constant);

// The whole sketch step: the drawing, the picture "ergebnis.bmp" (620 x 400
// pixels) and the key wait, whose prompt stays out of the picture.
void stair_section_sketch(staircase_values& stair, float pi_constant);

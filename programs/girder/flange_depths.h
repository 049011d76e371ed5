// The depths a typed total depth H must hold: flange and haunch of each
// flange that has a width (a flange without width has its depths cleared by
// the plausibility step). Summed on the decimals as typed, so that H 23.3
// holds flanges of 10 and 13.3 cm.
#pragma once

#include "written_decimal.h"

// Flange depth plus haunch depth (cm) of a flange `width` cm wide; 0 when
// the width is 0.
inline written_decimal flange_depth_with_width(float width, float depth, float haunch) {
  if (width == 0) return written_decimal{};
  return decimal(depth) + decimal(haunch);
}

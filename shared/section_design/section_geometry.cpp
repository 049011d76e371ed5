#include "section_geometry.h"

#include "arithmetic.h"
#include "number_text.h"

float edge_distance_for_depth(float total_depth) {
  // The 8 % value is a 32-bit product before the half is added; a depth
  // whose exact 8 % ends in .5 rounds up (68.75 cm: 5.5 + 0.5 = 6).
  const float eight_percent = static_cast<float>(0.08 * static_cast<long double>(total_depth));
  float d1 =
      static_cast<float>(decimal_integer_part(static_cast<long double>(eight_percent) + 0.5));
  if (d1 > 15) d1 = 15;
  if (d1 < 5) d1 = 5;
  if (total_depth <= 20) d1 = 4;
  if (total_depth <= 12) d1 = 3;
  return d1;
}

float nudged_away_from_zero(float value) {
  const long double v = value;
  return static_cast<float>(value >= 0 ? v + 0.000005 : v - 0.000005);
}

float cut_to_one_decimal(float value) {
  const float tenfold = static_cast<float>(static_cast<long double>(value) * 10);
  return static_cast<float>(integer_part(tenfold) / 10);
}

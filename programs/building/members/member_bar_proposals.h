// Bar and stirrup proposals of a designed column or wall.
#pragma once

#include <string>

// Column, bars in the corners: for 4, 8, ..., 40 bars the smallest
// diameter of 12 to 40 mm that carries 2 x `as_one_side` (cm2), at most
// three entries of differing diameters, " 4o20mm | 8o14mm |".
std::string column_bar_text(float as_one_side);

// Wall, bars on both faces at 25, 15 and 10 cm for `as_one_side` (cm2)
// spread over the static depth `h_m` (m) with 2.4 / 2 per metre and face;
// a spacing that would need 40 mm or more is left out.
std::string wall_bar_text(float as_one_side, float h_m, float pi_value);

// No bar fits: a column text without entries, or a wall text with no
// spacing after " beidseitig".
bool bar_text_is_empty(const std::string& text);

// Stirrups that provide `required` (cm2/m) as two legs of ds mm at e cm:
// the spacing falls in steps of 0.1 cm down to 10 cm, then the diameter
// grows by 2 mm (18 becomes 20) and the spacing starts again.
struct stirrup_layout {
  bool found = false;  // false: no finite positive spacing, or more than 40 mm
  float diameter = 0;  // mm
  float spacing = 0;   // cm
};
stirrup_layout choose_member_stirrups(float required, float start_diameter, float start_spacing);

// The stirrup proposal: column "Buegel o8mm, alle 20cm", a column thicker
// than 45 cm "Bueg. o8/ 20 + Zw.-Bueg.", a wall four-legged at twice the
// spacing, at most the shear design's spacing cap.
std::string stirrup_text_for(const stirrup_layout& stirrups, bool wall, float b, float d,
                             float spacing_cap);

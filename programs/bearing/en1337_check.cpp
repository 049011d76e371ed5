/*
 * Checks one trial bearing against limits on pressure, thickness and sliding, and prints the proof
 * only when it passes them all. The results go into the shared bearing values first, so pressure,
 * shape factor, modulus and limits stay set even when nothing is printed. Size, thickness,
 * vertical load and dowel count must therefore be settled before the call.
 */
#include "en1337_check.h"

#include "bearing_arithmetic.h"
#include "listing_output.h"
#include "number_text.h"

namespace {

constexpr float sliding_failed_code = 999;

// Shear modulus G (N/mm2) of the elastomer of each type; type 31 by its
// thickness (10 or 20 mm).
struct shear_modulus_row {
  float type_code;
  float thickness_up_to;  // mm
  float modulus;          // N/mm2
};
constexpr shear_modulus_row shear_moduli[] = {
    {1, 20, stored(1.5)},   {11, 20, stored(0.62)}, {12, 20, stored(0.66)}, {40, 20, stored(0.56)},
    {41, 20, stored(1.52)}, {31, 10, stored(0.79)}, {31, 20, stored(0.98)},
};

// The first matching row wins, so the 10 mm row of type 31 has to stand before its 20 mm row: 10
// mm gives 0.79, 12 mm gives 0.98. Without a match G is 0, both pressure limits become 0 and a
// loaded bearing fails.
float shear_modulus_of(const bearing_values& b) {
  for (const shear_modulus_row& row : shear_moduli) {
    if (row.type_code == b.bearing_type_code && b.bearing_thickness <= row.thickness_up_to) {
      return row.modulus;
    }
  }
  return 0;
}

}  // namespace

void check_en1337(bearing_values& b) {
  const long double width = b.bearing_width;    // mm
  const long double length = b.bearing_length;  // mm
  const long double thickness = b.bearing_thickness;
  b.sliding_check_code = 0;
  b.bearing_pressure = stored(b.vertical_load * 1000.0L / (width * length));  // kN to N per mm2
  // Loaded area over the free area of the four sides: 200 x 150 x 10 mm gives 30000 / (20 * 350) =
  // 4.29. Below a shape factor of 5 the 1.4*G*S limit is the lower one, above it 7*G.
  b.shape_factor = stored(width * length / ((thickness + thickness) * (width + length)));
  b.bearing_shear_modulus = shear_modulus_of(b);
  b.shape_pressure_limit =
      stored(static_cast<long double>(b.bearing_shear_modulus) * 1.4 * b.shape_factor);
  b.modulus_pressure_limit = stored(static_cast<long double>(b.bearing_shear_modulus) * 7);

  // A square bearing counts its width as the shorter side.
  const long double shorter = width > length ? length : width;
  const long double longer = width > length ? width : length;
  const bool has_dowel = b.dowel_count >= 1;
  // Sliding of a bearing without dowel: the pressure of the permanent load
  // (0.7 of the support force) must reach 1 + longer / shorter.
  const float permanent_pressure =
      stored(0.7 * static_cast<long double>(b.vertical_load) * 1000 / (width * length));
  // A 150 x 200 mm bearing needs 1 + 200 / 150 = 2.33 N/mm2; a support force of 120 kN gives 84000
  // / 30000 = 2.8 and passes.
  if (!has_dowel && 1 + longer / shorter > permanent_pressure) {
    b.sliding_check_code = sliding_failed_code;
  }
  // Testing both sides amounts to testing the shorter one: 20 mm thickness needs sides of at least
  // 80 mm.
  const bool met = thickness / width <= 0.25 && thickness / length <= 0.25 &&
                   b.bearing_pressure <= b.shape_pressure_limit &&
                   b.bearing_pressure <= b.modulus_pressure_limit && b.sliding_check_code < 1;
  if (!met) return;

  listing_line("    Nachweis analog DIN EN 1337 wird ebenso erfuellt:");
  listing_text(using_text("    Sigma =###.##", b.bearing_pressure));
  listing_text(using_text(" < 1.4*G*S =###.##", b.shape_pressure_limit));
  listing_line(using_text(" und < 7*G =###.## N/mm2", b.modulus_pressure_limit));
  listing_text("    Knicken" + number_item(b.bearing_thickness) + "/" +
               number_item(static_cast<float>(shorter)));
  listing_line(using_text("=###.## < 0.25 der kleineren Lagerseite", stored(thickness / shorter)));
  if (!has_dowel) {
    listing_text(using_text("    Gleiten###.## ", permanent_pressure));
    listing_text("> 1 +" + number_item(static_cast<float>(longer)) + "/" +
                 number_item(static_cast<float>(shorter)));
    listing_line(using_text("=###.## fuer staendige Lasten", stored(1 + longer / shorter)));
  }
  listing_line(" ");
}

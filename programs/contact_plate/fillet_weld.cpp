#include "fillet_weld.h"

#include "arithmetic.h"
#include "console_screen.h"
#include "number_text.h"
#include "plate_arithmetic.h"

namespace {

constexpr real start_rounding = 0.51;        // start a from a fraction of 0.49 on rounded up
constexpr real min_size_offset = 0.5;        // a >= SQR(max t) - 0.5 (mm)
constexpr real ring_inertia_factor = 0.049;  // pi / 64

// The limits of a, mm: at most half the thinner, at least SQR of the
// thicker of stud and plate less 0.5.
void form_weld_limits(contact_plate_values& plate) {
  const float d = plate.stud_diameter;
  const float t = plate.plate_thickness;
  plate.weld_size_max = stored(wide(t > d ? d : t) / 2);
  plate.weld_size_min = stored(checked_sqrt(wide(d > t ? d : t)) - min_size_offset);
}

// One trial with a = weld_size in cm; the stresses in kN/cm2.
void form_weld_stresses(contact_plate_values& plate) {
  const real a = wide(plate.weld_size);
  const real d_cm = wide(plate.stud_diameter) / mm_per_cm;
  const real n = wide(plate.stud_count);
  plate.weld_area = stored(a * pi_value * wide(plate.stud_diameter) / mm_per_cm * n);
  plate.weld_inertia =
      stored((checked_pow(d_cm + 2 * a, 4) - checked_pow(d_cm, 4)) * ring_inertia_factor * n);
  // Half the distance of the outer stud rows, cm.
  const real half_row_distance =
      (wide(plate.plate_height) / mm_per_cm - 2 * wide(plate.stud_edge_distance) / mm_per_cm) / 2;
  plate.weld_modulus = stored(wide(plate.weld_inertia) / half_row_distance);
  plate.weld_stress_1 = stored(wide(plate.total_moment) / wide(plate.weld_modulus) +
                               wide(plate.load_horizontal) / wide(plate.weld_area));
  plate.weld_stress_2 = stored(wide(plate.load_shear) / wide(plate.weld_area));
  plate.weld_stress_3 = stored(checked_sqrt(checked_pow(wide(plate.weld_stress_1), 2) +
                                            checked_pow(wide(plate.weld_stress_2), 2)));
}

bool stresses_below_allowable(const contact_plate_values& plate) {
  const float allowable = plate.weld_stress_allow;
  return allowable > plate.weld_stress_1 && allowable > plate.weld_stress_2 &&
         allowable > plate.weld_stress_3;
}

}  // namespace

std::string weld_bound_line() {
  return "*** Kehlnahtnachweis nicht erfuellt: " + std::to_string(weld_trial_bound) +
         " Nahtdicken versucht ***";
}

// The limits are named to a tenth of a millimetre: the listing's whole
// millimetres would show a 7.5 mm maximum as the 8 mm it rules out. One
// blank stands before each, whatever its number of digits.
std::string weld_limit_line(const contact_plate_values& plate) {
  const auto tenths = [](float mm) {
    const std::string text = using_text("##.#", mm);
    // GCC 12: a character before a text, not a literal (cmake/gcc12_work_arounds.md).
    return ' ' + text.substr(text.find_first_not_of(' '));
  };
  const std::string what = "*** Kehlnahtnachweis nicht erfuellt: a Kehl ";
  const std::string maximum = " mm > max" + tenths(plate.weld_size_max) + " mm ***";
  if (plate.weld_size_min > plate.weld_size_max) {
    return what + "min" + tenths(plate.weld_size_min) + maximum;
  }
  if (plate.weld_size > plate.weld_size_max) {
    return what + "=" + number_text(plate.weld_size) + maximum;
  }
  return "";
}

float start_weld_size(float weld_size_min) {
  return stored(integer_part(wide(weld_size_min) + start_rounding));
}

void size_fillet_weld(contact_plate_values& plate) {
  plate.weld_check_met = false;
  for (int step = 0; step < weld_trial_bound; ++step) {
    plate.weld_step = static_cast<float>(step);
    clear_screen();
    form_weld_limits(plate);
    plate.weld_size =
        stored((wide(start_weld_size(plate.weld_size_min)) + wide(plate.weld_step)) / mm_per_cm);
    form_weld_stresses(plate);
    plate.weld_size = stored(wide(plate.weld_size) * mm_per_cm);
    if (stresses_below_allowable(plate)) {
      plate.weld_check_met = true;
      return;
    }
  }
}

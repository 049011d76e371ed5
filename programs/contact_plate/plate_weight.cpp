/*
 * Adds the steel volumes of studs and plate and turns them into kilograms; it relies on the stud
 * end and the plate thickness being decided already.
 */
#include "plate_weight.h"

#include "plate_arithmetic.h"
#include "stud_anchorage.h"

namespace {

constexpr real steel_unit_weight = 78.5;  // kN/m3

}  // namespace

void compute_plate_weight(contact_plate_values& plate) {
  plate.stud_weight_length =
      is_angled_end(plate.decided_end_type)
          ? stored(wide(plate.stud_length) + wide(plate.bending_roller_diameter) / 2)
          : plate.stud_length;
  // Steel volume in cm3, then 78.5 kN/m3 taken as 0.00785 kg/cm3; the
  // operations in this order.
  const real studs_cm3 = wide(plate.stud_area_total) *
                         (wide(plate.stud_weight_length) + wide(plate.stud_projection)) / mm_per_cm;
  const real plate_cm3 = wide(plate.plate_thickness) / mm_per_cm * wide(plate.plate_height) /
                         mm_per_cm * wide(plate.plate_width) / mm_per_cm;
  // A plate of 20 x 300 x 200 mm has 1200 cm3, which gives 9.42 kg before the studs are added.
  plate.plate_weight =
      stored((studs_cm3 + plate_cm3) * steel_unit_weight / 1000000 * 1000 / mm_per_cm);
}

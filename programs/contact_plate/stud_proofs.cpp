#include "stud_proofs.h"

#include <array>

#include "arithmetic.h"
#include "console_screen.h"
#include "plate_arithmetic.h"

namespace {

// Allowable bond stress tau 1 by the concrete class number, N/mm2: the
// row of the highest class reached.
struct bond_stress_row {
  float from_class;
  double allowable_bond_stress;
};
constexpr double lowest_bond_stress = 0.9;
constexpr std::array<bond_stress_row, 3> bond_stress_rows = {{{35, 1.1}, {45, 1.3}, {55, 1.5}}};

// A stud axis this many diameters from the side face carries the full shear.
constexpr real full_edge_distance_diameters = 6;

constexpr real shear_exponent = 2.1;  // the 64-bit value nearest to 2.1
constexpr real shear_projection_factor = 12.2;
constexpr real shear_base = 333;

// Studs up to this many diameters long lose 20 mm of their bonded length.
constexpr real short_stud_diameters = 12;
constexpr real unbonded_length = 20;  // mm

float edge_factor(const contact_plate_values& plate) {
  const float factor = stored(wide(plate.stud_to_section_edge) / full_edge_distance_diameters /
                              wide(plate.stud_diameter));
  if (factor > 1) return 1;
  if (factor < 0) return 0;
  return factor;
}

}  // namespace

float bond_stress_of_class(float concrete_class) {
  double stress = lowest_bond_stress;
  for (const bond_stress_row& row : bond_stress_rows) {
    if (concrete_class >= row.from_class) stress = row.allowable_bond_stress;
  }
  return stored(stress);
}

void prove_studs(contact_plate_values& plate) {
  plate.stud_proof_code = 0;
  plate.allowable_bond_stress = bond_stress_of_class(plate.concrete_class);
  plate.edge_distance_factor = edge_factor(plate);
  const real d = wide(plate.stud_diameter);
  const real alpha = wide(plate.edge_distance_factor);
  plate.allowable_stud_shear =
      stored(wide(plate.proof_beta_r) / 3 * checked_pow(d, shear_exponent) /
             (wide(plate.stud_projection) * shear_projection_factor + shear_base) * alpha * alpha);
  const real length = wide(plate.stud_length);
  plate.effective_bond_length =
      stored(length <= short_stud_diameters * d ? length - unbonded_length : length);
  plate.allowable_stud_tension =
      stored(wide(plate.allowable_bond_stress) / wide(plate.stud_end_factor) * pi_value * d *
             wide(plate.effective_bond_length) / 1000);
  if (!(plate.allowable_stud_shear > plate.stud_shear_force)) {
    plate.stud_proof_code = shear_proof_failed;
  }
  print_screen("", true);
  if (!(plate.allowable_stud_tension > plate.stud_tension_force)) {
    plate.stud_proof_code = tension_proof_failed;
  }
}

/*
 * Brings the inputs of a pass into range and turns the loads into the tension, moment and concrete
 * stress of the whole stud group. Normalising comes first, once per pass; the forces are then
 * formed at each restart. The first restart corrects the plate, later ones enlarge it. Either way
 * the lever coefficient, the forces and the stress follow in that order, each reading what the
 * step before stored in the plate.
 */
#include "stud_forces.h"

#include <array>
#include <cmath>

#include "plate_arithmetic.h"
#include "stud_escalation.h"

namespace {

// Distance of the stud tension from the plate edges in the lever arm, mm.
constexpr real lever_edge_allowance = 50;

struct lever_row {
  float stud_rows;
  double lever_coefficient;
};

// Rows whose lever coefficient differs from the general 2.
constexpr std::array<lever_row, 4> lever_rows = {{{2, 1}, {4, 1.5}, {6, 1.7}, {8, 1.8}}};
constexpr float general_lever_coefficient = 2;

// A negative side also becomes 100, so plate sides pass through fabs first: -300 gives 300 there,
// but 100 for a section side.
void raise_to_smallest_side(float& side) {
  if (side < smallest_side) side = smallest_side;
}

// The five forces, each evaluated as written and stored before the next.
void form_forces(contact_plate_values& plate) {
  // With 250 mm height and 4 rows the arm is 200 / 1.5 = 133.3 mm, so a moment of 10 gives 75 kN.
  // The 100 mm minimum height keeps the arm positive.
  const real lever_arm =
      (wide(plate.plate_height) - lever_edge_allowance) / wide(plate.lever_coefficient);  // mm
  plate.tension_from_moment = stored(wide(plate.load_moment) / lever_arm * 1000);
  plate.moment_from_shear = stored(wide(plate.load_shear) * wide(plate.load_distance) / 1000);
  plate.tension_from_shear = stored(wide(plate.moment_from_shear) / lever_arm * 1000);
  plate.total_tension = stored(wide(plate.load_horizontal) + wide(plate.tension_from_moment) +
                               wide(plate.tension_from_shear));
  plate.total_moment = stored(wide(plate.load_moment) + wide(plate.moment_from_shear));
}

// kN over the plate area in mm2, x 10 x 10 for kN/cm2.
void form_concrete_stress(contact_plate_values& plate) {
  plate.concrete_stress = stored(wide(plate.total_tension) / wide(plate.plate_height) /
                                 wide(plate.plate_width) * 10 * 10);
}

}  // namespace

void normalise_design_inputs(contact_plate_values& plate) {
  // With the proof code at 0, the first enlargement point saves the entered studs, which a later
  // plate enlargement puts back.
  plate.auto_dimensioning_code = 0;
  plate.plate_enlargement_code = 0;
  plate.stud_proof_code = 0;
  raise_to_smallest_side(plate.section_width);
  raise_to_smallest_side(plate.section_depth);
  plate.load_moment = std::fabs(plate.load_moment);
  plate.load_shear = std::fabs(plate.load_shear);
  plate.load_horizontal = std::fabs(plate.load_horizontal);
  if (plate.load_moment == 0 && plate.load_shear == 0 && plate.load_horizontal == 0) {
    plate.load_moment = 1;
    plate.load_shear = 1;
    plate.load_horizontal = 1;
  }
  plate.load_eccentricity = std::fabs(plate.load_eccentricity);
  plate.load_distance = std::fabs(plate.load_distance);
}

float lever_coefficient_of_rows(float stud_rows) {
  // A negative row count is designed by its magnitude, as the layout takes it.
  const float rows = std::fabs(stud_rows);
  for (const lever_row& row : lever_rows) {
    if (rows == row.stud_rows) return stored(row.lever_coefficient);
  }
  return general_lever_coefficient;
}

void compute_stud_forces(contact_plate_values& plate) {
  if (plate.plate_enlargement_code == plate_enlargement_due) {
    enlarge_plate(plate);
    // Read only after enlarge_plate, which has just reset the rows to the saved count.
    plate.lever_coefficient = lever_coefficient_of_rows(plate.stud_rows);
    form_forces(plate);
    form_concrete_stress(plate);
    return;
  }
  plate.plate_height = std::fabs(plate.plate_height);
  raise_to_smallest_side(plate.plate_height);
  plate.lever_coefficient = lever_coefficient_of_rows(plate.stud_rows);
  form_forces(plate);
  plate.plate_width = std::fabs(plate.plate_width);
  raise_to_smallest_side(plate.plate_width);
  // The section is already at least 100 mm wide, so this cap cannot undo the minimum.
  if (plate.plate_width > plate.section_width) plate.plate_width = plate.section_width;
  form_concrete_stress(plate);
  if (plate.auto_input > 0) plate.auto_dimensioning_code = automatic_enlargement_on;
}

// The material values of the contact-plate program, taken once per run
// from the material file's selection.
#pragma once

#include "contact_plate_program.h"

// Allowable stresses of the plate steel by structural steel grade.
struct plate_steel_row {
  float steel_key;           // key of the material file
  float plate_stress_allow;  // kN/cm2, bending of the plate
  float weld_stress_allow;   // kN/cm2, fillet welds
};

// The row of a steel key: S 235 for exactly 235, S 355 for every other key
// (the grade the material file names for it).
const plate_steel_row& plate_steel_of_key(float steel_key);

// Fills the working material set of the active standard and sets
// concrete_class, rebar_strength, concrete_stress_allow (betaR / 2.1 in
// kN/cm2), proof_beta_r and the plate and weld stresses of the steel grade.
void set_material_values(contact_plate_program& program);

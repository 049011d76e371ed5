// Program-wide values of the contact-plate program: welded steel contact
// plates with anchor studs cast into precast concrete. Every value starts
// at 0 (texts empty) and is a 32-bit value; formulas are evaluated in long
// double and rounded once where they are stored.
//
// The stud grid: `studs_per_row` studs side by side across the plate width
// form one row, `stud_rows` rows lie one below the other down the height.
#pragma once

#include <string>

// Input mode of the hand-over passes; any other value designs one plate
// from "kv_konta.inp".
inline constexpr float handover_input_mode = 1;

struct contact_plate_values {
  // --- The run --------------------------------------------------------------
  float input_mode = 0;          // exactly 1: one pass per load hand-over file
  float pass_number = 0;         // 1, 2 or 3 in the hand-over passes, else 0
  std::string wll_title;         // line 1 of the pass's load hand-over file
  float canopy_system_type = 0;  // line 2; read in pass 2 it decides pass 3

  // --- Input values: "kv_konta.inp", in hand-over mode each pass's file ----
  // The design changes several of them in place; a pass file replaces all.
  float section_width = 0;      // mm, precast cross-section carrying the plate
  float section_depth = 0;      // mm, depth into which the studs are anchored
  float load_moment = 0;        // kNm
  float load_shear = 0;         // kN
  float load_horizontal = 0;    // kN
  float load_eccentricity = 0;  // mm, to the axis of symmetry of the plate
  float load_distance = 0;      // mm, point of load application from the outer face
  float plate_height = 0;       // mm
  float plate_width = 0;        // mm
  float plate_thickness = 0;    // mm, given thickness
  float stud_diameter = 0;      // mm, given stud diameter d
  float studs_per_row = 0;      // studs side by side in one row
  float stud_rows = 0;          // rows one below the other
  float stud_length = 0;        // mm, anchorage depth
  float stud_projection = 0;    // mm, projecting length f
  std::string stud_end_type;    // "w" or "W" angled, any other text straight
  float auto_input = 0;         // above 0: automatic enlargement on

  // --- Material values, set once per run -----------------------------------
  float concrete_class = 0;         // class key of the active standard
  float rebar_strength = 0;         // MN/m2, yield strength of the reinforcing steel
  float concrete_stress_allow = 0;  // kN/cm2, betaR / 2.1
  float proof_beta_r = 0;           // MN/m2, betaR for the stud proofs
  float plate_stress_allow = 0;     // kN/cm2, allowable bending stress of the plate
  float weld_stress_allow = 0;      // kN/cm2, allowable stress of the fillet welds
};

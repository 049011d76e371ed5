// Program-wide values of the bearing program: one support of a precast beam
// and the elastomeric bearing tried on it. Every value starts at 0 (texts
// empty, flags false) and every number is a 32-bit value; formulas are
// evaluated in long double and rounded once where they are stored.
#pragma once

#include <string>

// Codes of the bearing program (numeric codes, not flags).
inline constexpr float friction_only_code = 1111;       // dowel_diameter: friction carries H
inline constexpr float rotation_cut_code = 1112;        // rotation class cut by the type's limit
inline constexpr float type2_table_cut_code = 122;      // cut by the rotation table of type 2
inline constexpr float type3_table_cut_code = 111;      // cut by the table of types 3 and 31
inline constexpr float trial_failed_code = 111;         // trial_failure_code; failed_trial_sum step
inline constexpr float general_part_done_code = 111;    // general_part_written
inline constexpr float first_proposal_open_code = 222;  // first_proposal_code before it
inline constexpr float cad_file_written_code = 222;     // cad_file_code

struct bearing_values {
  // --- Input of "kv_lager.inp" ---------------------------------------------
  std::string support_designation;  // name of the support
  float beam_height = 0;            // cm, beam height at the support
  float notch_height = 0;           // cm, notch of the beam end; 0 = plain end
  float support_length = 0;         // cm, support area along the beam
  float support_width = 0;          // cm, support area across the beam
  float vertical_load = 0;          // kN, made positive
  float horizontal_load = 0;        // kN, made positive
  float rotation_angle = 0;         // rad, degrees or per mille by size; changed in place

  // --- Corrected input: the listing marks "(korrigierte Eingabe)" -----------
  bool vertical_load_corrected = false;    // typed negative, made positive
  bool horizontal_load_corrected = false;  // typed negative, made positive

  // --- Working material -----------------------------------------------------
  float concrete_class = 0;  // class key of the active standard
  float beta_s = 0;          // MN/m2, reinforcing steel
  float beta_r = 0;          // MN/m2, concrete (DIN 1045-1 value under norm_code 112)

  // --- Support values, once per run ----------------------------------------
  float max_bearing_width = 0;        // mm, W: widest bearing that keeps 5 cm free
  float max_bearing_length = 0;       // mm, L: longest bearing that keeps 6 cm free
  float loop_area = 0;                // cm2, horizontal loops
  float stirrup_area = 0;             // cm2, vertical stirrups
  float inclined_bar_area = 0;        // cm2, inclined bars (notched end only)
  float notch_length = 0;             // cm, lever length of the notched end
  float notch_lever_arm = 0;          // m, inner lever arm of the notched end
  float dowel_count = 0;              // 1, 2 or 4; 0 without horizontal force
  float dowel_diameter = 0;           // mm; friction_only_code or 0 as codes
  float dowel_hole_diameter = 0;      // mm, hole per dowel
  float dowel_unit_resistance = 0;    // kN/cm2, shear resistance per cm2 of dowel
  float dowel_diameter_required = 0;  // cm, then whole mm rounded up
  float rotation_class = 0;           // rad, design rotation of the trial
  float rotation_class_saved = 0;     // rad, the class before any trial cut it

  // --- Trial state ------------------------------------------------------------
  float bearing_type_code = 0;  // 31, 3, 11, 12, 40, 1, 41, 2, 42; 0 before the first
  float thickness_variant = 0;  // 1..4
  std::string bearing_type_name;
  float bearing_thickness = 0;   // mm, t
  float bearing_width = 0;       // mm, b
  float bearing_length = 0;      // mm, a
  float length_width_ratio = 0;  // L / W
  float aspect_factor_type2 = 0;
  float aspect_factor_type3 = 0;
  float size_reduction = 0;             // mm, taken off W for the start size
  float rotation_reduction_code = 0;    // 0, 111, 122 or rotation_cut_code
  float type_rotation_limit = 0;        // rad, shape-factor types
  float shape_factor = 0;               // S
  float allowable_stress = 0;           // N/mm2, characteristic
  float stress_by_width = 0;            // N/mm2, types 1, 2, 3, 31
  float stress_by_length = 0;           // N/mm2
  float side_ratio_coefficient = 0;     // type 1
  float small_size_factor = 0;          // type 31
  float longer_side = 0;                // mm, type 1 formula
  float shorter_side = 0;               // mm
  float side_ratio = 0;                 // longer / shorter
  float half_rotation_coefficient = 0;  // 0.75
  float length_thickness_squared = 0;   // (a / t)^2
  float shorter_side_thickness = 0;     // shorter side / t
  float allowable_force = 0;            // kN, characteristic
  float bearing_area = 0;               // mm2
  float dowel_hole_area = 0;            // mm2, one hole
  float area_hole_ratio = 0;            // bearing area over all holes
  float utilisation_percent = 0;        // %, of the last bearing that passed

  // --- Listing: bar proposal of the general part ----------------------------
  std::string loop_proposal;     // proposal text for the horizontal loops
  std::string stirrup_proposal;  // proposal text for the vertical stirrups
  float loop_leg_length = 0;     // cm, base length of the loop row, 999 without one
  float leg_length_factor = 0;   // on the leg length by concrete strength

  // --- Listing: proposal of a trial ------------------------------------------
  float fire_resistance_class = 0;   // minutes: 0, 30, 60 or 90
  float sliding_check_code = 0;      // 999 when a bearing without dowel may slide
  float bearing_pressure = 0;        // N/mm2, mean compression under the vertical load
  float bearing_shear_modulus = 0;   // N/mm2, G of the bearing type
  float shape_pressure_limit = 0;    // N/mm2, 1.4 x G x S
  float modulus_pressure_limit = 0;  // N/mm2, 7 x G

  // --- CAD hand-over file ------------------------------------------------------
  std::string bearing_designation;  // type name, size and holes in one text
  float loop_bar_count = 0;
  float loop_bar_diameter = 0;  // mm
  float stirrup_bar_count = 0;
  float stirrup_bar_diameter = 0;  // mm
  float bar_legs = 0;              // 2 or 4

  // --- Flow codes --------------------------------------------------------------
  float failed_trial_sum = 0;      // 111 per failed trial, never reset
  float trial_failure_code = 0;    // 111 once the trial on hand failed
  float general_part_written = 0;  // 111 once the listing is open
  float first_proposal_code = 0;   // 222 from the general part to the first proposal
  float cad_file_code = 0;         // 222 once "kv_lager.aus" is written
};

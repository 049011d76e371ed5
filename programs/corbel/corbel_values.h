// Program-wide values of the corbel program. Every value starts at 0 (texts
// empty) and is a 32-bit value; formulas are evaluated in long double and
// rounded once where they are stored. Lengths in cm, forces in kN, moments
// in kNm, strut stresses in kN/m2, material strengths in MN/m2, steel areas
// in cm2 (stirrups cm2/m), bar diameters in mm unless noted.
#pragma once

#include <array>
#include <string>

#include "section_design_data.h"  // tau_03_exceeded, the shear design's code

// Codes of the corbel program.
inline constexpr float dynamic_load = 111;          // dynamic_code: the load is dynamic
inline constexpr float bending_governs = 111;       // corbel_condition: a/h' above 1.05
inline constexpr float corbel_condition_met = 0;    // corbel_condition: strut-and-tie model
inline constexpr float torsion_lock_advised = 111;  // stirrup_lock_torsion

// pi as the program holds it: a 32-bit value.
inline constexpr float corbel_pi = 3.1415927f;

// --- Input of "kv_Konso.inp" ----------------------------------------------
struct corbel_input {
  std::string corbel_position;  // column or wall carrying the corbel
  std::string load_position;    // position the load comes from
  float dynamic_code = 0;       // 111 = dynamic load
  float load_f = 0;             // kN, load F; the statics double it (dynamic) and take |F|
  float corbel_width_kb = 0;    // cm, KB
  float load_distance_a = 0;    // cm, a: load from the face of the column
  float corbel_height_h1 = 0;   // cm, H1 at the column face
  float haunch_height_h2 = 0;   // cm, H2 of the haunch below; 0 = none
  float column_width_sb = 0;    // cm, SB of the supporting column or wall

  // A negative F typed: the statics make it positive, the listing marks it.
  bool load_made_positive = false;
};

// --- Material values of the active standard --------------------------------
// beta_r and corbel_steel_strength are the values the bending design scales
// by 100 in place; tau_012 and tau_02 are the shear design's limits, and
// above tau_03 no stirrups can carry the shear.
struct corbel_material_values {
  float corbel_concrete_class = 0;  // class number of the active standard
  float corbel_steel_strength = 0;  // MN/m2, betaS: rebar_key_b or f_yk
  float corbel_beta_r = 0;          // MN/m2, betaR of the active standard (kept unscaled)
  float corbel_tau_02 = 0;          // MN/m2
  float beta_r = 0;                 // MN/m2, betaR as the bending design reads it
  float tau_012 = 0;                // MN/m2
  float tau_02 = 0;                 // MN/m2
  float tau_03 = 0;                 // MN/m2
};

// --- Statics and strut-and-tie model ------------------------------------------
struct corbel_statics_values {
  float half_column_width = 0;   // cm, SB / 2
  float corbel_depth_h = 0;      // cm, h = H1 + H2 / 2
  float effective_depth = 0;     // cm, h' = h - 4, 5 or 6
  float depth_print_offset = 0;  // cm, edge distance + 0.5
  float limited_depth = 0;       // cm, h', at most 2a
  float lever_arm_z = 0;         // cm, z = 0.85 limited_depth
  float ratio_a_h = 0;           // a / h'
  float corbel_condition = 0;    // 0 strut-and-tie model, 111 bending governs
  float shear_force_factor = 0;  // share of F taken as shear force, 0.5..0.8
  float corbel_moment = 0;       // kNm, F (a + SB/2) / 100
  float tie_force_zo = 0;        // kN, Zo
  float tan_alpha = 0;           // z / a
  float strut_angle = 0;         // degrees, alpha
  float cos_alpha = 0;
  float strut_force_d = 0;         // kN, D
  float node_depth_c = 0;          // cm, c: 0.25 h', at least 4
  float strut_stress = 0;          // kN/m2, vorh. Sb
  float strut_stress_allowed = 0;  // kN/m2, zul. Sb
  float tie_steel_required = 0;    // cm2, erf. As with 15 % for the dowel's horizontal load
  float shear_force_q = 0;         // kN, Q
};

// --- The rectangular section of the bending and shear routines ---------------
struct rect_section {
  // Handed in.
  float rect_n = 0;             // kN, axial force (tension positive); 0 for the corbel
  float rect_m = 0;             // kNm; replaced by the moment about the tension steel
  float rect_bo = 0;            // cm, flange width (printed only)
  float rect_do = 0;            // cm, flange thickness (printed only)
  float rect_b = 0;             // cm, width b
  float rect_h_eff = 0;         // cm, effective depth
  float rect_h_total = 0;       // cm, total depth D
  float rect_bar_diameter = 0;  // cm, ds of the bar counts
  // Bending results.
  float rect_as_tension = 0;        // cm2, erf. AS 2
  float rect_as_compression = 0;    // cm2, erf. AS 1 (below 0: the section is too low)
  float rect_x = 0;                 // cm, depth of the compression zone
  float rect_edge_distance = 0;     // cm, d1
  float rect_m_given = 0;           // kNm, rect_m as handed in
  float rect_bars_tension = 0;      // bars of ds covering AS 2
  float rect_bars_compression = 0;  // bars of ds covering AS 1
};

// --- Shear design --------------------------------------------------------------
struct corbel_shear_values {
  float shear_tau0 = 0;              // MN/m2, Tau o
  float shear_zone_nr = 0;           // 1, 2 or 3
  float shear_as = 0;                // cm2/m, erf. as
  float shear_stirrup_diameter = 0;  // mm, 16 down to 6
  float shear_stirrup_spacing = 0;   // cm; the block limits it and cuts it to whole cm
  float shear_spacing_max = 0;       // cm
  float shear_above_tau_03 = 0;      // tau_03_exceeded: the section must grow
  // Stirrups Pos.2 of a column corbel, set by the result block.
  float pos2_stirrup_diameter = 0;  // mm
  float pos2_stirrup_spacing = 0;   // cm
  float stirrup_lock_torsion = 0;   // 111 torsion lock advised, else 0
};

// --- Report head -------------------------------------------------------------------
struct corbel_report_values {
  float corbel_type = 0;             // 1..4: column/wall corbel with/without haunch
  float corbel_length = 0;           // cm, 2a - 2
  std::string fire_resistance_note;  // " " or "(R30 wird erreicht)" .. "(R120 wird erreicht)"
};

// --- Tie loops (Pos.1) ---------------------------------------------------------------
// Two-legged horizontal loops at the top (tie) and the bottom of the corbel.
inline constexpr int loop_text_entries = 40;

struct corbel_loop_values {
  float loop_steel_required = 0;    // cm2, top loops: max(AS 2, tie steel), at least 1.0
  float bottom_steel_required = 0;  // cm2, bottom loops, at least 1.0
  float loop_candidate_count = 0;   // accepted candidates of the last search
  std::array<std::string, loop_text_entries> top_loop_texts;
  std::array<std::string, loop_text_entries> bottom_loop_texts;
  float top_loop_n = 0;      // kept top combination: loops
  float top_loop_ds = 0;     // mm
  float bottom_loop_n = 0;   // kept bottom combination: loops
  float bottom_loop_ds = 0;  // mm
  std::string top_loop_choice_1, top_loop_choice_2, top_loop_choice_3, top_loop_choice_4;
  std::string bottom_loop_choice_1, bottom_loop_choice_2, bottom_loop_choice_3,
      bottom_loop_choice_4;
};

// --- Reinforcement proposals Pos.3 to Pos.5 ------------------------------------------
// A wall corbel sets the stirrup mat and corner bars, a column corbel the
// enclosing and corbel stirrups; the others stay 0.
inline constexpr float choose_by_hand_ds = 99;      // mm: no bar of the table suffices
inline constexpr float choose_by_hand_spacing = 9;  // cm, with choose_by_hand_ds

struct corbel_proposal_values {
  std::string vertical_stirrup_text;   // wall corbel: stirrup mat Pos.4
  std::string corner_bar_text;         // wall corbel: corner bars Pos.5
  float vertical_stirrup_ds = 0;       // mm
  float vertical_stirrup_spacing = 0;  // cm
  float corner_bar_ds = 0;             // mm
  float enclosing_stirrup_count = 0;   // column corbel: Pos.3, pieces
  float enclosing_stirrup_ds = 0;      // mm
  float corbel_stirrup_ds = 0;         // column corbel: Pos.4, mm
  float corbel_stirrup_count = 0;      // pieces
};

// --- Connection-element alternative (Halfen HBT with "Buegel Typ 7") ----------------
inline constexpr float extra_stirrups_needed = 111;  // hbt_extra_stirrup_code

struct corbel_element_values {
  float hbt_line_load = 0;        // kN/m, per metre of corbel width, then per row
  float hbt_steel_per_m = 0;      // cm2/m, loop steel per metre x 1.25
  float hbt_height = 0;           // cm, height for the elements
  float hbt_haunch_share = 0;     // cm
  float hbt_type = 0;             // 80 .. 220; 0 = no element
  float hbt_rows = 0;             // elements one above the other; 0 = no element
  float hbt_concrete_factor = 0;  // capacity factor of the concrete
  float hbt_lue = 0;              // cm
  float hbt_spacing = 0;          // cm, 15, 20 or 25; 0 = no element
  float hbt_extra_stirrup_code = 0;
  float hbt_h = 0;            // cm
  float hbt_bar_area = 0;     // cm2, one element bar
  float hbt_ds = 0;           // mm, 12, 10 or 8
  float hbt_depth_share = 0;  // cm, 1.25 (H1 + H2) per row
  float hbt_b1_gross = 0;     // cm
  float hbt_b1_min = 0;       // cm
  float hbt_b1 = 0;           // cm
};

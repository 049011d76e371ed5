// Program-wide values of the girder program. Every value starts at 0 and is
// a 32-bit value; formulas are evaluated in long double and rounded once
// where they are stored. Units: section dimensions cm, span m, forces kN,
// moments kNm, line loads kN/m, areas m2, second moments m4.
//
// Six of the eight section dimensions are not held here: `Bo`, `Ho`, `HVo`,
// `B`, `Bu` and `H` are the fields sec_bo, sec_do_flange, sec_do_haunch,
// sec_bu, sec_b_override and sec_d of the program's section_design_data,
// so that the bending design reads the girder's own corrected dimensions.
// The girder's `B` (web) is sec_bu and its `Bu` (bottom flange) is the
// override width sec_b_override. The gross area A is sec_ac there too.
#pragma once

#include <string>

// Codes of the point-supported wall-plate route (rectangles only).
inline constexpr float wall_plate_none = 111;
inline constexpr float wall_plate_up_to_45 = 222;
inline constexpr float wall_plate_up_to_49_5 = 333;

// Section shapes, also the number of the system picture "kv-kippN.jpg".
inline constexpr float shape_i_section = 1;
inline constexpr float shape_t_section = 2;
inline constexpr float shape_rectangle = 3;
inline constexpr float shape_inverted_t = 4;

// The least web width and total depth the girder is designed with (cm): a
// value left 0 takes them, a smaller typed one is refused.
inline constexpr float least_web_width = 10;
inline constexpr float least_girder_depth = 20;

struct girder_values {
  // --- Input of "kv_kipps.inp" not held in section_design_data ----------
  float Hu = 0;   // cm, bottom flange depth
  float HVu = 0;  // cm, depth of the haunch over the bottom flange
  float L = 0;    // m, girder length (span between the fork supports)
  float Mk = 0;   // kNm, maximum span moment, characteristic
  float Vk = 0;   // kN, maximum support load, characteristic

  // --- Plausibility step ------------------------------------------------
  float axial_force = 0;   // kN, always 0; n_design before each bending call
  float q_from_vk = 0;     // kN/m, line load the two support loads imply
  float m_from_vk = 0;     // kNm, span moment of that load
  float q_from_mk = 0;     // kN/m, line load the span moment implies
  float vk_support_b = 0;  // kN, load on the second support (= Vk)
  float vk_torsion = 0;    // kN, support load for the fork-bearing torsion moment
  float fork_span = 0;     // m, span between the fork supports (= L)
  float top_width = 0;     // cm, compression flange width: Bo, or B without top flange

  // --- Section values of the 12-corner polygon --------------------------
  float Eg = 0;               // kN/m, self weight, 25 kN/m3 x A
  float centroid_x = 0;       // m, from corner 1 (left end of the underside)
  float centroid_z = 0;       // m, above the underside
  float inertia_x = 0;        // m4, about the horizontal centroidal axis (strong axis)
  float inertia_z = 0;        // m4, about the vertical centroidal axis (weak axis)
  float web_height = 0;       // cm, straight web between the two haunches
  float principal_angle = 0;  // degrees; kept from call to call, never reset

  // --- Section shape and system picture ----------------------------------
  float shape_type = 0;          // 1 I, 2 T, 3 rectangle, 4 inverted T
  float length_width_ratio = 0;  // L / (top_width / 100)
  float wall_plate_code = 0;     // 111, 222 or 333
};

// The loop of plausibility step, section values and self-weight check:
// how often it went back to rule 1, and whether its bound stopped it.
struct load_balance_state {
  int returns = 0;
  bool bound_reached = false;
};

// Bending design of the whole section, deflections and camber.
struct deflection_values {
  float self_weight_total = 0;         // kN, Eg x L
  float girder_depth = 0;              // cm, H after the plausibility step
  float girder_depth_m = 0;            // m, H / 100
  float as_tension = 0;                // cm2, as2_required of the bending design
  float mean_width = 0;                // cm, A / H
  float deflection_w = 0;              // m, state-I midspan deflection
  float deflection_state_1_cm = 0;     // cm, the same, unrounded
  float deflection_state_1 = 0;        // mm, cut to whole millimetres
  float support_rotation = 0;          // "rad": TAN of (mm / 100) / (L / 2)
  float support_rotation_deg = 0;      // support_rotation x 57.29578
  float modular_ratio = 0;             // 210 GN/m2 over e_modulus
  float reinforcement_ratio = 0;       // 1.25 x as_tension over mean_width x (depth - 5)
  float n_rho = 0;                     // modular_ratio x reinforcement_ratio
  float cracked_deflection_base = 0;   // cm, base of both state-II deflections
  float deflection_state_2_max = 0;    // cm, then whole mm
  float deflection_state_2_final = 0;  // cm, then whole mm
  float camber_recommended = 0;        // mm, whole millimetres
};

// Lateral-torsional buckling on fork supports: torsion constant, 'Franz',
// DIN 1045-1 widths, fork bearing, EC 2 Part 1 and DIN EN 1992-1-1 limits.
struct buckling_values {
  // --- St.-Venant torsion constant from three rectangles ---------------
  float It = 0;                  // m4
  float t_top_mean = 0;          // cm, Ho + HVo / 2; 0 without top flange
  float t_bottom_mean = 0;       // cm, Hu + HVu / 2; 0 without bottom flange
  float torsion_web_height = 0;  // m, depth less both mean flange depths
  float side_ratio = 0;          // a / c of the last rectangle (the web)
  float torsion_eta = 0;         // its coefficient

  // --- Critical load after 'Franz' ---------------------------------------
  float e_iz = 0;         // kNm2, E x Iz
  float g_it = 0;         // kNm2, G x It
  float kipp_load = 0;    // kN
  float qk_kipp = 0;      // kN/m, critical line load
  float qk_vorh = 0;      // kN/m, acting line load 2 Vk / L
  float kipp_safety = 0;  // qk_kipp / qk_vorh

  // --- Required top-flange widths after DIN 1045-1 -------------------------
  float b_required = 0;            // cm, persistent situation
  float b_required_transient = 0;  // cm, transient situation
  float b_required_mean = 0;       // cm, set by the listing step

  // --- Fork bearings ------------------------------------------------------
  float fork_factor = 0;       // increase of the torsion moment, at least 1
  float torsion_moment_t = 0;  // kNm, characteristic T for the fork bearings
  std::string fork_bearing_suggestion;

  // --- Geometric limits ------------------------------------------------------
  float l_zul_ec2 = 0;        // m, 35 x top width (EC 2 Part 1)
  float h_zul_ec2 = 0;        // cm, 2.5 x top width
  float ec2_ratio = 0;        // mean utilisation of length and height
  float l_zul_transient = 0;  // m, DIN EN 1992-1-1, transient situation
  float h_zul_transient = 0;  // cm, 3.5 x top width
  float en1992_ratio = 0;     // mean utilisation of length and height
};

// The top flange designed as a member bending sideways, and the code of the
// verdict that makes it run at most once.
inline constexpr float top_flange_designed = 111;

struct top_flange_values {
  float top_flange_done = 0;            // 111 after the early call of the verdict
  float top_flange_line_load = 0;       // kN/m, lateral load from the fork torsion moment
  float top_flange_lateral_moment = 0;  // kNm, line load x L2 / 8
  float top_flange_as_required = 0;     // cm2 for each side
  std::string top_flange_bar_text;      // the proposal line
};

// The assembly state after 'Lebelle': the girder hanging from two transport
// anchors, for a reinforced and for a prestressed girder.
struct lifting_values {
  float lifting_length = 0;             // m, L + 0.40
  float lift_anchor_reinforced = 0;     // m, anchor from each end, at least 1.0; printed only
  float lift_anchor_prestressed = 0;    // m, the same for the prestressed girder
  float lift_lever_ratio = 0;           // 4 x (centroid to top face) / lifting length
  float bending_torsion_ratio = 0;      // E Iz / (G It)
  float lebelle_parameter = 0;          // index of the coefficient table
  float lebelle_k_reinforced = 0;       // first column of the table
  float lebelle_k_prestressed = 0;      // second column
  float lebelle_lever_factor = 0;       // reduction for the lever centroid - top face
  float lateral_torsion_stiffness = 0;  // kN2 m4, E Iz x G It, amplified for Iz < Ix
  float qk_kipp_reinforced = 0;         // kN/m, critical lifting line load
  float qk_kipp_prestressed = 0;        // kN/m
  float qk_max_vorh = 0;                // kN/m, design line load of the self weight
  float lift_safety_reinforced = 0;     // qk Kipp / qk max. vorh.
  float lift_safety_prestressed = 0;
};

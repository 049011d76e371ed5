// The values through which a program hands one reinforced-concrete
// cross-section to the section design and reads the results back, with the
// section working values that the two design routines share and that the
// result blocks print. Every value starts at 0 (texts empty); codes are
// stored as numbers like every other program value.
//
// Units: lengths cm, bar diameters mm, areas cm2 (cm2/m for a 1 m slab
// strip or per metre of member length for stirrups), moments kNm, forces
// kN, stresses MN/m2, gross area m2.
#pragma once

#include <array>
#include <string>

// Numeric codes read and set by the section design.
inline constexpr float slab_print_mode = 111;        // bending_print_mode / shear_print_mode
inline constexpr float member_kind_wall = 222;       // member_kind
inline constexpr float slab_shear_not_needed = 111;  // slab_shear_state
inline constexpr float slab_shear_needed = 112;      // slab_shear_state
inline constexpr float zone3_not_allowed = 111;      // zone3_invalid
inline constexpr float tau_03_exceeded = 111;        // shear_above_tau_03

inline constexpr int bar_choice_count = 6;
using bar_choice_texts = std::array<std::string, bar_choice_count>;

struct section_design_data {
  // --- Loads, set by the caller before each design --------------------
  float m_design = 0;  // kNm, service moment, signed; left as the moment about the tension steel
  float n_design = 0;  // kN, axial force, tension positive
  float q_design = 0;  // kN, shear force; left nudged 0.000005 away from 0

  // --- Section shape, set by the caller -------------------------------
  float sec_bo = 0;          // cm, top flange width (0: no flange)
  float sec_do_flange = 0;   // cm, flange thickness
  float sec_do_haunch = 0;   // cm, haunch depth (half of it counts to the flange)
  float sec_bu = 0;          // cm, web width (100 for a 1 m strip)
  float sec_b_override = 0;  // cm, bending width instead of sec_bu when not 0
  float sec_d = 0;           // cm, total depth
  float sec_ac = 0;          // m2, gross concrete area (m2 per metre for a strip)

  // --- Print modes and member codes, set by the caller ----------------
  float bending_print_mode = 0;  // 111: slab output per metre, else member output
  float shear_print_mode = 0;    // 111: slab output (no stirrup lines)
  float quake_zone = 0;          // earthquake zone 0 to 3
  float member_kind = 0;         // 222: wall

  // --- Bending results ------------------------------------------------
  float as1_required = 0;   // cm2, compression-side reinforcement
  float as2_required = 0;   // cm2, tension-side reinforcement, never below as1_required
  float x_compression = 0;  // cm, depth of the compression zone
  float m_print = 0;        // kNm, nudged moment before the axial-force shift
  float rho_total = 0;      // %, (as1 + as2) over the gross design section b x D

  // --- Section working values, shared by bending and shear design -----
  float work_bo = 0;          // cm, flange width
  float work_do = 0;          // cm, flange depth incl. half the haunch
  float work_d = 0;           // cm, total depth
  float b_effective = 0;      // cm, design width (bending: after the flange rule; shear: web width)
  float b_before_flange = 0;  // cm, bending width before the flange rule
  float d1_edge = 0;          // cm, edge distance of the steel centroid
  float h_effective = 0;      // cm, effective depth D - d1
  float h_print = 0;          // cm, copy of h_effective for the bending block
  float pi_value = 0;         // pi as a 32-bit value

  // --- Bar proposals --------------------------------------------------
  float as_min = 0;               // cm2, minimum reinforcement (0.07 % of the gross area, >= 1)
  float as_need_tension = 0;      // cm2, area the tension choices are sized for
  float as_need_compression = 0;  // cm2, area the compression choices are sized for
  bar_choice_texts tension_choices{};
  bar_choice_texts compression_choices{};

  // --- Shear results --------------------------------------------------
  float q_print = 0;              // kN, nudged shear force as handed in
  float tau_0 = 0;                // MN/m2, nominal shear stress times the load factor
  float slab_shear_state = 0;     // 111: slab needs no shear reinforcement, 112: it does
  std::string slab_shear_text;    // verdict text, closing parenthesis included
  float shear_zone = 0;           // 1, 2 or 3
  float zone3_invalid = 0;        // 111: zone 3 with D < 30; 0: zone 3 with D >= 30
  float shear_above_tau_03 = 0;   // 111: tau_0 above tau_03, the section must grow
  float as_shear = 0;             // cm2/m, two-legged stirrup area
  float ds_stirrup = 0;           // mm, stirrup diameter
  float e_stirrup = 0;            // cm, stirrup spacing for as_shear (limited by the shear block)
  float e_max = 0;                // cm, maximum stirrup spacing
  float stirrup_spacing_cap = 0;  // cm, spacing cap by zone, earthquake and wall
  float stirrup_length = 0;       // cm, length of one stirrup
  float stirrup_weight = 0;       // kg/m, stirrup steel per metre of member
  float mesh_alt = 0;             // designation of a stirrup mesh that may replace the stirrups
};

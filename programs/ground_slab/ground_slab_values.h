// Program-wide values of the ground slab program: a 1 m strip of an
// elastically bedded ground slab under a wall. Every value starts at 0 (texts
// empty) and is a 32-bit value; formulas are evaluated in long double and
// rounded once where they are stored.
#pragma once

#include <string>

// Codes of the thickness iteration.
inline constexpr float auto_thickness_on = 112;            // answer "ja": enlarge for shear
inline constexpr float auto_thickness_switched_off = 111;  // 5-fold limit reached once

// At most this many raises of 1 cm in one run: a slab entered thousands of
// metres thick would otherwise take millions of design passes.
inline constexpr float thickness_raise_limit = 1000;

// Which bound stopped the thickness iteration.
enum class thickness_bound {
  none,         // the slab may still grow
  five_fold,    // five times the entered thickness
  raise_count,  // thickness_raise_limit raises in this run
  number_step,  // 1 cm no longer changes the stored thickness
};

struct ground_slab_values {
  // --- Input of "kv_bopla.inp" ------------------------------------------
  float slab_thickness = 0;      // cm, slab thickness d being designed (raised by the iteration)
  float subgrade_modulus = 0;    // kN/cm3, modulus of subgrade reaction (input kN/m3 / 1 000 000)
  float allowable_pressure = 0;  // kN/m2, allowable ground pressure sigma
  float wall_load = 0;           // kN/m, characteristic wall line load Vk
  float wall_type = 0;           // code 1..5, wall case
  float overhang = 0;            // m, overhang of the slab beyond an outer wall (input cm / 100)
  std::string auto_thickness_answer;  // text of the seventh input value, as read

  // --- Thickness iteration ------------------------------------------------
  float entered_thickness = 0;       // cm, slab_thickness as read
  float entered_overhang = 0;        // m, overhang as read; every pass clamps it anew
  float auto_thickness = 0;          // 112 on; 0 or 111 off
  bool thickness_corrected = false;  // the iteration has raised the thickness (marked)
  float thickness_raises = 0;        // raises of 1 cm so far in this run
  float pi_value = 0;                // pi as a 32-bit value

  // --- Values of one design pass ------------------------------------------
  float slab_concrete_class = 0;    // class number of the active standard (punching check)
  float elastic_length = 0;         // m, elastic length L of the bedded slab, at least 1 m
  bool overhang_corrected = false;  // this pass designs another overhang than entered (marked)
  float wall_moment = 0;            // kNm/m, governing slab moment of the wall case
  float laying_length = 0;          // m, minimum laying length lv of the reinforcement
  // cm2/m, type 5: what the bottom face under the wall needs for the
  // overhang moment 0.3 Vk u (the soil pushes the overhang up); 0 otherwise.
  float overhang_face_area = 0;
};

// Result of the punching check under the wall (DIN 1045-88, 22.5).
struct wall_punching_result {
  float punching_stress = 0;  // MN/m2, nominal punching shear stress tau_r
  float punch_limit_1 = 0;    // MN/m2, kappa1 x tau_011b: below it no punching steel
  float punch_limit_2 = 0;    // MN/m2, kappa2 x tau_02: the check fails at or above it
  float punching_steel = 0;   // cm2, required punching reinforcement
  // The check still failed when the thickness iteration had reached one of
  // its bounds: the iteration stopped there and the listing names the bound.
  thickness_bound bound_reached = thickness_bound::none;
};

// Welded mesh and bar proposal of the two faces of the slab.
struct slab_mesh_proposal {
  float min_slab_area = 0;      // cm2/m, minimum reinforcement of one face
  float top_area_required = 0;  // cm2/m, requirement of the secondary face
  float top_mesh_area = 0;      // cm2/m, mesh of the secondary face (6.36 when bars complete it)
  // cm2/m, what bars add to the largest mesh where no mesh alone covers the
  // secondary face; its bar set: empty = none, "999" = no bar set suffices.
  float top_bar_area_required = 0;
  std::string top_bar_set_text;
  float bottom_mesh_area = 0;   // cm2/m, mesh of the main face; 99.99 = none fits
  float bar_area_required = 0;  // cm2/m, what bars must add to the main face's mesh
  std::string bar_set_text;     // "o12/15" and so on; "999" = no bar set suffices
  float steel_per_m2 = 0;       // kg/m2, reinforcing steel of one square metre
};

// Quantities and prices of one square metre of slab.
struct slab_price {
  std::string price_ruler;    // 66 "-"
  float formwork_area = 0;    // m2 per m2 of slab
  float concrete_volume = 0;  // m3 per m2 of slab
  float steel_mass = 0;       // kg per m2 of slab
  float formwork_price = 0;   // currency per m2 of slab
  float concrete_price = 0;
  float steel_price = 0;
  float price_total = 0;
};

// Program-wide values of the staircase program: one straight flight between
// a bottom and a top landing, resting on a corbel of each landing. Every
// value starts at 0 (texts empty, flags unset) and is a 32-bit value;
// formulas are evaluated in long double and rounded once where they are
// stored. No step clears a value: a restarted pass sees what the pass
// before left.
#pragma once

#include <string>

struct staircase_values {
  // --- Input of "kv_trepp.inp", in file order --------------------------
  float stair_length = 0;           // m, plan length L of the flight ("Gesamt Laenge")
  float stair_height = 0;           // m, total rise H ("Gesamt Hoehe")
  float riser_count = 0;            // number of risers n, a count held unrounded
  float stair_thickness = 0;        // m, slab thickness d (raised to the minimum)
  float tread_first = 0;            // m, bottom first tread length A
  float tread_general = 0;          // m, general tread length E
  float tread_last = 0;             // m, top last tread length G
  float riser_first = 0;            // m, bottom first riser height B
  float riser_general = 0;          // m, general riser height D
  float riser_last = 0;             // m, top last riser height F
  float landing_height_bottom = 0;  // m, landing part at the bottom (1)
  float corbel_height_bottom = 0;   // m, bottom corbel height (2)
  float corbel_length_bottom = 0;   // m, bottom corbel length (3)
  float landing_height_top = 0;     // m, landing part at the top (4)
  float corbel_height_top = 0;      // m, top corbel height (5)
  float corbel_length_top = 0;      // m, top corbel length (6)
  float stair_finish_load = 0;      // kN/m2, floor finish ("Treppenbelag")
  float stair_soffit_load = 0;      // kN/m2, ceiling or plaster below ("Unterdecke/Putz")
  float stair_live_load = 0;        // kN/m2, live load ("Nutzlast"), at least above 0
  // The corbel lengths as typed: a corbel without a height takes its typed
  // length in every pass, whatever the design and a restart left in the
  // lengths above.
  float typed_corbel_length_bottom = 0;  // m
  float typed_corbel_length_top = 0;     // m
  // Set once a typed set or value was replaced, for the listing's mark;
  // never reset (a restarted pass finds the completed sets closing and keeps
  // the mark).
  bool treads_replaced = false;     // typed treads thrown away for the even division
  bool risers_replaced = false;     // typed risers thrown away for the even division
  bool live_load_replaced = false;  // a negative live load taken as its magnitude

  // --- Material set of the staircase -----------------------------------
  float stair_concrete_class = 0;  // class number of the active standard

  // --- Loads of a 1.00 m strip (service loads) --------------------------
  float static_stair_length = 0;     // m, span of the simply supported flight
  float min_stair_thickness = 0;     // m, L / 30 + 0.03
  bool thickness_corrected = false;  // set once the thickness was raised; never reset
  float landing_weight_bottom = 0;   // kN/m2, bottom landing part
  float flight_weight = 0;           // kN/m2 along the slope, steps and slab
  float landing_weight_top = 0;      // kN/m2, top landing part
  float flight_slope_length = 0;     // m, foot of the first to foot of the last riser
  float stair_weight = 0;            // kN per 1.00 m width, incl. 15 % for the landing joints
  float stair_self_weight = 0;       // kN/m2 of plan
  float stair_load_g_half_q = 0;     // kN/m2, dead load and half the live load
  float stair_load = 0;              // kN/m2, total area load
  float support_force_g_half_q = 0;  // kN/m
  float support_force_g = 0;         // kN/m, dead-load part of the support force
  float support_force_q = 0;         // kN/m, live-load part
  float support_force = 0;           // kN/m at each landing corbel
  float stair_moment = 0;            // kNm/m, span moment

  // --- Mesh and bar proposal --------------------------------------------
  float mesh_need_top = 0;     // cm2/m, area the top mesh is chosen for
  float mesh_top = 0;          // cm2/m, top Q mesh; 6.36 also where no mesh covers the need
  float mesh_need_bottom = 0;  // cm2/m, area the bottom mesh is chosen for
  float mesh_bottom = 0;       // cm2/m, bottom Q mesh; 99.99 = no mesh fits
  float bar_need = 0;          // cm2/m, what the loose bars add at the bottom
  std::string bar_text;        // "o10/15" and so on; "999" = no bar set suffices
  float bar_ds = 0;            // mm, bar diameter; 99 = none
  float bar_spacing = 0;       // cm, bar spacing; 9 = none
  // A top need that no mesh covers takes the largest mesh and loose bars
  // for the rest above its area.
  float top_bar_need = 0;     // cm2/m, rest above 6.36; 0 where a mesh covers the top
  std::string top_bar_text;   // "" = no top bars; "999" = no bar set suffices
  float top_bar_ds = 0;       // mm
  float top_bar_spacing = 0;  // cm
  float top_steel_area = 0;   // cm2/m, top steel counted in the weight

  // --- Section sketch -----------------------------------------------------
  // m, distances of the soffit kinks from their own ends of the flight
  // (the bottom one from the start of the first tread, the top one from the
  // right end), negative for a kink beyond its end; they steer the hint of
  // the mesh proposal and stay 0 until the sketch sets them.
  float kink_distance_bottom = 0;
  float kink_distance_top = 0;

  // --- Landing corbel (one strut-and-tie design for both ends) -----------
  float landing_corbel_force = 0;          // kN, F = 1.1 x support force on 1 m of corbel
  float landing_corbel_width = 0;          // cm, b, always 100
  float landing_corbel_lever = 0;          // cm, a, lever arm of F
  float landing_corbel_depth = 0;          // cm, h
  float landing_corbel_depth_eff = 0;      // cm, h' = h - 5
  float landing_corbel_depth_max = 0;      // cm, max h': h' capped at 2a
  float landing_corbel_z = 0;              // cm, z, inner lever arm
  float landing_corbel_ratio = 0;          // a / h'; the corbel condition holds up to 1.0
  float landing_tie_force = 0;             // kN, Zo
  float landing_strut_tan = 0;             // tan alpha = z / a
  float landing_strut_angle = 0;           // degrees, alpha of the strut to the horizontal
  float landing_strut_cos = 0;             // cos alpha
  float landing_strut_force = 0;           // kN, D
  float landing_strut_width = 0;           // cm, c
  float landing_strut_stress = 0;          // kN/m2, vorh. Sb
  float landing_strut_stress_allowed = 0;  // kN/m2, zul. Sb
  float landing_corbel_as = 0;             // cm2/m, erf. As of the tie
  std::string landing_stirrup_text;        // the stirrup proposal as printed
  float landing_stirrup_diameter = 0;      // mm; 99 = to be chosen by hand
  float landing_stirrup_spacing = 0;       // cm; 9 = to be chosen by hand

  // --- Bearing strip (elastomer 10 mm thick on both corbels) --------------
  std::string dash_ruler_66;        // 66 "-", the rulers of the strip and price blocks
  float strip_width = 0;            // mm: 50, 100, 150, 200 or 250
  float strip_pressure = 0;         // N/mm2, rounded to one decimal
  std::string insulation_text_60;   // structure-borne sound insulation at 60 Hz
  std::string insulation_text_100;  // at 100 Hz

  // --- Prices of 1.00 m of stair width (currency of the price file) ------
  float stair_formwork_area = 0;    // m2, underside, sides and risers, + 5 %
  float stair_concrete_volume = 0;  // m3, + 5 %
  float stair_rebar_weight = 0;     // kg
  float insitu_formwork_cost = 0;
  float insitu_concrete_cost = 0;
  float insitu_rebar_cost = 0;
  float insitu_total_cost = 0;      // the 100 % of the percentage column
  float precast_piece_cost = 0;     // one precast element
  float precast_weight_cost = 0;    // by the element's weight
  float precast_concrete_cost = 0;  // concrete and surface; variant 2 builds on variant 1
  float precast_rebar_cost = 0;
  float precast_total_cost = 0;     // of the variant last priced
  float finished_surface_area = 0;  // m2, treads, risers and sides, + 5 %
};

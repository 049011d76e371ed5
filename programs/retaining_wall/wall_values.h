// Program-wide values of the retaining-wall program: a cantilever wall of
// reinforced concrete (stem of thickness D on a base slab of height H1 with
// toe L1 and heel L2), designed on a strip of 1 m of wall length.
//
// Units: lengths in m, loads per metre of wall in kN/m and kNm/m, pressures
// in kN/m2, unit weights in kN/m3, angles in degrees as entered,
// reinforcement in cm2/m. Every value is a 32-bit value that starts at 0
// (texts empty); formulas are evaluated in long double and rounded once
// where they are stored. Tables are indexed from 1; index 0 is never used.
// Sign rule of the statics: moments turning the wall towards the heel are
// positive, vertical forces act downwards, horizontal forces push towards
// the toe.
#pragma once

#include <array>
#include <string>

// Indexes of the line-load table: kind (permanent, live) x component.
inline constexpr int permanent_load = 1;
inline constexpr int live_load = 2;
inline constexpr int vertical_component = 1;    // kN/m, downwards
inline constexpr int horizontal_component = 2;  // kN/m, towards the toe
inline constexpr int moment_component = 3;      // kNm/m

// The three design sections, their index in section_moment and
// section_steel.
inline constexpr int toe_section = 1;   // section 2-2, "Vorderer Sporn"
inline constexpr int heel_section = 2;  // section 3-3, "Hinterer Sporn"
inline constexpr int stem_section = 3;  // section 1-1, "Aufgehende Wand"

inline constexpr int load_case_count = 4;

// The live actions may each be absent: the surcharge behind the wall in
// three states (absent; its pressure E1, E5 without its weight V5 on the
// heel, as where the load stands just beyond the heel; its pressure with
// its weight: the surcharge is uniform over the retained surface, so its
// weight never acts without its pressure), the surcharge in front (V6)
// present or absent and the live line load (Vq, Hq, Mq together) present
// or absent: twelve arrangements. Load case 4 takes the four with the
// surcharge's weight, load case 2 the eight without it.
enum class surcharge_state { with_weight, pressure_only, absent };

struct live_arrangement {
  surcharge_state surcharge;  // behind the wall: E1, E5 and V5
  bool front_surcharge;       // V6 on the toe
  bool line_load;             // Vq, Hq and Mq on the crest

  constexpr bool surcharge_pressure() const { return surcharge != surcharge_state::absent; }
  constexpr bool surcharge_weight() const { return surcharge == surcharge_state::with_weight; }
  // Load case 4 holds the surcharge's weight, load case 2 does not.
  constexpr int load_case() const { return surcharge_weight() ? 4 : 2; }
};

inline constexpr int arrangement_count = 12;

// The order that decides between equally unfavourable arrangements (equal
// eccentricity, equal steel): the surcharge with its weight, with its
// pressure only, absent; then the surcharge in front present before
// absent; then the live line load present before absent. The earlier one is
// kept.
inline constexpr std::array<live_arrangement, arrangement_count> live_arrangements = {{
    {surcharge_state::with_weight, true, true},
    {surcharge_state::with_weight, true, false},
    {surcharge_state::with_weight, false, true},
    {surcharge_state::with_weight, false, false},
    {surcharge_state::pressure_only, true, true},
    {surcharge_state::pressure_only, true, false},
    {surcharge_state::pressure_only, false, true},
    {surcharge_state::pressure_only, false, false},
    {surcharge_state::absent, true, true},
    {surcharge_state::absent, true, false},
    {surcharge_state::absent, false, true},
    {surcharge_state::absent, false, false},
}};

// Vertical resultant, moment and linear ground pressure of a load case in
// one arrangement, recorded without a check. The larger pressure lies at
// the edge on the side of the resultant: the toe edge for e = M / N not
// above 0, the heel edge for e above 0.
struct arrangement_pressure {
  float normal_force = 0;         // kN/m, N
  float moment = 0;               // kNm/m, M about the centre of the underside
  float signed_eccentricity = 0;  // m, M / N, positive towards the heel
  float eccentricity = 0;         // m, |M / N|
  float pressure_max = 0;         // kN/m2, at the edge on the resultant's side
  float pressure_min = 0;         // kN/m2, at the other edge; 0 under a gaping joint
  float edge_distance = 0;        // m, c of a gaping joint; 0 for a trapezoid
};

// The wall's own values from the input to the end of the listing.
struct wall_values {
  // --- Input of "kv_wst.inp" (lengths m) ---------------------------------
  float height_h = 0;             // H, underside of the base slab to the crest
  float foot_height_h1 = 0;       // H1, base slab (enlarged by the bending check)
  float front_cover_h2 = 0;       // H2, permanent soil cover on the toe
  float toe_length_l1 = 0;        // L1, toe (front spur)
  float wall_thickness_d = 0;     // D, stem (enlarged by the bending check)
  float heel_length_l2 = 0;       // L2, heel (lengthened by sliding and eccentricity)
  float soil_unit_weight = 0;     // kN/m3
  float friction_angle_phi = 0;   // degrees, internal friction of the soil
  float wall_friction_delta = 0;  // degrees
  float live_load_top = 0;        // kN/m2, surcharge behind the wall (over the heel)
  float live_load_bottom = 0;     // kN/m2, surcharge in front of the wall (over the toe)
  float line_loads[3][4] = {};    // [kind][component], on the crest of the stem

  // --- Correction flags, never reset: the listing marks the value ---------
  bool heel_corrected = false;         // L2 replaced or lengthened
  bool front_cover_corrected = false;  // H2 cut to H - H1
  bool thickness_corrected = false;    // H1 and D thickened

  // --- Material and section constants --------------------------------------
  float beta_r = 0;               // N/cm2, 100 x betaR of the active standard
  float beta_s = 0;               // MN/m2, reinforcing-steel strength
  float rebar_edge_distance = 0;  // m, concrete face to bar axis (from the entered thicknesses)
  float pi_value = 0;             // pi as a 32-bit value

  // --- Name tables of the listing, trailing blanks included -----------------
  std::array<std::string, 5> load_case_names;            // 33 characters each
  std::array<std::string, 4> line_load_component_names;  // 12 characters each
  std::array<std::string, 3> sliding_case_names;         // 18 characters each

  // --- Earth pressure and weights (one statics pass) ------------------------
  float exposed_height = 0;  // m, H - H1 - H2
  float stem_height = 0;     // m, Hw = H - H1
  float total_length_l = 0;  // m, L = L1 + D + L2
  float phi_rad = 0;
  float delta_rad = 0;
  float ka_horizontal = 0;                             // horizontal active pressure coefficient
  std::array<float, 3> earth_pressure_ordinates = {};  // kN/m2: 1 surcharge, 2 soil at stem foot
  std::array<float, 6> earth_pressure_forces = {};     // kN/m, E1..E5
  std::array<float, 6> earth_pressure_levers = {};     // m above the underside, z1..z5
  std::array<float, 7> vertical_loads = {};            // kN/m, V1..V6
  std::array<float, 7> vertical_load_levers = {};      // m from the centre of the base, a1..a6

  // --- Sliding (1 permanent, 2 full load) ------------------------------------
  std::array<float, 3> sliding_vertical_sum = {};    // kN/m
  std::array<float, 3> sliding_horizontal_sum = {};  // kN/m
  std::array<float, 3> sliding_safety = {};
  float sliding_case = 0;
  // The governing full-load case carries the live line load.
  bool sliding_line_load_taken = false;

  // --- Load cases and ground pressure ----------------------------------------
  float load_case = 0;
  float load_case_n = 0;                          // kN/m, vertical resultant
  float load_case_m = 0;                          // kNm/m, about the centre of the underside
  float live_case_moment_part = 0;                // kNm/m, shared by load cases 2 and 4
  std::array<float, 5> eccentricity = {};         // m
  std::array<float, 5> ground_pressure_max = {};  // kN/m2, the larger edge pressure
  std::array<float, 5> ground_pressure_min = {};  // kN/m2, the smaller; 0 under a gaping joint
  std::array<float, 5> compressed_length = {};    // m, 3c of a gaping joint; 0 for a trapezoid
  // Load cases 1 and 3 as recorded, and each of the twelve arrangements of
  // the live actions (in the order of live_arrangements), which make up load
  // cases 2 and 4.
  arrangement_pressure load_case_1_pressure;
  arrangement_pressure load_case_3_pressure;
  std::array<arrangement_pressure, arrangement_count> arrangement_pressures = {};
  float allowed_eccentricity = 0;     // m
  float signed_eccentricity = 0;      // m, M / N of the current pressures, towards the heel
  float resultant_edge_distance = 0;  // m, c; 0 for a trapezoid
  float pressure_max_current = 0;     // kN/m2, on the resultant's side
  float pressure_min_current = 0;     // kN/m2

  // --- Section forces and bending design --------------------------------------
  float section_pressure = 0;      // kN/m2, ground pressure under the section's stem face
  float heel_pressure_moment = 0;  // kNm/m, ground pressure under the heel about the stem face
  std::array<float, 4> section_moment = {};  // kNm/m
  std::array<float, 4> section_steel = {};   // cm2/m
  float heel_axial_force = 0;                // kN/m, tension positive
  float wall_axial_force = 0;                // kN/m, compression negative
  float design_moment = 0;                   // kNm/m, handed to the bending design
  float strip_effective_depth = 0;           // m on entry, cm after the bending design
  float ultimate_moment = 0;                 // Ncm, 1.75-fold
  float zone_step = 0;                       // cm
  float compression_zone = 0;                // cm
  float zone_moment = 0;                     // Ncm
  float steel_force = 0;                     // N
  float strip_steel_area = 0;                // cm2/m

  // --- Listing part 1 ------------------------------------------------------------
  float listed_total_length = 0;          // m, L as listed (the sketch draws with it)
  float governing_ground_pressure = 0;    // kN/m2, largest edge pressure of every arrangement
  float largest_mean_pressure = 0;        // kN/m2, largest N / L of every arrangement
  float required_allowable_pressure = 0;  // kN/m2, DIN 1054 allowable pressure required

  // --- Listing part 2: reinforcement proposals (cm2/m), kept for the price ----
  float face_min_area = 0;             // half the 0.14 % minimum of one face, at least 1.0
  float bar_mat_need = 0;              // area handed to the bar-mat table
  std::string bar_mat_text;            // 20 characters
  float wall_vertical_area = 0;        // vertical steel of the stem
  float spur_section_max = 0;          // larger magnitude of toe and heel steel
  float spur_horizontal_area = 0;      // steel of toe and heel
  float governing_area = 0;            // larger of stem and spur steel
  float corner_diagonal_area = 0;      // diagonal bars in the corner
  float corner_distribution_area = 0;  // corner bars and distribution steel, x 1.05

  // --- Price of one metre of wall --------------------------------------------
  float formwork_area_m2 = 0;    // m2
  float concrete_volume_m3 = 0;  // m3
  float rebar_weight_kg = 0;     // kg
  float formwork_cost = 0;
  float concrete_cost = 0;
  float rebar_cost = 0;
  float wall_price_per_m = 0;
};

// Why the statics ended with a last pass that enlarges nothing: the pass
// bound was reached, or a section needed a base slab as high as the wall.
enum class statics_stop { pass_bound, wall_height };

// The checks that failed in the last statics pass, when the pass bound was
// reached or the base slab could not grow: that pass enlarged nothing, so
// the listing says for each of them that it is not met, and why. All false
// after a pass that ran to its end.
struct statics_failures {
  bool sliding = false;
  std::array<bool, 5> eccentricity = {};  // by load case
  std::array<bool, 4> bending = {};       // by design section
  statics_stop stop = statics_stop::pass_bound;
};

// At most this many statics passes; the last one enlarges nothing.
inline constexpr int statics_pass_bound = 1000;

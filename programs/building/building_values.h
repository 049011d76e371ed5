// Program-wide values of the building program: a rectangular grid of
// columns carrying point-supported flat slabs over a ground floor (EG),
// `og_count` equal upper floors (OG) and a top floor (DG, absent when its
// height is 0). Every value starts at 0 (texts empty) and is a 32-bit value;
// counts and codes are floats too. Formulas are evaluated in long double and
// rounded once where they are stored.
//
// The grid: X direction `axis_count` spacings of `axis_a1`; Y direction two
// outer spacings `axis_a2` and `mid_axis_count` middle spacings `axis_a3`.
// The earthquake zone, pi and the print mode live in section_design_data,
// where the section design reads them.
#pragma once

#include <array>
#include <cstddef>
#include <initializer_list>
#include <string>

// The three slab kinds, bottom up.
enum class building_floor { eg, og, dg };

struct building_values;
// One value of the building, chosen by a table (a floor's or a member's).
using building_field = float building_values::*;
// One flag of the building, chosen the same way.
using building_mark = bool building_values::*;

// Codes of the building program.
inline constexpr float load_direction_length =
    111;  // loads on the building width govern: section along the length
inline constexpr float load_direction_width = 222;  // loads on the building length govern

inline constexpr float building_without_walls = 999;  // walls_none: columns stabilise

// Counts of axes and storeys above this are refused: the plot, storey and
// load loops would run for hours. The plot's tables are sized for it.
inline constexpr float building_count_limit = 1000;

// The values of "KV_Decke.inp" by their position in the file (value p on
// file line 2p + 5).
inline constexpr int building_input_count = 39;
enum class input_at {
  axis_a1 = 1,
  axis_count,
  axis_a2,
  axis_a3,
  mid_axis_count,
  col_outer_sx,
  col_outer_sy,
  col_inner_sx,
  col_inner_sy,
  wall_sx,
  wall_sy,
  storey_h_eg,
  storey_h_og,
  og_count,
  storey_h_dg,
  found_h_outer,
  found_h_inner,
  soil_pressure_allow,
  slab_h_eg,
  slab_hv_eg,
  slab_h_og,
  slab_hv_og,
  slab_h_dg,
  slab_hv_dg,
  finish_eg,
  live_eg,
  hload_eg,
  mload_eg,
  finish_og,
  live_og,
  hload_og,
  mload_og,
  finish_dg,
  live_dg,
  hload_dg,
  mload_dg,
  partition_load,
  wind_zone,
  quake_zone,
};

// The typed values (not 0) that the reading changed: the input listing
// marks each line that prints one of them "(korrigierte Eingabe)".
struct corrected_inputs {
  std::array<bool, building_input_count + 1> at_position{};  // [0] unused

  void set(input_at at) { at_position[static_cast<std::size_t>(at)] = true; }
  bool any(std::initializer_list<input_at> values) const {
    for (const input_at at : values) {
      if (at_position[static_cast<std::size_t>(at)]) return true;
    }
    return false;
  }
};

struct building_values {
  // --- Input of "KV_Decke.inp", corrected right after reading -----------
  float axis_a1 = 0;              // m, axis spacing A1 of the X direction
  float axis_count = 0;           // number of spacings A1 (whole)
  float axis_a2 = 0;              // m, outer axis spacing A2 of the Y direction
  float axis_a3 = 0;              // m, middle axis spacing A3 of the Y direction
  float mid_axis_count = 0;       // number of middle spacings A3 (whole)
  float col_outer_sx = 0;         // m, outer column size Sx 1
  float col_outer_sy = 0;         // m, outer column size Sy 1
  float col_inner_sx = 0;         // m, inner column size Sx 2
  float col_inner_sy = 0;         // m, inner column size Sy 2
  float wall_sx = 0;              // m, inner wall size Sx 3
  float wall_sy = 0;              // m, inner wall size Sy 3
  float storey_h_eg = 0;          // m, storey height H1 of the ground floor
  float storey_h_og = 0;          // m, storey height H2 of each upper floor
  float og_count = 0;             // number of upper floors (whole)
  float storey_h_dg = 0;          // m, storey height H3 of the top floor, 0 = none
  float found_h_outer = 0;        // m, height of the footings under the outer columns
  float found_h_inner = 0;        // m, height of the footings under inner columns and walls
  float soil_pressure_allow = 0;  // kN/m2, allowable soil pressure (DIN 1054)
  float slab_h_eg = 0;            // m, depth of the slab over EG
  float slab_hv_eg = 0;           // m, thickening depth HV over the columns, 0 = none
  float slab_h_og = 0;            // m
  float slab_hv_og = 0;           // m
  float slab_h_dg = 0;            // m
  float slab_hv_dg = 0;           // m
  float finish_eg = 0;            // kN/m2, finishing load of the slab over EG
  float live_eg = 0;              // kN/m2, live load
  float hload_eg = 0;             // kN, additional horizontal load at that slab's level
  float mload_eg = 0;             // kNm, additional moment at that level
  float finish_og = 0;            // kN/m2
  float live_og = 0;              // kN/m2
  float hload_og = 0;             // kN
  float mload_og = 0;             // kNm
  float finish_dg = 0;            // kN/m2
  float live_dg = 0;              // kN/m2
  float hload_dg = 0;             // kN
  float mload_dg = 0;             // kNm
  float partition_load = 0;       // kN/m2, partition surcharge of the slabs over EG and OG
  float wind_zone = 0;            // code 1 to 4
  corrected_inputs corrected;     // the typed values the corrections and rules changed

  // --- Start values and start geometry ----------------------------------
  float ms_reduction = 0;         // factor on the strip support moments: 0.9, 0.95 or 1.0
  float concrete_class_work = 0;  // class key of the DIN 1045-1 concrete (fck)
  float axis_y_max = 0;           // m, larger of axis_a2 and axis_a3
  float axis_max = 0;             // m, the largest spacing
  float axis_end_max = 0;         // m, larger of axis_a1 and axis_a2
  float field_diagonal_max = 0;   // m, diagonal of the largest field
  float field_diagonal_end = 0;   // m, diagonal of an end field
  float slab_h_start_field = 0;   // cm, start depth from field_diagonal_max
  float slab_h_start_edge = 0;    // cm, start depth from field_diagonal_end
  float slab_h_start = 0;         // cm, start depth of every slab, at least 14

  // --- Dimensions and counts of the input listing -----------------------
  std::string ruler_67;          // 67 "=", the double rule of the building listing
  float listing_pad_count = 0;   // line groups left out of the current block
  float building_length = 0;     // m
  float building_width = 0;      // m
  float building_area = 0;       // m2
  float building_height = 0;     // m
  float building_volume = 0;     // m3
  float col_outer_area = 0;      // m2
  float col_inner_area = 0;      // m2
  float wall_area = 0;           // m2
  float wall_count = 0;          // stabilising walls
  float column_count = 0;        // all columns and walls
  float other_column_count = 0;  // column_count - wall_count
  float head_bv_min_eg = 0;      // m, minimum width of the slab thickening over EG
  float head_bv_min_og = 0;      // m
  float head_bv_min_dg = 0;      // m
  float slab_self_eg = 0;        // kN/m2, self weight of the slab over EG
  float slab_self_og = 0;        // kN/m2
  float slab_self_dg = 0;        // kN/m2
  float slab_total_eg = 0;       // kN/m2, self weight + finish + live + partition
  float slab_total_og = 0;       // kN/m2
  float slab_total_dg = 0;       // kN/m2, without the partition load
  float wind_qk = 0;             // kN/m2, characteristic wind pressure

  // --- Left by the slabs per floor and the vertical loads ---------------
  float walls_none = 0;            // 999: the building has no wall plates
  float slab_gk_eg = 0;            // kN/m2, finish + self weight of the slab over EG
  float slab_qk_eg = 0;            // kN/m2, live + partition load
  float slab_gk_og = 0;            // kN/m2, the EG values where no OG slab stands on its own
  float slab_qk_og = 0;            // kN/m2
  float slab_gk_dg = 0;            // kN/m2, the EG values where no DG slab stands on its own
  float slab_qk_dg = 0;            // kN/m2, without partition load
  float quake_live_share = 0;      // share of the live loads in the earthquake mass
  float wind_force_factor = 0;     // 1.3, or 1 for a squat building
  float self_weight_edge_eg = 0;   // kN, one edge column over the EG height
  float self_weight_inner_eg = 0;  // kN, one inner column
  float self_weight_wall_eg = 0;   // kN, one wall
  float self_weight_edge_og = 0;   // kN, over all upper floors
  float self_weight_inner_og = 0;  // kN
  float self_weight_wall_og = 0;   // kN
  float self_weight_edge_dg = 0;   // kN, over the DG height
  float self_weight_inner_dg = 0;  // kN
  float self_weight_wall_dg = 0;   // kN
  float n_edge_gk_og = 0;          // kN, normal forces at the foot of the first OG
  float n_edge_qk_og = 0;          // kN
  float n_inner_gk_og = 0;         // kN
  float n_inner_qk_og = 0;         // kN
  float n_wall_gk_og = 0;          // kN
  float n_wall_qk_og = 0;          // kN
  float n_edge_gk_eg = 0;          // kN, normal forces at the foot of the EG
  float n_edge_qk_eg = 0;          // kN
  float n_inner_gk_eg = 0;         // kN
  float n_inner_qk_eg = 0;         // kN
  float n_wall_gk_eg = 0;          // kN
  float n_wall_qk_eg = 0;          // kN

  // --- Earthquake mass, wind and extra loads and their spread ----------
  float slab_gk_mean = 0;         // kN/m2, mean of the storey slabs, weights 1, 2, 1
  float slab_qk_mean = 0;         // kN/m2
  float slab_weight_gk = 0;       // kN, permanent weight of all slabs
  float slab_weight_qk = 0;       // kN, their live share in the earthquake mass
  float member_weight_total = 0;  // kN, self weight of all columns and walls
  float building_weight = 0;      // kN, the earthquake mass as a weight
  float quake_sd_max = 0;         // m/s2, plateau of the design spectrum
  float quake_force_total = 0;    // kN, equivalent force in each direction
  float quake_force_members = 0;  // kN, its part on the stabilising members
  float wind_force = 0;           // kN per m of height on the loaded face
  float wind_col_per_m = 0;       // kN per m of height on one column
  float wind_wall_per_m = 0;      // kN per m of height on one wall
  float storey_count = 0;         // storeys including EG and DG
  float storey_h_mean = 0;        // m, building height per storey
  float extra_v_total = 0;        // kN, extra horizontal loads of all storeys
  float extra_m_total = 0;        // kNm, extra moments of all storeys
  // Shear (kN) and moment (kNm) of one column or wall: og from the storeys
  // 2 and above, eg from all storeys.
  float wind_col_v_og = 0, wind_col_m_og = 0, wind_wall_v_og = 0, wind_wall_m_og = 0;
  float quake_col_v_og = 0, quake_col_m_og = 0, quake_wall_v_og = 0, quake_wall_m_og = 0;
  float extra_col_v_og = 0, extra_col_m_og = 0, extra_wall_v_og = 0, extra_wall_m_og = 0;
  float wind_col_v_eg = 0, wind_col_m_eg = 0, wind_wall_v_eg = 0, wind_wall_m_eg = 0;
  float quake_col_v_eg = 0, quake_col_m_eg = 0, quake_wall_v_eg = 0, quake_wall_m_eg = 0;
  float extra_col_v_eg = 0, extra_col_m_eg = 0, extra_wall_v_eg = 0, extra_wall_m_eg = 0;

  // --- One column or wall handed to the member design -------------------
  std::string member_title;    // name of the member group in the block heading
  float member_corrected = 0;  // 111: the design enlarged the section
  float member_b = 0;          // cm, smaller side (width, wall thickness)
  float member_d = 0;          // cm, larger side, bending and buckling act along it
  float member_sk = 0;         // m, buckling length
  float member_n = 0;          // kN, characteristic normal force, compression positive
  float member_m = 0;          // kNm, characteristic moment
  float member_v = 0;          // kN, characteristic shear force
  float member_as = 0;         // cm2, longitudinal steel of ONE side
  // Working values of the member design, printed by its block.
  float member_h = 0;                 // cm, static depth
  float member_lambda = 0;            // slenderness
  float member_e = 0;                 // m, eccentricity M / N
  float member_f = 0;                 // m, additional eccentricity for slenderness
  float member_e_ratio = 0;           // e/d, then (e + f)/d
  float bending_e_ratio = 0;          // e/d of a member where bending governs
  float member_nu = 0;                // relative normal force
  float member_nu_limit = 0;          // limit between the two eccentricity formulas
  float member_k = 0;                 // factor of the large-eccentricity formula
  float member_omega = 0;             // steel ratio of one side
  float member_rho = 0;               // %, total longitudinal steel ratio
  float member_rho_max = 0;           // %, its limit
  float bending_governs = 0;          // 111: e/d >= 3.5, the bending design checks
  float member_as_shear = 0;          // cm2/m, required stirrups
  std::string longitudinal_bar_text;  // bar proposal
  std::string stirrup_text;           // stirrup proposal

  // --- Member design runs and their price -------------------------------
  float buckling_factor = 0;       // on the storey height: 2, 0.85, 3.25 for walls
  float col_inner_m_eg = 0;        // kNm, forces of the EG runs
  float col_inner_v_eg = 0;        // kN
  float col_outer_m_eg = 0;        // kNm
  float col_outer_v_eg = 0;        // kN
  float wall_m_eg = 0;             // kNm
  float wall_v_eg = 0;             // kN
  float col_inner_sx_final = 0;    // m, designed EG sizes, the longer side in the
  float col_inner_sy_final = 0;    // m  governing direction; 0 when not designed
  float col_outer_sx_final = 0;    // m
  float col_outer_sy_final = 0;    // m
  float wall_sx_final = 0;         // m
  float wall_sy_final = 0;         // m
  float col_inner_stirrup_kg = 0;  // kg per m of one member
  float col_inner_bar_kg = 0;      // kg per m
  float col_outer_stirrup_kg = 0;  // kg per m
  float col_outer_bar_kg = 0;      // kg per m
  float wall_stirrup_kg = 0;       // kg per m
  float wall_bar_kg = 0;           // kg per m
  float wall_steel_factor = 0;     // wall length / 4 m, within 1.2 .. 2
  float members_steel_kg = 0;      // kg per m of storey height, all members
  float members_price = 0;         // currency per m of storey height, all members

  // --- Set by the stabilisation, the footings and the summary; read by
  // --- the section plot ----------------------------------------------
  float load_direction = 0;     // 111: section along the length; else across the width
  float footing_outer_max = 0;  // m, plan width of the footings at the section's ends
  float footing_outer_h = 0;    // m, their height
  float footing_inner_max = 0;  // m, plan width of the footings under inner axes
  float footing_inner_h = 0;    // m, their height

  // --- Slab results per floor (steps 7 to 9) ---------------------------
  // A floor that is not designed leaves them 0; an identical slab copies
  // the results and column loads of its source, not its slab loads.
  bool slab_h_corrected_eg = false;  // the iteration raised the depth over EG
  bool slab_h_corrected_og = false;
  bool slab_h_corrected_dg = false;
  float slab_h_result_eg = 0;  // m, final depth of the slab over EG
  float slab_h_result_og = 0;  // m
  float slab_h_result_dg = 0;  // m
  float head_bv_eg = 0;        // m, width of the thickening over EG
  float head_bv_og = 0;        // m
  float head_bv_dg = 0;        // m
  float slab_price_m2_eg = 0;  // price of 1 m2 of the slab over EG
  float slab_price_m2_og = 0;
  float slab_price_m2_dg = 0;
  float slab_steel_kg_m2_eg = 0;  // kg/m2, reinforcement of the slab over EG
  float slab_steel_kg_m2_og = 0;  // kg/m2
  float slab_steel_kg_m2_dg = 0;  // kg/m2
  // Characteristic loads (kN) of one inner and one edge column from one
  // slab: permanent (gk) and live (qk).
  float col_inner_gk_eg = 0;
  float col_inner_qk_eg = 0;
  float col_edge_gk_eg = 0;
  float col_edge_qk_eg = 0;
  float col_inner_gk_og = 0;
  float col_inner_qk_og = 0;
  float col_edge_gk_og = 0;
  float col_edge_qk_og = 0;
  float col_inner_gk_dg = 0;
  float col_inner_qk_dg = 0;
  float col_edge_gk_dg = 0;
  float col_edge_qk_dg = 0;

  // --- Storey loads of the stabilisation step (step 10) -----------------
  float alpha_n = 0;             // live-load reduction of the upper-floor slabs, by og_count
  float width_per_axis = 0;      // m, loaded width of the building width per axis
  float length_per_axis = 0;     // m, loaded width of the building length per axis
  float height_width_ratio = 0;  // building_height over the loaded face

  // --- Single footings (step 11) ------------------------------------------
  float soil_pressure_entered = 0;  // kN/m2, soil_pressure_allow as entered
  float soil_pressure_raised = 0;   // kN/m2, x 1.2 in earthquake zone 1, x 1.5 from zone 2
  float quake_moment_factor = 0;    // 1, or 0.833333 when the columns stabilise
  float footing_add_a = 0;          // m, widening of a column footing along side a
  float footing_add_b = 0;          // m, along side b
  // Side a, side b and thickness of one footing of each kind (m), 0 when
  // none is designed; side a runs in X unless load_direction is 222.
  float footing_inner_x = 0, footing_inner_y = 0;  // footing_inner_h above
  float footing_outer_x = 0, footing_outer_y = 0;  // footing_outer_h above
  float footing_wall_x = 0, footing_wall_y = 0, footing_wall_h = 0;
  float footing_steel_inner = 0;  // kg, steel of one footing
  float footing_steel_outer = 0;  // kg
  float footing_steel_wall = 0;   // kg
  float footings_steel_kg = 0;    // kg, all footings with laps and waste
  float footings_price = 0;       // price of all footings

  // --- Results summary and cost estimate (step 13) ------------------------
  float floor_area_total = 0;      // m2, building area x (og_count + 1), without DG
  float slab_price_total = 0;      // all slabs
  float slab_steel_total = 0;      // kg
  float members_price_total = 0;   // all columns and walls over the building height
  float members_steel_total = 0;   // kg
  float building_price_total = 0;  // slabs, members and footings
  float building_steel_total = 0;  // kg
};

// Walls stabilise the building unless the input has none.
inline bool has_walls(const building_values& b) { return b.walls_none != building_without_walls; }

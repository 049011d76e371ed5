// Values of the flat slab being designed: its working depth and loads, the
// two 1 m slab strips (Y, then X) on the continuous-beam analysis, the
// punching check with its stirrup rows, and the mesh proposal with the
// price of one square metre. Every value starts at 0 (texts empty) and is a
// 32-bit value; counts and codes are floats too.
#pragma once

#include <string>

// Codes of the slab routines.
inline constexpr float strip_tables_wanted = 999;  // strip_print: list the strip tables
inline constexpr float punching_code_yes = 111;    // punch_reinf_needed, punch_failed
inline constexpr float no_bar_fits = 999;          // stirrup_ds: no listed bar is large enough
inline constexpr float slab_depth_raised = 111;    // slab_h_bound: the bound was reached

// design_point: the three bending designs of a slab, in this order.
inline constexpr float design_point_span = 1;
inline constexpr float design_point_support = 2;  // over the supports
inline constexpr float design_point_beside = 3;   // beside the supports

// Load-increase factors beta of the punching check (DIN 1045-1, 10.5.3): they
// also tell the kind of supported area. Stored as 32-bit values and compared
// as such.
inline constexpr double punch_beta_inner = 1.1;  // inner column
inline constexpr double punch_beta_edge = 1.4;   // edge column
inline constexpr double punch_beta_wall = 1.35;  // end of a wall plate

// The working values of the slab being designed, set by the floor procedure.
struct slab_working_values {
  float slab_h = 0;        // cm, working depth of the slab
  float slab_hv = 0;       // cm, depth of the thickening (mushroom head) over the columns, 0 = none
  float head_bv_min = 0;   // cm, minimum width of that thickening
  float slab_finish = 0;   // kN/m2, finishing load
  float slab_live = 0;     // kN/m2, live load
  float design_point = 0;  // 1 span, 2 over the supports, 3 beside the supports
  float stirrup_kg_inner = 0;  // kg, punching stirrups at an inner column
  float stirrup_kg_edge = 0;   // kg, at an edge column
  float stirrup_kg_walls = 0;  // kg, at both ends of a wall
  float slab_load_total = 0;   // kN/m2, self weight + finish + live (+ partition load)
  float m_span_slab = 0;       // kNm/m, design moment in the span
  float m_support_slab = 0;    // kNm/m, over the supports (column strip)
  float m_support_side = 0;    // kNm/m, of the strip beside the supports
  float col_factor_inner = 0;  // continuity factor of an inner column's load
  float col_factor_edge = 0;   // of an edge column's load
  float col_load_inner = 0;    // kN, one inner column from this slab
  float col_load_edge = 0;     // kN, one edge column from this slab
  float slab_h_reason = 0;     // 1 to 7: why the depth was last raised, shared by the floors
  float slab_h_bound = 0;      // 111: the iteration stopped at its bound without passing
  float wall_len_x = 0;        // m, length of a wall end taken for punching in X
  float wall_len_y = 0;        // m, in Y
  // Collapse reinforcement over the columns.
  float collapse_as = 0;      // cm2, spread over the column faces
  float collapse_bars_y = 0;  // bars in Y
  float collapse_bars_x = 0;  // bars in X
  float collapse_bar_d = 0;   // mm, diameter the smaller count needs
  std::string collapse_bar_text;
};

// The two 1 m strips and their governing moments (characteristic, kNm per m).
struct strip_values {
  float strip_direction = 0;     // 0 or below: start with Y; 1 Y pass; 2 X pass (2 on return)
  float strip_print = 0;         // 999: write the strip tables of each direction
  float strip_spans_y = 0;       // spans of the Y strip before the cap at 10
  float strip_spans_x = 0;       // spans of the X strip before the cap at 10
  float strip_spans_mean = 0;    // floor((x + y) / 2 + 0.5)
  float strip_m_support_y = 0;   // kNm, reduced support moment of the Y pass
  float strip_m_span_y = 0;      // kNm, span moment of the Y pass
  float strip_m_support_x = 0;   // kNm
  float strip_m_span_x = 0;      // kNm
  float strip_m_support = 0;     // kNm, the larger reduced support moment (Y on a tie)
  float strip_m_span = 0;        // kNm, the larger span moment (Y on a tie)
  float design_load_factor = 0;  // 1.42: characteristic to design values in the listings
};

// The punching check at an inner column, an edge column or a wall end
// (DIN 1045-1, 10.5) and its stirrup proposal.
struct punching_values {
  // Set by the caller before check_punching.
  float punch_load = 0;    // kN, characteristic support load
  float punch_beta = 0;    // load-increase factor, at least 1.1
  float punch_depth = 0;   // cm, slab depth D at the supported area
  float punch_cx = 0;      // cm, side of the supported area in X
  float punch_cy = 0;      // cm, side in Y
  float punch_c_mean = 0;  // m, mean side
  float punch_as = 0;      // cm2/m, flexural reinforcement over the support

  // Set by check_punching.
  float punch_fcd = 0;    // MN/m2
  float punch_fyd = 0;    // MN/m2
  float punch_fck = 0;    // MN/m2
  float punch_fyk = 0;    // MN/m2
  float punch_ved = 0;    // kN, design load 1.42 x punch_load
  float punch_u0 = 0;     // cm, perimeter of the supported area
  float punch_u1 = 0;     // cm, critical perimeter
  float punch_v_ed = 0;   // kN/m2, design shear stress on it
  float punch_k = 0;      // coefficient of the resistance
  float punch_kappa = 0;  // depth factor, at most 2
  float punch_v_min = 0;  // MN/m2, minimum resistance
  float punch_rho_x = 0;
  float punch_rho_y = 0;
  float punch_rho = 0;
  float punch_rho_max = 0;
  float punch_v_rdct = 0;        // kN/m2, resistance without shear reinforcement
  float punch_reinf_needed = 0;  // 111: punching reinforcement required
  float punch_failed = 0;        // 111: the slab is too thin
  float punch_u_a = 0;           // m, perimeter beyond which no reinforcement is needed
  float punch_rows = 0;          // rows of reinforcement, 2 to 50
  float punch_sigma_sd = 0;      // MN/m2, design stress of the reinforcement
  float punch_asw_min = 0;       // cm2
  float punch_asw = 0;           // cm2, basic amount A sw

  // Set by write_punching_result.
  float punch_stirrup_kg = 0;  // kg, stirrups of all rows
  float punch_head_bv = 0;     // m, width of the thickening handed to the summary
  float stirrup_count = 0;     // stirrups of the current row
  float stirrup_spacing = 0;   // m
  float stirrup_ds = 0;        // mm, 6 to 40, or 999
  std::string stirrup_ds_text;
  float stirrup_ds_req = 0;  // mm, diameter one leg needs
  float row_perimeter = 0;   // m
  float row_area = 0;        // cm2
  float punch_u_out = 0;     // m, perimeter outside the last row
  float punch_v_out = 0;     // kN/m2, shear stress on it
};

// Meshes and bars of the three design points of a slab and its price.
struct slab_mesh_values {
  float mesh_need_other = 0;  // cm2/m, face opposite the main reinforcement
  float mesh_other_face = 0;  // cm2/m, its Q-mesh
  float mesh_need_main = 0;   // cm2/m, face of the main reinforcement
  float mesh_main_face = 0;   // cm2/m, its Q-mesh
  float bar_need = 0;         // cm2/m, added bars
  std::string bar_text;       // "o10/15" ..., "999" when none fits
  std::string mesh_text_span;
  std::string mesh_text_support;
  std::string mesh_text_beside;
  std::string bar_text_span;
  std::string bar_text_support;
  float mesh_top_max = 0;     // cm2/m, largest top mesh of the slab
  float mesh_bottom_max = 0;  // cm2/m, largest bottom mesh
  float bar_kg_span = 0;      // kg/m2
  float bar_kg_support = 0;   // kg/m2
  float bar_kg_beside = 0;    // kg/m2
  std::string mesh_summary_top;
  std::string mesh_summary_bottom;
  float mesh_steel_kg_m2 = 0;  // kg/m2, reinforcement of the slab
  float slab_price_m2 = 0;     // price of 1 m2 of slab
};

// Quantities and prices of one price block; the slab, the members and the
// footings each set them before they read them.
struct price_work_values {
  float price_qty_formwork = 0;  // m2
  float price_qty_concrete = 0;  // m3
  float price_qty_steel = 0;     // kg
  float price_part_formwork = 0;
  float price_part_concrete = 0;
  float price_part_steel = 0;
};

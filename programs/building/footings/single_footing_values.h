// One single footing under an inner column, an edge column or a wall: what
// the footing design hands to the design of the footing, and its results,
// which the footing's listing block prints. Every value is a 32-bit value;
// codes and counts are floats too. Lengths m, forces kN, moments kNm, soil
// pressures kN/m2, stresses MN/m2, steel areas cm2, bar diameters cm.
//
// Side a runs along the larger side of the column, or along the wall; the
// column stands in the middle of the footing, also after every enlargement.
#pragma once

#include <array>
#include <string>

inline constexpr float footing_slender_code = 111;  // footing_slender: no punching check
inline constexpr float footing_raised_code = 111;   // footing_corrected: thickness raised

struct single_footing_values {
  // --- Set by the footing design before the footing is designed ----------
  std::string footing_title;    // "INNEN STUETZEN", "RAND STUETZEN" or "WAENDE"
  float footing_corrected = 0;  // 111 after a height increase
  float footing_a = 0;          // m, plan side a (enlarged by the plan loop)
  float footing_b = 0;          // m, plan side b = a / q
  float footing_col_a = 0;      // m, column (wall) side parallel to a
  float footing_col_b = 0;      // m, parallel to b
  float footing_h = 0;          // m, thickness (raised by the thickness loop)
  float footing_ng = 0, footing_hg = 0, footing_mg = 0;  // permanent case; H and M are 0
  float footing_nq = 0, footing_hq = 0, footing_mq = 0;  // live case of the member run

  // --- Results -------------------------------------------------------------
  std::array<std::string, 3> footing_case_names;
  float footing_slender = 0;  // 111: one column side above 5 times the other
  float footing_allow = 0;    // kN/m2, the allowable soil pressure of this footing
  float footing_nsum = 0, footing_hsum = 0, footing_msum = 0;  // N, H, M of both cases
  float footing_weight = 0;                                    // kN, G = a b h 25
  float footing_e_g = 0;                           // m, eccentricity of the permanent case
  float footing_e_t = 0;                           // m, of the total load with G
  float footing_e_c = 0;                           // m, of the column load alone
  float footing_sigma = 0;                         // kN/m2, mean soil pressure on the reduced area
  float footing_sigma_max = 0;                     // kN/m2, edge pressures of the column load
  float footing_sigma_min = 0;                     // kN/m2
  float footing_contact = 0;                       // m, contact length of a gaping joint (triangle)
  float footing_sigma_face = 0;                    // kN/m2, pressure at the column face
  float footing_m_a = 0;                           // kNm, moment for the bars along a
  float footing_m_b = 0;                           // kNm, for the bars along b
  float footing_as_a = 0, footing_as_b = 0;        // cm2, required
  float footing_bar_n_a = 0, footing_bar_n_b = 0;  // proposed bar count
  float footing_bar_d_a = 0, footing_bar_d_b = 0;  // cm, proposed diameter
  float footing_as_prov_a = 0, footing_as_prov_b = 0;  // cm2, of the proposal
  float footing_punch_q = 0;                           // kN, punching force
  float footing_punch_tau = 0;                         // MN/m2, nominal punching shear stress
  float footing_punch_mu = 0;                          // ratio, 0.25 to 1
  float footing_punch_limit_1 = 0;                     // MN/m2
  float footing_punch_limit_2 = 0;                     // MN/m2
  float footing_punch_as = 0;                          // cm2, set only between the two limits
  // The loops stopped at their bounds without passing their checks.
  bool plan_bound_reached = false;       // soil pressure or eccentricity
  bool thickness_bound_reached = false;  // bending or punching
  bool bars_bound_reached = false;       // bar proposal, either direction
};

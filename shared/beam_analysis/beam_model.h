// The continuous beam as its caller describes it, and the loads and section
// values derived from that description.
//
// Units: lengths m, areas m2, second moments of area m4, line loads kN/m,
// area loads kN/m2, point loads kN. Loads act downwards and are positive
// downwards. Spans are numbered 1 to n from the left; support k is the left
// end of span k, support n+1 the right end of span n. Element 0 of every
// array exists and carries nothing.
#pragma once

#include <array>

inline constexpr int max_beam_spans = 10;
inline constexpr int max_beam_supports = max_beam_spans + 1;

// Per span, elements 1 to 10; per support, elements 1 to 11.
using span_array = std::array<float, max_beam_spans + 1>;
using support_array = std::array<float, max_beam_supports + 1>;

// Support codes of the two end supports.
inline constexpr float support_free_end = 0;  // the end span is a cantilever
inline constexpr float support_hinged = 1;
inline constexpr float support_fixed = 2;

// Unit weight of reinforced concrete, kN/m3 (DIN 1055-1).
inline constexpr double concrete_unit_weight = 25.0;

struct beam_model {
  // Set by the caller.
  float beam_spans = 0;          // count n, 1 to 10
  float beam_support_start = 0;  // code of support 1
  float beam_support_end = 0;    // code of support n+1
  float trans_a = 0;             // m, axis distance of the transverse system
  float trans_f = 0;             // continuity factor of the transverse system
  float trans_g1 = 0;            // kN/m2, dead load of the transverse system
  float trans_g2 = 0;            // kN/m2, finishes
  float trans_q1 = 0;            // kN/m2, live load
  float trans_q2 = 0;            // kN/m2, partition surcharge
  span_array span_l{};           // m, span length
  span_array span_b_og{};        // m, flange width (report only)
  span_array span_h_og{};        // m, flange depth (report only)
  span_array span_b{};           // m, web width
  span_array span_h{};           // m, total depth
  span_array span_g_add{};       // kN/m, additional dead line load
  span_array span_q_add{};       // kN/m, additional live line load
  span_array span_g_point{};     // kN, permanent point load
  span_array span_q_point{};     // kN, live point load
  span_array span_x_point{};     // m, point load position from the span's left support

  // Derived by prepare_beam_model.
  float beam_g_trans = 0;         // kN/m, dead line load from the transverse system
  float beam_q_trans = 0;         // kN/m, live line load from the transverse system
  span_array span_iy{};           // m4, web rectangle b h^3 / 12 (flange ignored)
  span_array span_area{};         // m2, web rectangle b h
  span_array span_self_weight{};  // kN/m
  span_array span_g_total{};      // kN/m, permanent line load
  span_array span_q_total{};      // kN/m, live line load
  float beam_length_total = 0;    // m, sum of the span lengths
  float beam_concrete_m3 = 0;     // m3, sum of length x web area
  float beam_formwork_m2 = 0;     // m2, sum of length x (2 h + b)
};

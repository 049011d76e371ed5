// The beam program's own values of one pass, beside the shared beam model
// and result. Every value starts at 0 (texts empty) in every pass and is a
// 32-bit value; formulas are evaluated in long double and rounded once where
// they are stored.
#pragma once

#include <array>
#include <string>

#include "alternative_spans.h"
#include "beam_model.h"

// Codes of the three passes.
inline constexpr float pass_as_entered = 111;  // depths as entered
inline constexpr float pass_shallower = 222;   // every depth x 0.9
inline constexpr float pass_deeper = 333;      // every depth x 1.1

// Support-moment factor at the start of every pass, and its value for a
// beam with a span longer than long_span_limit (m).
inline constexpr double ms_reduction_start = 0.9;
inline constexpr double ms_reduction_full = 1.0;
inline constexpr double long_span_limit = 12.0;

// Formwork quantity (m2) that marks a pass whose report gave a minimum-depth
// hint: the price comparison treats the variant as not feasible.
inline constexpr float deflection_marker_area = 99999;

// Steel mass (kg) that marks a pass whose sections could not be designed
// (a top flange as deep as a reduced span): the price comparison lists the
// variant as not designed. A designed beam never has a negative mass.
inline constexpr float not_designed_marker_mass = -1;

// Steel mass (kg) that marks a variant pass (10 % lower or higher) whose
// design ended with the note on a shear stress too high for its section:
// the price comparison names the cause instead of pricing the variant.
inline constexpr float shear_too_high_marker_mass = -2;

// Names of the end support codes 0, 1 and 2, each 21 characters; code 3
// stays empty.
inline constexpr std::array<const char*, 4> support_type_name_texts = {
    "freies Ende (Kragarm)", "gelenkiges Lager     ", "starre Einspannung   ", ""};

using support_texts = std::array<std::string, max_beam_supports + 1>;

// Bar choices kept of a proposal: its first three candidates.
inline constexpr int kept_bar_choices = 3;
using bar_choice_triple = std::array<std::string, kept_bar_choices>;

struct beam_values {
  // --- Pass control --------------------------------------------------------
  float dlt_pass = 0;  // 111, 222 or 333

  // --- Quantities of the three passes (work file "TQ-DLT.bkb") -------------
  float concrete_m3_p1 = 0;  // m3, pass 111
  float rebar_kg_p1 = 0;     // kg
  float formwork_m2_p1 = 0;  // m2 (99999: minimum-depth hint)
  float concrete_m3_p2 = 0;  // m3, pass 222
  float rebar_kg_p2 = 0;
  float formwork_m2_p2 = 0;
  float concrete_m3_p3 = 0;  // m3, pass 333
  float rebar_kg_p3 = 0;
  float formwork_m2_p3 = 0;
  float precast_pieces = 0;      // count of precast pieces, set after pass 333
  float price_insitu_total = 0;  // in-situ price of the beam as entered (price comparison)

  // --- Set-up of the pass ---------------------------------------------------
  float ms_reduction = 0;          // factor on the support moments: 0.9, 0.95 or 1.0
  float beam_has_point_loads = 0;  // kN, sum of |G| + |Q| of every span
  std::array<std::string, 4> support_type_names;
  span_array span_h_entered{};       // m, total depth as read, before the pass scales it
  std::string template_wide;         // "######.##"
  std::string template_short;        // "###.###"
  support_array as_support{};        // cm2, tension steel over support i
  span_array as_span{};              // cm2, tension steel in span i
  support_array as_shear_support{};  // cm2/m, stirrups at support i
  support_texts stirrup_text;        // stirrup result of support i

  // --- Bending design of the pass --------------------------------------------
  float design_factor = 0;  // 1.0 (DIN 1045-88) or 1.42 (DIN 1045-1), on printed forces only
  float section_span = 0;   // span whose section is being designed

  // --- Governing values of the pass -----------------------------------------
  float m_support_gov = 0;      // kNm, largest design support moment
  float as_support_gov = 0;     // cm2, largest support steel (at least 20 % of the span's)
  float support_gov_span = 0;   // span whose section the governing support took
  float support_gov_index = 0;  // the governing support
  bar_choice_triple support_bar_choices;  // first three top bar choices
  float as_min_support = 0;               // cm2, 0.07 % of that section's concrete area
  float as_span_gov = 0;                  // cm2, largest span steel
  float span_gov_index = 0;               // span with the largest span reinforcement
  float m_span_gov = 0;                   // kNm, design moment of the governing span
  bar_choice_triple span_bar_choices;     // first three bottom bar choices
  float as_min_span = 0;                  // cm2, 0.07 % of that span's concrete area
  float l_span_gov = 0;                   // m, length of the governing span
  float v_gov = 0;                        // kN, largest support shear
  float beam_rebar_kg = 0;                // kg, reinforcing steel of the whole beam
  // Spans that size the steel and timber alternatives, characteristic, of
  // the beam as entered; the span moments carry the factor 1.4 of a beam in
  // pieces once the final sequence has limited the pieces.
  alternative_spans alt_spans;

  // --- Shear design of the pass ----------------------------------------------
  float reaction_abs_max = 0;      // kN, largest |reaction| of both tables
  float as_shear_gov = 0;          // cm2/m, largest stirrup area of a support
  std::string stirrup_text_gov;    // stirrups of that support
  float stirrup_length_per_m = 0;  // m of stirrup per m of beam at that support
  float stirrup_equiv_area = 0;    // cm2, that stirrup steel as a bar area
  // Supports whose nominal shear stress lies above tau_03, or in zone 3 under
  // a depth of 30 cm: designed all the same, and named in a note.
  std::array<bool, max_beam_supports + 1> shear_too_high{};
};

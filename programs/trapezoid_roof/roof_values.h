// The program-wide values of the trapezoidal roof program: the five inputs,
// the governing load, the chosen sheet and the area and line loads. They
// start as 0 or empty text and live for the whole run.
#pragma once

#include <string>

// Calculation mode for which the profile table and the roof-beam loads run;
// the input correction always sets the first.
inline constexpr float calc_mode_design = 1;
inline constexpr float calc_mode_design_alternative = 4;

// The inputs that the correction changed from a typed value other than 0:
// their input lines in the listing end with "(korrigierte Eingabe)". A value
// left out (0) that takes its default is no correction.
struct roof_input_marks {
  bool beam_spacing = false;
  bool span_count = false;
  bool added_dead_load = false;
  bool live_snow_load = false;
  bool wind_uplift = false;
};

struct roof_values {
  // Inputs, after correction.
  float beam_spacing = 0;     // m, spacing of the roof beams = span of the sheet, 1..9
  float span_count = 0;       // -, sheet spans considered, whole number 1..9
  float added_dead_load = 0;  // kN/m2, roof build-up without the sheet, 0..19
  float live_snow_load = 0;   // kN/m2, live load including snow, 0..9
  float wind_uplift = 0;      // kN/m2, wind suction lifting the roof, 0..9
  float calc_mode = 0;        // code, 1 after correction
  roof_input_marks corrected;

  // Load that enters the profile table.
  float load_down = 0;            // kN/m2, dead + assumed sheet + live
  float load_up = 0;              // kN/m2, magnitude of the net load under suction
  float governing_area_load = 0;  // kN/m2, the larger of the two

  // Chosen sheet.
  std::string sheet_profile;      // designation "height-thickness"
  float sheet_weight = 0;         // kN/m2, own weight of the sheet
  float profile_height = 0;       // mm, selects the system picture
  float support_coefficient = 0;  // -, roof-beam share of area load x spacing

  // Area loads (unfactored; 0.9 on the permanent load in the MIN case).
  float area_load_dead = 0;  // kN/m2, EG
  float area_load_max = 0;   // kN/m2, MAX
  float area_load_min = 0;   // kN/m2, MIN, negative when the suction wins

  // Support line loads.
  float roof_beam_load_dead = 0;   // kN/m
  float roof_beam_load_max = 0;    // kN/m
  float roof_beam_load_min = 0;    // kN/m
  float gable_beam_load_dead = 0;  // kN/m
  float gable_beam_load_max = 0;   // kN/m
  float gable_beam_load_min = 0;   // kN/m
};

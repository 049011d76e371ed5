// Program-wide values of the canopy: the twelve inputs of "kv_vorda.inp",
// the canopy system derived from them and the size factors of the profile
// search. Every value starts at 0 and is a 32-bit value (counts and flags
// too; only the marks of corrected inputs are bools); formulas are
// evaluated in long double and rounded once where they are stored.
#pragma once

// The inputs that check_canopy_input changed from a typed value other than
// 0: their input lines end with "(korrigierte Eingabe)", the suspension
// height's line has it after its label. A value left out (0) that takes its
// default is no correction.
struct canopy_input_marks {
  // made positive, above 20 m replaced, or set by the rod-angle rule
  bool suspension_height = false;
  bool canopy_beam_length = false;
  bool bay_spacing = false;
  bool bay_count = false;
  bool added_dead_load = false;
  bool live_snow_load = false;  // the load as typed, before the snow drift
  bool wind_suction = false;
};

struct canopy_values {
  // --- Input of "kv_vorda.inp", corrected by check_canopy_input ----------
  float canopy_beam_length = 0;     // m, length L of the cantilevering canopy beams, 1..20
  float suspension_height = 0;      // m, height h of the rod suspension; 0: free cantilever
  float bay_spacing = 0;            // m, axis spacing a of the canopy beams, 1..12
  float bay_count = 0;              // -, bays considered, whole number 1..20
  float edge_purlin_flag = 0;       // 0 or 1: edge purlins
  float middle_purlin_flag = 0;     // 0 or 1: a middle purlin too (only with edge purlins)
  float added_dead_load = 0;        // kN/m2, permanent load without the sheet, 0..19
  float live_snow_load = 0;         // kN/m2, live load incl. snow, times the drift factor
  float wind_suction = 0;           // kN/m2, uplifting wind suction, 0..9
  float precast_section_width = 0;  // mm, precast section carrying the canopy (hand-over only)
  float precast_section_depth = 0;  // mm
  float snow_drift_ratio = 0;       // -, largest drift load as a multiple of the snow load

  // --- Canopy system -------------------------------------------------------
  float canopy_system_type = 0;  // 1..3 free, 4..6 suspended; see canopy_system.h
  canopy_input_marks corrected;
  float rod_angle_radians = 0;       // rad, angle of the tension rod
  float rod_angle_degrees = 0;       // degrees
  float live_snow_load_entered = 0;  // kN/m2, live load before the snow drift, 0..9
  float snow_drift_factor = 0;       // -, 1, 1.75 or 2.5

  // --- Size factors of the profile search ----------------------------------
  float size_length = 0;      // m, the larger of beam length and bay spacing
  float size_factor_he = 0;   // -, HEA and HEB rows (HEM: halved plus 0.5), 1..1.4
  float size_factor_ipe = 0;  // -, IPE rows, 1..2.5
  float size_factor_u = 0;    // -, U rows, 1..2.5
};

// Program-wide design values of the canopy after the input: the trapezoidal
// sheet, the roof and line loads, the member and support forces, the
// profiles of the members and the rod and flat bars of a suspended canopy.
// Every value starts at 0 (texts empty) and a member that the system type
// does not have keeps them. Three load cases, all unfactored: _eg the
// permanent loads, _max with the full live and snow load, _min 0.9 times the
// permanent loads less the wind suction; a MIN value keeps its sign (below
// 0: net uplift).
#pragma once

#include <string>

// The trapezoidal sheet proposed for the roof.
struct sheet_values {
  float sheet_load_down = 0;        // kN/m2, roof load of the downward case (choice only)
  float sheet_load_uplift = 0;      // kN/m2, magnitude of the uplift case (choice only)
  float sheet_design_load = 0;      // kN/m2, the governing one of the two
  std::string sheet_profile_name;   // "160-1.50" ... or "lt.Hersteller"
  float sheet_weight = 0;           // kN/m2, self weight of the proposed sheet
  float sheet_span_factor = 0;      // -, 0.5, 1.25 or 1.1; from the member forces on the
                                    // support factor of the purlins over the bays
  float sheet_span_along = 0;       // m, single span in canopy direction (types 2, 5)
  float sheet_span_along_half = 0;  // m, each of two spans in canopy direction (types 3, 6)
};

// Area loads of the roof and line loads of the members that carry it.
struct roof_load_values {
  float roof_area_load_eg = 0;  // kN/m2
  float roof_area_load_max = 0;
  float roof_area_load_min = 0;
  float cantilever_line_load_eg = 0;  // kN/m, canopy beam carrying the sheet (types 1, 4)
  float cantilever_line_load_max = 0;
  float cantilever_line_load_min = 0;
  float edge_purlin_line_load_eg = 0;  // kN/m, one edge purlin (types 2, 3, 5, 6)
  float edge_purlin_line_load_max = 0;
  float edge_purlin_line_load_min = 0;
  float middle_purlin_line_load_eg = 0;  // kN/m, middle purlin (types 3, 6)
  float middle_purlin_line_load_max = 0;
  float middle_purlin_line_load_min = 0;
};

// Forces of the purlins, the canopy beam and the tension rod. KP2 is the
// lower contact plate at the clamped end of a canopy beam, KP1 the upper
// one that anchors the rod; the horizontal force at KP2 is the negated KP1
// force.
struct member_force_values {
  float bracing_diagonal_length = 0;    // m, one diagonal of the horizontal bracing
  float bracing_diagonal_diameter = 0;  // mm
  float bracing_diagonal_weight = 0;    // kg/m
  float edge_purlin_av_eg = 0;          // kN, support force of one edge purlin on a canopy beam
  float edge_purlin_av_max = 0;
  float edge_purlin_av_min = 0;
  float edge_purlin_moment_eg = 0;  // kNm, design moment of an edge purlin
  float edge_purlin_moment_max = 0;
  float edge_purlin_moment_min = 0;
  float middle_purlin_av_eg = 0;  // kN
  float middle_purlin_av_max = 0;
  float middle_purlin_av_min = 0;
  float middle_purlin_moment_eg = 0;  // kNm
  float middle_purlin_moment_max = 0;
  float middle_purlin_moment_min = 0;
  float av2_eg = 0;  // kN, vertical force at KP2: the beam's shear at its clamped end
  float av2_max = 0;
  float av2_min = 0;
  float am2_eg = 0;  // kNm, clamping moment at KP2
  float am2_max = 0;
  float am2_min = 0;
  float rod_angle_secant = 0;         // -, 1 / cos of the rod angle (types 4-6)
  float rod_length = 0;               // m
  float suspended_moment_factor = 0;  // -, 1.25 on the MAX clamping moment of types 4-6
  float suspended_force_factor = 0;   // -, 1.15 on the MAX forces of types 4-6
  float av1_eg = 0;                   // kN, vertical force taken by the rod: at KP1
  float av1_max = 0;
  float rod_force_eg = 0;  // kN, tensile force of the rod
  float rod_force_max = 0;
  float ah1_eg = 0;  // kN, horizontal force at KP1
  float ah1_max = 0;
};

// What one member keeps of its profile search: the two listing texts and
// the section of its own series (HEB for the canopy beam, IPE for the edge
// purlins, HEA for the middle purlin). Without an adequate row of that
// series the name is " kein ausreichendes Profil", the weight 0 and the
// flag unset.
struct member_profile {
  std::string basis_text;     // load case, grade, deflection limit
  std::string proposal_text;  // "Profil Vorschlaege" and the found series
  std::string profile_name;   // " HEB 140"
  float profile_weight = 0;   // kg/m
  bool profile_found = false;
};

// Tension rod (listing DT1) and flat bars (FL1/2) of a suspended canopy.
struct rod_and_flat_bar_values {
  float rod_check_force = 0;  // kN, 2.5 x the larger rod force
  float rod_diameter = 0;     // mm, 60, 48, 36, 30, 24 or 20
  float rod_weight = 0;       // kg/m
  float flat_bar_force = 0;   // kN, largest support force at KP1
  std::string flat_bar_size;  // "350*25 mm, mit a=10 mm"
  float flat_bar_weight = 0;  // kg, the flat bars of one canopy beam
  // No catalogue row holds: the largest is listed but does not carry the
  // force (or, for the rod, is not made that long).
  bool rod_beyond_catalogue = false;
  bool flat_bar_beyond_catalogue = false;
};

struct canopy_design_values {
  sheet_values sheet;
  roof_load_values loads;
  member_force_values forces;
  member_profile cantilever;     // canopy beams (HE2)
  member_profile edge_purlin;    // edge purlins (U1)
  member_profile middle_purlin;  // middle purlin (HE1)
  rod_and_flat_bar_values rod;
};

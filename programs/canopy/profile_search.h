// The profile search: sizes one steel member of the canopy, a cantilever
// beam or a purlin, by allowable stresses of load case H in the manner of
// the allowable-stress design of DIN 18800-1:1981 (bending 16 / 24, shear
// 9.2 / 13.9, comparison stress 17.6 / 26.4 kN/cm2 for S235 / S355; the
// comparison stress limit is 1.1 times the bending one). From the member's shear and
// moment it derives the required shear area and section modulus, from its
// span and deflection moment the required second moment of area, and
// proposes per series the first row of the series' section table that
// meets all three, each requirement times the series' size factor.
//
// The caller sets the inputs, calls, and copies right after the call what
// it needs of the outputs: every call rebuilds them.
#pragma once

#include <string>

#include "canopy_values.h"
#include "input_faults.h"

// Codes of the search.
inline constexpr float purlin_search = 111;  // search_purlin_code of a purlin call
inline constexpr int no_adequate_row = 111;  // found row of a series without one
inline constexpr float deflection_l300 = 1;  // search_deflection_class
inline constexpr float deflection_l200 = 2;
inline constexpr float deflection_l150 = 3;

// Name given to a series without an adequate row, in place of a section
// designation (the leading blank stands where a name has one).
inline constexpr char no_adequate_section_name[] = " kein ausreichendes Profil";

// Rounds of each check loop before it gives up. With positive forces the
// loops end after six rounds; only a requirement that cannot grow (a
// moment or shear so small that its requirement rounds to 0) reaches this.
inline constexpr int check_loop_round_limit = 100;

struct profile_search_values {
  // --- Inputs, set by the caller before each call --------------------------
  float search_span = 0;               // cm, span of the member (deflection only)
  float search_shear = 0;              // kN, governing shear force, not negative
  float search_moment = 0;             // kNcm, governing bending moment, not negative
  float search_deflection_moment = 0;  // kNcm, moment of the deflection requirement
  float search_deflection_class = 0;   // 1 L/300, 2 L/200, 3 L/150
  float search_purlin_code = 0;        // 111 purlin, else cantilever beam; 0 after each call
  // kN, axial compression that a suspended canopy beam takes from its rod;
  // a row must then also carry M / W + N / A. 0 after each call.
  float search_normal_force = 0;

  // --- Working values ---------------------------------------------------------
  float e_steel = 0;       // kN/cm2, modulus of elasticity of steel
  float w_req_s235 = 0;    // cm3, required section modulus
  float w_req_s355 = 0;    // cm3
  float a_req_s235 = 0;    // cm2, required shear area
  float a_req_s355 = 0;    // cm2
  float sigma_v_s235 = 0;  // kN/cm2, comparison stress of the check loop
  float sigma_v_s355 = 0;  // kN/cm2
  float i_req_l300 = 0;    // cm4, required second moment of area per deflection limit
  float i_req_l200 = 0;    // cm4
  float i_req_l150 = 0;    // cm4
  float grade_code = 0;    // 1 S235, 2 S355
  float a_req = 0;         // cm2, the three requirements the search applies
  float w_req = 0;         // cm3
  float i_req = 0;         // cm4
  int found_row_u = 0;     // first adequate row per series; 111 none
  int found_row_hea = 0;
  int found_row_heb = 0;
  int found_row_hem = 0;
  int found_row_ipe = 0;
  bool check_loop_limit_reached = false;  // no row of any series is then adequate

  // --- Outputs ------------------------------------------------------------
  std::string search_basis_text;     // load case, grade, deflection limit
  std::string search_proposal_text;  // "Profil Vorschlaege" and one entry per found series
  // Designation (" HEB 140") and weight of the row found in "hea.dat",
  // "HEB.dat" and "IPE.dat"; without a found row the name says so, the
  // weight is 0 and the flag is false.
  std::string search_hea_name;
  std::string search_heb_name;
  std::string search_ipe_name;
  float search_hea_weight = 0;  // kg/m
  float search_heb_weight = 0;  // kg/m
  float search_ipe_weight = 0;  // kg/m
  bool search_hea_found = false;
  bool search_heb_found = false;
  bool search_ipe_found = false;
};

// Reads the six section tables ("I.dat" too, though nothing of it is
// used) at every call, searches five of them and rebuilds the outputs.
// `steel_key` 235 designs for S235, every other key for S355 (the row the
// material file falls back to). Sets search_purlin_code and
// search_normal_force to 0 at its end.
void profile_search(const canopy_values& canopy, float steel_key, profile_search_values& search);

// The six tables the search reads must all be there and whole: each that
// is missing, cannot be read or holds anything but its records is gathered
// into `faults` before the first search, so that no series drops out of a
// proposal unnoticed and none is searched in part.
void gather_profile_search_table_faults(input_faults& faults);

// Pre-sizing of one rolled steel girder for the steel alternative, by the
// permissible-stress method (DIN 18800 (1981) allowable stresses, load
// cases H and HZ): required section modulus, area and second moment of
// area, then the first adequate row of the HEA, HEB and HEM tables.
#pragma once

#include <array>
#include <string>

#include "input_faults.h"
#include "section_table.h"

// The HEA, HEB and HEM tables ("hea.dat", "HEB.dat", "HEM.dat"), read once
// per run and kept.
inline constexpr int steel_family_count = 3;
using steel_section_tables = std::array<section_table, steel_family_count>;
inline constexpr std::array<section_series, steel_family_count> steel_families = {
    section_series::hea, section_series::heb, section_series::hem};

// Row code of a family without an adequate row.
inline constexpr int no_profile_row = 111;

// The values through which the alternatives hand one girder to the sizing
// and read its proposals back.
struct steel_sizing {
  // Inputs of one girder.
  float steel_m_design = 0;         // kNcm, larger of support and span moment
  float steel_m_span = 0;           // kNcm, span moment (deflection)
  float steel_span_cm = 0;          // cm
  float steel_v_design = 0;         // kN
  float steel_load_case = 0;        // 1 H, 2 HZ; below 1 set to 1
  float steel_deflection_code = 0;  // 1 L/300, 2 L/200, 3 L/150, 4 L/500; below 1 set to 1

  // Proposals per family (HEA, HEB, HEM): kept from call to call until the
  // family has a new one; a weight above 0 means the family had one.
  std::array<float, steel_family_count> kg_m{};          // kg/m: kg_m_hea, kg_m_heb, kg_m_hem
  std::array<std::string, steel_family_count> proposal;  // proposal_hea, _heb, _hem
  std::string steel_basis_text;                          // rebuilt at every call
  std::array<int, steel_family_count> profile_row{};     // row taken, no_profile_row for none
};

// Requirements of one call, before and after the choice of grade and limit.
struct steel_requirements {
  float w_req_235 = 0;  // cm3
  float w_req_355 = 0;
  float a_req_235 = 0;  // cm2
  float a_req_355 = 0;
  float sigma_v_235 = 0;  // kN/cm2, comparison stress at the end of the check
  float sigma_v_355 = 0;
  float i_req_500 = 0;  // cm4
  float i_req_300 = 0;
  float i_req_200 = 0;
  float i_req_150 = 0;
  int steel_grade_index = 0;  // 1 S235, 2 S355
  float load_case_factor = 0;
  float a_req = 0;  // cm2, active grade, divided by the load-case factor
  float w_req = 0;  // cm3, likewise
  float i_req = 0;  // cm4, active limit, not divided
};

// Reads the three tables through the shared section-table reader; the
// check before the first pass has found them whole.
void read_steel_section_tables(steel_section_tables& tables);

// Gathers a fault for each of the three tables that is missing, cannot be
// read or is not whole (a record cut, spread, garbled or too many): checked
// before the first pass, as a family without rows would only show at the
// end as a steel alternative not met, and a partial one as a wrong section.
void gather_steel_table_faults(input_faults& faults);

// True when the material reader names the key "S 355": every key but 235
// (keys outside 235..355 and keys without a row fall back to S 355).
bool sized_as_s355(float steel_key);

// Steps 1 to 7 of the sizing: both comparison checks, the inertia
// requirements, the clamps of load case and deflection code (written back
// into `sizing`), the grade and the requirements of the active grade and
// limit.
steel_requirements steel_sizing_requirements(steel_sizing& sizing, float steel_key);

// First row 1..24 of `table` meeting all three requirements (equality
// admitted), no_profile_row when none does.
int first_adequate_row(const section_table& table, const steel_requirements& req);

// The whole sizing of one girder: requirements, search in every family,
// basis text, proposal text and weight of every family that has a row.
void steel_profile_sizing(steel_sizing& sizing, float steel_key,
                          const steel_section_tables& tables);

#include "select_sheet_profile.h"

#include "sheet_profile_table.h"

namespace {

// Support reaction of a roof beam as a share of (area load x spacing), from
// the continuous-beam coefficients for equal spans: 0.5 for a single span,
// 1.25 at the middle support of a two-span sheet, 1.1 at the first inner
// support of a three-span sheet, taken for more spans as well.
struct span_case_support {
  int span_case;
  float support_coefficient;
};

constexpr float coefficient(double value) { return static_cast<float>(value); }

constexpr span_case_support support_coefficients[] = {
    {single_span_case, coefficient(0.5)},
    {two_span_case, coefficient(1.25)},
    {multi_span_case, coefficient(1.1)},
};

}  // namespace

int span_case_of(float span_count) {
  // Three separate tests, at most one of which holds.
  int span_case = 0;
  if (span_count == 1) span_case = single_span_case;
  if (span_count == 2) span_case = two_span_case;
  if (span_count >= 3) span_case = multi_span_case;
  return span_case;
}

void select_sheet_profile(roof_values& roof) {
  roof.sheet_profile = default_sheet_profile;
  roof.sheet_weight = default_sheet_weight;
  roof.profile_height = default_profile_height;
  if (roof.calc_mode != calc_mode_design && roof.calc_mode != calc_mode_design_alternative) return;

  const int span_case = span_case_of(roof.span_count);
  if (span_case == 0) return;
  for (const span_case_support& support : support_coefficients) {
    if (support.span_case == span_case) roof.support_coefficient = support.support_coefficient;
  }
  // Every band whose limit lies above the load is passed through in turn,
  // and within it every row whose spacing limit lies above the spacing;
  // the last row that holds wins. Comparisons are exact, on 32-bit values.
  for (const sheet_profile_row& row : profile_selection_table) {
    if (row.span_case != span_case) continue;
    if (!(roof.governing_area_load < row.load_limit)) continue;
    if (!(roof.beam_spacing < row.spacing_limit)) continue;
    roof.sheet_profile = row.designation;
    roof.sheet_weight = row.weight;
    roof.profile_height = row.height;
  }
}

// The pre-design table of trapezoidal roof sheets: for each span case,
// area load band and beam spacing the sheet that carries the load.
// A designation is the profile height in mm, a hyphen and the sheet
// thickness in mm ("160-1.25"); each designation always comes with the
// same own weight and profile height.
#pragma once

inline constexpr int profile_selection_row_count = 72;

// Span cases of the table.
inline constexpr int single_span_case = 1;  // one span
inline constexpr int two_span_case = 2;     // two spans
inline constexpr int multi_span_case = 3;   // three or more spans

struct sheet_profile_row {
  int span_case;        // 1, 2 or 3
  float load_limit;     // kN/m2; the row can hold only below it (strict)
  float spacing_limit;  // m; the row holds only for a spacing below it (strict)
  const char* designation;
  float weight;  // kN/m2, own weight of the sheet
  float height;  // mm, profile height
};

// In evaluation order: span case 1, 2, 3; bands below 3, 2, 1.5, 1.25, 1.
extern const sheet_profile_row profile_selection_table[profile_selection_row_count];

// Used when the table holds no sheet for the case: according to the
// manufacturer, with the weight and height of the heaviest sheet.
inline constexpr char default_sheet_profile[] = "lt.Hersteller";
inline constexpr float default_sheet_weight = 0.25;   // kN/m2
inline constexpr float default_profile_height = 160;  // mm

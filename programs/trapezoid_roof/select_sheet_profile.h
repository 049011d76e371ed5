// Choice of the trapezoidal sheet from the span case, the governing area
// load and the beam spacing (= span of the sheet).
#pragma once

#include "roof_values.h"

// Span case of the table for a span count: 1 for one span, 2 for two,
// 3 for three or more, 0 for none of these.
int span_case_of(float span_count);

// Sets the defaults ("lt.Hersteller", 0.25 kN/m2, 160 mm); then, in
// calc_mode 1 or 4, sets support_coefficient for the span case and takes
// the last table row, in table order, whose load band and spacing limit
// both lie strictly above the governing load and the spacing. Without
// such a row the defaults stay.
void select_sheet_profile(roof_values& roof);

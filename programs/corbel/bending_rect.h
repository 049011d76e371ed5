// The corbel's own bending design of a rectangular section (DIN 1045-88,
// global safety factor 1.75): three stress regimes without compression
// steel and a fourth with it, and the bar counts of one diameter. Works in
// N and cm: the two strengths are multiplied by 100 in place (MN/m2 to
// N/cm2) and left so; the caller sets them back.
#pragma once

#include "corbel_values.h"

// Reads rect_m, rect_n, rect_b, rect_h_eff, rect_h_total and
// rect_bar_diameter; sets the bending results of `section` and replaces
// rect_m by the moment about the tension steel. A zero moment gives no
// steel, no compression zone and no bars.
void compute_bending_rect(rect_section& section, float& beta_r, float& steel_strength);

// Bars of diameter `bar_diameter` (cm) that cover `area` (cm2):
// INT(area / (pi ds2 / 4) + 0.99), so that less than 0.01 bar is not
// counted.
float bars_covering(float area, float bar_diameter);

// The bar mats of the wall's reinforcement proposals: bar diameter (mm)
// over spacing (cm) with the area it provides, chosen from a required area
// per metre of wall.
#pragma once

#include <string>

// The 20-character mat text for `bar_mat_need` (cm2/m): the layout of the
// highest threshold the need passes strictly, "  o6/15 = 1.88 cm2/m" when
// it passes none (zero and negative needs included), " Manuell waehlen !  "
// beyond 31 cm2/m. The thresholds are 32-bit values.
std::string bar_mat_table(float bar_mat_need);

// St.-Venant torsion constant of the girder section as the sum of three
// rectangles (top flange, bottom flange, web), each eta x a x c^3 with the
// coefficient eta of its side ratio a / c.
#pragma once

#include "girder_program.h"

// Coefficient eta of a rectangle with side ratio a / c: the rows are tested
// from the top, each bound reached ("at least") replaces the value, so the
// last row reached wins; below 1.25 (and below 1) it is 0.14.
float torsion_coefficient(float side_ratio);

// Sets It, t_top_mean, t_bottom_mean, torsion_web_height and, for the last
// rectangle looked up (the web), side_ratio and torsion_eta. A flange
// counts only with a depth above 0; the top flange sets It, the bottom
// flange and the web add to it. The web keeps its orientation when it is
// wider than high (height to the first power, width cubed).
void torsion_constant_table(girder_program& program);

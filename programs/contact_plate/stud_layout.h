// The stud layout of each design cycle: a valid grid of studs on the plate
// and the forces of one stud.
//
// The studs stand in a rectangular grid: studs_per_row side by side across
// the plate width, stud_rows rows down the plate height; the plate sits in
// the middle of the section width. Lengths in mm, areas in cm2, forces in kN.
#pragma once

#include <array>

#include "contact_plate_values.h"

// The stud diameters that are made, mm.
inline constexpr std::array<float, 9> standard_stud_diameters = {6, 8, 10, 12, 14, 16, 20, 25, 28};

// True for a standard stud diameter: 6, 8, 10, 12, 14, 16, 20, 25, 28 mm.
bool is_standard_stud_diameter(float stud_diameter);

// Bending roller diameter of an angled end: 4 d below 20 mm, else 7 d.
float bending_roller_of(float stud_diameter);

// Corrects diameter (12 mm for a non-standard one) and counts (at least
// 2 x 2), forms the number and area of the studs, the edge and axis
// distances (the axis distance widened to the bending roller when the
// cycle's stud_end_type is angled), the counts that fit (a plate too small
// for two studs in a direction enlarged to min_plate_size, two edge
// distances and one axis distance rounded up to 10 mm, and laid out again
// as it now is), lowers counts that do not fit and lays the grid out again,
// and forms the shear and tension force of one stud. A plate widened past
// its section keeps the edge distance it was widened for; the side margin
// and the distance to the side face are formed from it all the same.
// Reads tension_from_moment of the last restart.
void lay_out_studs(contact_plate_values& plate);

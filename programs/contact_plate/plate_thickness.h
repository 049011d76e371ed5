// The thickness of the contact plate, once the stud group of a pass is
// settled: required by the table of typed connections and by an elastic
// approximation of the plate bent by the concrete pressure, then set to a
// standard plate thickness from 6 to 80 mm. Lengths in mm.
#pragma once

#include "contact_plate_values.h"

inline constexpr float thickest_standard_plate = 80;  // mm

// The standard thickness for a thickness in mm: the first row of the table
// whose strict test holds (6 up to 12 mm by the thickness itself, 15 up to
// 60 mm by 0.9 x the thickness), 80 mm for the rest.
float standard_plate_thickness(float plate_thickness);

// Sets the required thicknesses and replaces plate_thickness by the chosen
// standard thickness: a given thickness stays while 1.1 x it reaches the
// integer part of the required one. plate_thickness_insufficient marks an 80 mm
// plate whose requirement lies beyond that rule too. A negative given
// thickness counts by its magnitude, noted in corrections.plate_thickness;
// with automatic dimensioning off, so is any change of a given thickness
// other than 0 (a typed 15 mm that the requirement makes 25 mm).
void choose_plate_thickness(contact_plate_values& plate);

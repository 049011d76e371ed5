// The anchorage of the studs in each design cycle: required anchorage
// depths, the lengthening of a stud whose pull-out proof failed, the
// decision between a straight and an angled end, and what follows from it.
// Lengths in mm.
#pragma once

#include <string>

#include "contact_plate_values.h"

// "w" or "W" is an angled end (exact, case-sensitive); any other text,
// "g", "G" or empty, a straight one.
bool is_angled_end(const std::string& end_type);

// True when L1 of a straight stud reaches deeper than section_depth - 60
// (unrounded): such a stud must be angled.
bool straight_stud_too_deep(const contact_plate_values& plate);

// Factor k of the required anchorage depth L1 = k x d by the class number:
// 40 below 35, 32 below 45, 27 below 55, else 24.
float anchorage_factor_of_class(float concrete_class);

// L1, the loop depth L1 / 2 and the bending roller; with code 111 and a
// failed pull-out proof (112) a stud shorter than section_depth - 75 and
// than L1 is lengthened to L1 rounded down to 10 mm, or to section_depth
// - 75; a straight end becomes "w" when L1 > section_depth - 60, else "g";
// decided_end_type takes it; the length is made positive and at least 5 d,
// the projection positive; then the end factor, text and per-row step.
void anchor_studs(contact_plate_values& plate);

// Lateral-torsional buckling of the girder on fork supports: the critical
// load after 'Franz', the required top-flange widths after DIN 1045-1, the
// torsion moment of the fork bearings and the geometric limits after EC 2
// Part 1 and DIN EN 1992-1-1.
#pragma once

#include "girder_program.h"

// Step 8: the torsion constant first, then every stability value in this
// order, under both standards. Powers, roots and squares go through the
// checked power; every value is stored as 32 bits, the terms of one formula
// stay in long double. Sets everything of buckling_values except
// b_required_mean and fork_bearing_suggestion (the listing step's).
void compute_buckling_checks(girder_program& program);

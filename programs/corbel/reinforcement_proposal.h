// The reinforcement proposal at the end of the corbel listing: for a column
// corbel the loops Pos.1, the horizontal enclosing stirrups Pos.3 and the
// vertical corbel stirrups Pos.4; for a wall corbel a mat of vertical
// stirrups per metre (Pos.4, in place of the loops) and corner bars Pos.5.
// The shear stirrups Pos.2 come with the shear block.
#pragma once

#include "corbel_program.h"

// Wall corbel: the loop steel as the mat must provide it, max(As, as / 2)
// x 1.1 (cm2 per metre).
float raised_wall_loop_steel(float loop_steel_required, float shear_as);

// Wall corbel: the stirrup mat and corner bars for the raised steel As
// (sets the five wall values of `proposal`). Each rule is a strict
// "As > limit" and the last that holds decides; above 20 cm2/m the bars
// are left to the engineer (diameters 99, spacing 9).
void choose_wall_corbel_mat(float raised_steel, corbel_proposal_values& proposal);

// Column corbel: INT(h / spacing) + 1 enclosing stirrups, at least 4 in a
// corbel deeper than 50 cm, 3 deeper than 30 cm, and 2.
float enclosing_stirrup_count_for(float corbel_depth_h, float stirrup_spacing);

// Column corbel: diameters of the enclosing stirrups (10, 8 or 6 mm) and
// count and diameter of the corbel stirrups (4 or 2 of 12, 2 of 10, 2 of
// 8 mm) by the shear stirrup diameter and the width KB.
void choose_column_corbel_stirrups(float shear_stirrup_diameter, float corbel_width_kb,
                                   corbel_proposal_values& proposal);

// Step 14, after the shear block and its " " line: sets the proposal
// values, writes the proposal (the wall corbel stores its raised loop steel
// for the alternative) and runs on into the connection-element alternative.
void corbel_reinforcement_proposal(corbel_program& program);

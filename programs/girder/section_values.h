// Section values of the girder from a closed polygon of 12 corners: one
// polygon for the I-section, the T, the inverted T and the rectangle (a
// missing flange or haunch only makes corners coincide).
#pragma once

#include "girder_program.h"

// Reads Bo, Ho, HVo, B, Bu, Hu, HVu and H (cm) and sets sec_ac (m2), Eg
// (kN/m), the centroid (m), inertia_x and inertia_z (m4), web_height (cm)
// and principal_angle (kept from the last call). Every coordinate, edge
// term, partial sum and result is stored as 32 bits before it is used
// again: the listing shows the rounding residues of the sums.
void section_values_polygon(girder_program& program);

// The ten lines of the section-values block of the listing head.
void print_section_values(const girder_program& program);

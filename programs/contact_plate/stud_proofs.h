// The proofs of one stud (after BW+FT-Technik 5/83) in each design cycle:
//   Zul T = beta r / 3 * ((d ^ 2.1)/(333 + f * 12.2))*alpha*alpha   (shear, kN)
//   Zul Z = tau 1 / alpha 1 * 3.1416 * d * ef l / 1000             (pull-out, kN)
// with d and f in mm, beta r in MN/m2, tau 1 in N/mm2.
#pragma once

#include "contact_plate_values.h"

// Bond stress tau 1 by the class number, N/mm2: 0.9, from 35 on 1.1, from
// 45 on 1.3, from 55 on 1.5.
float bond_stress_of_class(float concrete_class);

// Sets stud_proof_code 0, 111 (shear failed) or 112 (pull-out failed, also
// when both failed) and the allowable forces; a proof holds only when the
// allowable force is strictly greater. The edge factor alpha is
// stud_to_section_edge / 6 d, kept within 0..1: a stud axis outside the
// section (a plate wider than the section) carries no shear. Prints one
// empty line on the text screen.
void prove_studs(contact_plate_values& plate);

// The second half of a pass's listing block: the anchorage of the studs,
// the stud proofs (after BW+FT-Technik 5/83), the plate thickness and the
// fillet weld, with the spacing lines that lead to the text sketch. The
// verdicts are the listing's own comparisons of the printed values.
#pragma once

#include "block_lines.h"
#include "contact_plate_values.h"

inline constexpr char stud_proof_advice[] =
    "Bolzen - Anzahl oder Durchmesser und ggf. Plattengroesse NEU waehlen !";
inline constexpr char plate_thickness_advice[] =
    "Platten - Dicke nicht ausreichend, Plattengroesse NEU waehlen !";

// Anchorage depths, bending roller, stud length, projection and end; the
// note after L1 when a straight stud reaches deeper than the section
// depth less 60 mm.
block_lines anchorage_lines(const contact_plate_values& plate);

// Shear and pull-out proof, each failing one followed by its advice, then
// the line of a bound that stopped the automatic enlargement.
block_lines stud_proof_lines(const contact_plate_values& plate);

// Required thicknesses and the thickness chosen; the advice when even
// 80 mm falls short.
block_lines plate_thickness_lines(const contact_plate_values& plate);

// Limits and proposal of a, the three stresses and the verdict; where the
// weld trials ran out, the failed verdict and the bound line.
block_lines fillet_weld_lines(const contact_plate_values& plate);

// The whole half with its spacing (input mode 1 more compact).
block_lines anchorage_and_weld_lines(const contact_plate_values& plate);

void write_anchorage_and_weld_listing(const contact_plate_values& plate);

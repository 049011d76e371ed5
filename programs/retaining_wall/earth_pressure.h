// Earth pressure, weights and sliding: the first steps of a statics pass.
//
// Active earth pressure after Coulomb for a vertical back face and level
// ground, horizontal component; forces per metre of wall (kN/m), levers in
// m: earth-pressure forces by their height above the underside of the base,
// vertical loads by their horizontal distance from the centre of the base.
#pragma once

#include "wall_enlargement.h"
#include "wall_values.h"

// Steps 1 to 7: derived geometry, ka, the earth-pressure ordinates, forces
// E1..E5 and levers z1..z5, the vertical loads V1..V6 and levers a1..a6.
void compute_earth_pressure_and_weights(wall_values& wall);

// Steps 8 and 9: the vertical and horizontal sums of the permanent and the
// full load combination and their safety against sliding, tan(phi) x V / H.
// The full load adds the soil on the toe V1 and the surcharge's pressure
// E1 + E5, never the surcharge weights V5 and V6; of the live line load
// taken and not taken, the smaller safety is kept with its sums. A safety
// below 1 lengthens the heel before the next case is computed; in the last
// pass both cases are computed and a safety below 1 is not_met.
check_outcome check_sliding(wall_values& wall, pass_kind pass);

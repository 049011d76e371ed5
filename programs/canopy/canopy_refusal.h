// The refusal of a canopy that cannot be designed: the canopy program's
// input file, closing line and result files for the shared refusal screen.
#pragma once

#include "input_refusal.h"

// How the canopy refuses its input: "kv_vorda.inp", its closing line and the
// files a run writes, removed by a refusal: cover, listing, system picture
// "kv-vorda.jpg", a sketch another program left, and all three load
// hand-over files (also "KP1max.wll", which only a suspended canopy
// writes), so that the contact-plate program finds no loads of an earlier
// canopy after it.
const input_refusal_values& canopy_refusal();

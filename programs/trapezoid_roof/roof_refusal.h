// The refusal of a roof that cannot be designed: the roof program's input
// file, closing line and result files for the shared refusal screen.
#pragma once

#include "input_refusal.h"

// How the roof refuses its input: "kv_trape.inp", its closing line and the
// files a run writes ("ergebnis.001", "ergebnis.003", "kv-trape.jpg"), with
// a sketch "ergebnis.bmp" another program left, removed by a refusal.
const input_refusal_values& roof_refusal();

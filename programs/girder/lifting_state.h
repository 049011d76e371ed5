// The assembly state of the precast girder after 'Lebelle': the girder
// hangs from two transport anchors and may tip sideways under its own
// weight. Computed for a reinforced girder (anchors at a fifth of the
// lifting length) and a prestressed girder (at a tenth), which differ only
// in the column of the coefficient table.
#pragma once

#include "girder_program.h"

// The Lebelle coefficients by lebelle_parameter: 2.4 and 0.018 first, then
// 49 rows "parameter at least", each that holds replaces both, so the last
// holding row wins. Thresholds and coefficients are 32-bit values.
void lebelle_coefficient_table(lifting_values& lifting);

// Step 14 after its blank line: the thirteen steps of the check, each
// stored as 32 bits before the next reads it. Writes nothing; sets
// everything of lifting_values.
void lifting_state_check(girder_program& program);

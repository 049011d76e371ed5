// The CAD hand-over file "kv_konso.aus": always 48 lines, label lines naming
// the values that follow, one value per line in number form (" 0 ",
// " 111 "). Written after the listing is closed, so a failure here leaves
// the listing complete.
#pragma once

#include "corbel_program.h"

// Stirrups Pos.2 along the corbel: INT((length - 3) / spacing + 1.4), the
// exact decimal sum deciding where it is whole; 0 for a spacing of 0, which
// would have no count.
float pos2_stirrup_count(float corbel_length, float pos2_stirrup_spacing);

// Step 16: writes the file on file number 2, replacing an earlier one. The
// loop lines and the Pos.2 count are 0 for a wall corbel (type 3 or 4).
void cad_export_file(const corbel_program& program);

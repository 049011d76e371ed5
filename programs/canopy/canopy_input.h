// The canopy's input file "kv_vorda.inp", 29 lines: the shared head (lines
// 1-5), then twelve label lines, each followed by one value line with one
// number: beam length, suspension height, bay spacing, bay count, the edge
// and middle purlin flags, the three area loads, width and depth of the
// precast section and the snow drift ratio.
#pragma once

#include "canopy_values.h"
#include "input_faults.h"
#include "input_file_head.h"
#include "line_texts.h"

inline constexpr char canopy_input_name[] = "kv_vorda.inp";

// Reads the file on file number 2 and closes it again. The label lines go
// through the line buffer like lines 3 and 5. A missing or unreadable file
// is refused before (refuse_unless_input_file_readable); a file that ends
// early or a value line that is not one number is gathered into `faults`
// and reads 0, for the run to refuse with the other faults.
// check_canopy_input turns the values into a plausible canopy.
void read_canopy_input(input_file_head& head, frame_line_texts& lines, canopy_values& canopy,
                       input_faults& faults);

// Reading and correcting the roof program's input file "kv_trape.inp":
// the shared head (lines 1-5), then five label lines, each followed by one
// value line: beam spacing, span count, added dead load, live/snow load,
// wind uplift.
#pragma once

#include "input_faults.h"
#include "input_file_head.h"
#include "line_texts.h"
#include "roof_values.h"

inline constexpr char roof_input_file_name[] = "kv_trape.inp";
inline constexpr int roof_input_file_number = 2;

// Reads "kv_trape.inp" on file number 2 and closes it again (a missing or
// unreadable file is refused before, by refuse_unless_input_file_readable).
// A file that ends early or a value line that is not one number is gathered
// into `faults` and reads 0, for the run to refuse.
void read_roof_input(input_file_head& head, frame_line_texts& lines, roof_values& roof,
                     input_faults& faults);

// The reading with its guards: refuses a missing or unreadable input file
// before reading and the faulty lines of it after reading.
void read_and_check_roof_input(input_file_head& head, frame_line_texts& lines,
                               roof_values& roof);

// Replaces implausible inputs silently, in a fixed order, and sets
// calc_mode to 1.
void normalise_roof_input(roof_values& roof);

// Reading and correcting the roof program's input file "kv_trape.inp":
// the shared head (lines 1-5), then five label lines, each followed by one
// value line: beam spacing, span count, added dead load, live/snow load,
// wind uplift.
#pragma once

#include "input_faults.h"
#include "input_file_head.h"
#include "input_readers.h"
#include "line_texts.h"
#include "roof_values.h"

inline constexpr char roof_input_file_name[] = "kv_trape.inp";
inline constexpr int roof_input_file_number = 2;

// The largest values the roof designs: a larger one is refused, not
// replaced by a smaller value that the listing would show as designed.
inline constexpr float largest_beam_spacing = 9;      // m
inline constexpr float largest_added_dead_load = 19;  // kN/m2
inline constexpr float largest_live_snow_load = 9;    // kN/m2
inline constexpr float largest_wind_uplift = 9;       // kN/m2

// The five values as typed, each with its line number and label line, for
// the messages of a refused value.
struct roof_typed_input {
  labelled_number beam_spacing;     // line 7
  labelled_number span_count;       // line 9
  labelled_number added_dead_load;  // line 11
  labelled_number live_snow_load;   // line 13
  labelled_number wind_uplift;      // line 15
};

// Reads "kv_trape.inp" on file number 2 and closes it again (a missing or
// unreadable file is refused before, by refuse_unless_input_file_readable).
// A file that ends early or a value line that is not one number is gathered
// into `faults` and reads 0, for the run to refuse. Returns the values as
// typed; `roof` receives the same numbers.
roof_typed_input read_roof_input(input_file_head& head, frame_line_texts& lines, roof_values& roof,
                                 input_faults& faults);

// One fault per typed value that the roof would not design as typed, each
// on the line it refuses, in line order: a spacing or a load whose
// magnitude is above its largest value (a negative one says "Betrag"), a
// span count that is not whole. None when the roof can be designed.
input_faults refused_roof_input(const roof_typed_input& typed);

// The reading with its guards: refuses a missing or unreadable input file
// before reading, then the faulty lines of it together with the faults
// gathered before (those of "material.dat"), and then the values that
// refused_roof_input names.
void read_and_check_roof_input(input_file_head& head, frame_line_texts& lines, roof_values& roof,
                               input_faults& faults);

// Corrects values that refused_roof_input let pass and sets calc_mode to 1:
// a negative value counts by its magnitude, a spacing below 1 m becomes 5 m,
// a span count left out becomes 2 and one above 9 becomes 9. Every
// correction of a typed value other than 0 is marked in `roof.corrected`.
void normalise_roof_input(roof_values& roof);

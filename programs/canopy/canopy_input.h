// The canopy's input file "kv_vorda.inp", 29 lines: the shared head (lines
// 1-5), then twelve label lines, each followed by one value line with one
// number: beam length, suspension height, bay spacing, bay count, the edge
// and middle purlin flags, the three area loads, width and depth of the
// precast section and the snow drift ratio.
#pragma once

#include <array>

#include "canopy_values.h"
#include "input_faults.h"
#include "input_file_head.h"
#include "input_readers.h"
#include "line_texts.h"

inline constexpr char canopy_input_name[] = "kv_vorda.inp";

// The largest values the canopy designs: a larger one is refused, not
// replaced by a smaller value that the listing would show as designed.
inline constexpr float largest_beam_length = 20;      // m
inline constexpr float largest_bay_spacing = 12;      // m
inline constexpr float largest_bay_count = 20;        // bays
inline constexpr float largest_added_dead_load = 19;  // kN/m2
inline constexpr float largest_live_snow_load = 9;    // kN/m2, as typed, before the drift
inline constexpr float largest_wind_suction = 9;      // kN/m2

// The twelve values as typed, in the order of their value lines 7, 9, ...,
// 29, each with its line number and label line, for the messages of a
// refused value.
struct canopy_typed_input {
  std::array<labelled_number, 12> lines;
  const labelled_number& beam_length() const { return lines[0]; }             // line 7
  const labelled_number& bay_spacing() const { return lines[2]; }             // line 11
  const labelled_number& bay_count() const { return lines[3]; }               // line 13
  const labelled_number& edge_purlin_flag() const { return lines[4]; }        // line 15
  const labelled_number& middle_purlin_flag() const { return lines[5]; }      // line 17
  const labelled_number& added_dead_load() const { return lines[6]; }         // line 19
  const labelled_number& live_snow_load() const { return lines[7]; }          // line 21
  const labelled_number& wind_suction() const { return lines[8]; }            // line 23
  const labelled_number& precast_section_width() const { return lines[9]; }   // line 25
  const labelled_number& precast_section_depth() const { return lines[10]; }  // line 27
  const labelled_number& snow_drift_ratio() const { return lines[11]; }       // line 29
};

// Reads the file on file number 2 and closes it again. The label lines go
// through the line buffer like lines 3 and 5. A missing or unreadable file
// is refused before (refuse_unless_input_file_readable); a file that ends
// early or a value line that is not one number is gathered into `faults`
// and reads 0, for the run to refuse with the other faults. Returns the
// values as typed; `canopy` receives the same numbers.
// check_canopy_input turns the values into a plausible canopy.
canopy_typed_input read_canopy_input(input_file_head& head, frame_line_texts& lines,
                                     canopy_values& canopy, input_faults& faults);

// One fault per typed value that the canopy would not design as typed, each
// on the line it refuses, in line order: a length, spacing, bay count or
// load whose magnitude is above its largest value (a negative one says
// "Betrag"), a bay count that is not whole, a purlin flag other than 1 or
// 0, a middle purlin without edge purlins (on the middle purlin's line,
// naming the edge purlins' line), a negative width or depth of the precast
// section (both go on to the contact plate), a snow drift ratio that is
// negative, above 1 and below 2 (designed as no drift) or above 9.99. None
// when the canopy can be designed.
input_faults refused_canopy_input(const canopy_typed_input& typed);

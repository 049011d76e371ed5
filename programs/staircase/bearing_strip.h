// The assembly bearing of the flight: an elastomer strip 10 mm thick on
// each landing corbel. Its width follows the support force, the corbels
// must be long enough to carry it, and its pressure gives the
// structure-borne sound insulation at 60 Hz and 100 Hz excitation.
#pragma once

#include <string>

#include "stair_pass_end.h"
#include "staircase_program.h"

// Strip width (mm) by the support force F (kN/m): 250 from 175 on, 200
// from 100, 150 from 60, 100 above 30, else 50.
float strip_width_for(float support_force);

// Shortest corbel (m) that carries the strip: width / 1000 + 0.05, as a
// 32-bit value; a corbel of exactly this length passes.
float corbel_length_limit(float strip_width);

// Length (m) a short corbel is given: width / 1000 + 0.06, as a 32-bit
// value, 1 cm more than the limit.
float lengthened_corbel_length(float strip_width);

// The raw pressure (N/mm2) to one decimal, half up: floor((p + 0.05) x 10)
// / 10 in double precision on the 32-bit value.
float rounded_strip_pressure(float raw_pressure);

// The two insulation texts for a rounded pressure: every row of the table
// is tested and the last that holds decides; no row holds above 1.0.
struct insulation_texts {
  std::string at_60_hz;
  std::string at_100_hz;
};
insulation_texts insulation_for(float strip_pressure);

// The "not met" line of a corbel that is still too short after its one
// lengthening.
inline constexpr char corbel_still_short_line[] =
    "*** Konsollaenge nicht erfuellt: Konsole nach Verlaengerung zu kurz ***";

// The two corbel lengths (m) as the flight listing shows them, before the
// corbel design sets both to the longer one: the strip rests on each.
struct corbel_lengths {
  float bottom;
  float top;
};
corbel_lengths listed_corbel_lengths(const staircase_values& stair);

// The strip block on result_channel. When a listed corbel is shorter than
// the limit and `restart_allowed`, the listing is closed, each short
// corbel is lengthened (the other keeps the length the corbel design left
// it) and the pass ends for a restart after the five heading lines;
// without a restart left, the "not met" line follows the heading, the
// lengths stay, and the block goes on.
pass_end mounting_bearing_strip(staircase_program& program, const corbel_lengths& listed,
                                bool restart_allowed);

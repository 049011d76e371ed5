// Step 2 of the final sequence: the steel and timber alternatives, the
// report part "TQ-DLT.she", which ends with the footer of the final listing.
// The beam as entered is carried by n rolled steel girders or n solid timber
// beams side by side, n growing from 1 until a section is found.
#pragma once

#include "beam_program.h"

inline constexpr char alternatives_part_file_name[] = "TQ-DLT.she";

// Girders or beams side by side at most; beyond them the alternative is
// reported as not met.
inline constexpr int girder_count_max = 20;

// Reads the section tables, "TQ-DLT.shw" and the 13 numbers of
// "TQ-DLT.bkb", limits the pieces, sizes both alternatives and writes
// "TQ-DLT.she" with the footer.
void alternative_materials_estimate(beam_program& program);

// Pieces a beam of more than one precast piece is limited to: one per span
// when the mean span is above 10 m, else one per two spans, at least 1.
float pieces_limit_of(float beam_spans, float beam_length_total);

// Steps 4 and 5: the precast pieces limited, and both span moments of the
// alternatives (the largest and that of the deflection) raised by 1.4 when
// the beam stays in more than one piece (no continuity over the joints).
void limit_pieces(beam_values& beam, float beam_spans, float beam_length_total,
                  alternative_values& alternatives);

// Surcharge on the steel and timber quantities for long spans, by the
// longest span: 1, 1.1 above 10 m, 1.25 above 20 m (splices, bracing).
float span_length_factor_of(float l_span_longest);

// The steel girder loop and the quantities and price of its result.
void size_steel_alternative(const beam_values& beam, float steel_key, float beam_length_total,
                            const unit_prices& prices, alternative_values& alternatives);

// The timber beam loop and the quantities and price of its result.
void size_timber_alternative(const beam_values& beam, float timber_key, float beam_length_total,
                             const unit_prices& prices, alternative_values& alternatives);

// The flat slab of a floor as two 1 m wide strips over the column axes,
// each a continuous beam of hinged supports on the shared analysis: first
// in the Y direction, then in the X direction. The support moments are
// reduced for the support width; the larger values of the two directions
// govern the slab's design.
#pragma once

#include "beam_result.h"
#include "building_program.h"
#include "floor_slab_fields.h"
#include "input_faults.h"

// A longer strip is analysed as a system of this many spans.
inline constexpr float strip_span_cap = 10;

// Spans of the Y strip: the middle spacings when they have a length, and
// the two outer spacings when they exist. A middle spacing of 0 adds no
// span (a span of zero length would carry nothing and break the analysis).
float strip_spans_in_y(const building_values& building);

// floor((spans_x + spans_y) / 2 + 0.5), the mean used for the column-load
// factors.
float strip_spans_mean_of(float spans_x, float spans_y);

// Reduced support moment of one support (kNm per m): each of the two
// extreme moments times the factor ms_reduction, less R / 8 x 0.175 (the
// rounding of the moment over a support 0.175 m wide) when it is larger than
// that; the larger of the two.
float reduced_support_moment(float m_max, float m_min, float r_max, float ms_reduction);

// The refusal's message when the strip of the current direction
// (strip_direction 1 Y, 2 X) of floor `f` cannot be analysed: why, on the
// line of the first typed value it is built from (its spacings; for a
// stiffness every spacing, from which the start depth grows, and the slab
// depth; the count for a span count), naming the further lines in its text
// (for forces that are not finite the floor's loads as well).
input_fault unanalysable_strip_fault(const building_program& program, const floor_slab_fields& f);

// The Y pass and then the X pass on the state of `program` for `floor`:
// each clears the screen, builds its own beam from nothing (support and
// span values, loads of the slab being designed), analyses it, lists its
// tables when strip_print is 999 (listing open on result_channel), and keeps
// its governing moments. Leaves the span counts, the six moments and
// strip_direction 2. A strip the analysis cannot solve ends the run through
// the refusal of the building input.
void analyse_slab_strips(building_program& program, building_floor floor);

// The input file "kv_dlt.inp" of the beam program and the pass-dependent
// preparation of what it describes.
#pragma once

#include "beam_program.h"

inline constexpr char beam_input_name[] = "kv_dlt.inp";

// Reads the head (position number, title), the nine system values (span
// count, end supports, transverse system) and, when the span count is a
// whole number from 1 to 10, ten values per span: 23 + 20 n lines, each
// value after its label line, kept with its line in program.typed. Adds
// |G| + |Q| of every span to beam_has_point_loads. A count that is no whole
// number from 1 to 10, or a count line that is not one number, reads no
// span (the input is refused): the spans that the file holds in full after
// it (20 lines each from line 24, at most 10) are checked as label and value
// lines, and no line after them. A file that ends inside the counted spans
// names the count line that asks for them. Faulty lines are gathered into
// program.faults.
void read_beam_input(beam_program& program);

// The factor on the entered depths in a pass: 0.9 in pass 222, 1.1 in
// pass 333, else 1.
double depth_factor_for_pass(float dlt_pass);

// The total depth of every span for the pass: x 0.9 in pass 222, x 1.1 in
// pass 333, as read in pass 111; the depths as read are kept in
// entered_depths. Flange depth, widths, lengths and loads stay.
void scale_depths_for_pass(beam_model& model, float dlt_pass, span_array& entered_depths);

// A span longer than 12 m carries the support moments unreduced:
// ms_reduction 1.0 (a span of exactly 12 m changes nothing).
void apply_span_length_rule(const beam_model& model, beam_values& beam);

// The working material set of the standard the material file selects.
void select_working_material_set(const material_selection& materials,
                                 working_material_set& working);

// The input of the retaining-wall program: "kv_wst.inp" read value by value,
// the design material, the edge distance of the reinforcement, the name
// tables of the listing and the two input corrections.
#pragma once

#include "input_faults.h"
#include "input_file_head.h"
#include "line_texts.h"
#include "material_selection.h"
#include "wall_values.h"

inline constexpr char wall_input_name[] = "kv_wst.inp";

// Reads the head (lines 1 to 5) and the 17 values, each after its label
// line, from "kv_wst.inp" on file number 2, 39 lines in all, and closes it.
// A file that ends early or a value line that is not one number is gathered
// into `faults` (input_readers.h); such a value reads 0.
void read_wall_input(input_file_head& head, frame_line_texts& lines, wall_values& wall,
                     input_faults& faults);

// beta_r = 100 x betaR of the active standard (N/cm2), beta_s its steel
// strength (MN/m2); the material selection stays as read.
void take_wall_material(const material_selection& materials, wall_values& wall);

// Edge distance from the smaller entered thickness: 0.04 m up to 0.2 m,
// 0.05 up to 0.3, 0.06 up to 0.4, else 0.07 (strict tests against the
// 32-bit limits, so an entered 0.2 gives 0.04).
void set_rebar_edge_distance(wall_values& wall);

// pi as a 32-bit value and the three name tables of the listing.
void fill_wall_tables(wall_values& wall);

// H2 above H - H1 cut to H - H1, a heel of exactly 0 replaced by D; both
// marked corrected. Nothing else is corrected.
void correct_wall_input(wall_values& wall);

// The input of the retaining-wall program: "kv_wst.inp" read value by value,
// the design material, the edge distance of the reinforcement, the name
// tables of the listing and the two input corrections.
#pragma once

#include <array>

#include "input_faults.h"
#include "input_file_head.h"
#include "input_readers.h"
#include "line_texts.h"
#include "material_selection.h"
#include "wall_values.h"

inline constexpr char wall_input_name[] = "kv_wst.inp";

// The 17 value lines of "kv_wst.inp" as typed, each with its line number
// and label, for the refusals that name them.
struct wall_typed_input {
  std::array<labelled_number, 17> lines;                                   // lines 7, 9, ..., 39
  const labelled_number& height_h() const { return lines[0]; }             // line 7
  const labelled_number& foot_height_h1() const { return lines[1]; }       // line 9
  const labelled_number& front_cover_h2() const { return lines[2]; }       // line 11
  const labelled_number& toe_length_l1() const { return lines[3]; }        // line 13
  const labelled_number& wall_thickness_d() const { return lines[4]; }     // line 15
  const labelled_number& heel_length_l2() const { return lines[5]; }       // line 17
  const labelled_number& soil_unit_weight() const { return lines[6]; }     // line 19
  const labelled_number& friction_angle_phi() const { return lines[7]; }   // line 21
  const labelled_number& wall_friction_delta() const { return lines[8]; }  // line 23
  const labelled_number& live_load_top() const { return lines[9]; }        // line 25
  const labelled_number& live_load_bottom() const { return lines[10]; }    // line 27
};

// Reads the head (lines 1 to 5) and the 17 values, each after its label
// line, from "kv_wst.inp" on file number 2, 39 lines in all, and closes it;
// returns the value lines as typed. A file that ends early or a value line
// that is not one number is gathered into `faults` (input_readers.h); such
// a value reads 0.
wall_typed_input read_wall_input(input_file_head& head, frame_line_texts& lines, wall_values& wall,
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

// H2 above H - H1 cut to H - H1, decided on the decimals typed (H 2.50, H1
// 0.30 and H2 2.20 stay), and a heel of exactly 0 replaced by D; both marked
// corrected. Nothing else is corrected.
void correct_wall_input(wall_values& wall);

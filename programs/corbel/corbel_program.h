// The program state of one run of the corbel program: the shared frame
// values and the corbel's own values.
#pragma once

#include "corbel_values.h"
#include "input_faults.h"
#include "input_file_head.h"
#include "input_readers.h"
#include "line_texts.h"
#include "material_selection.h"
#include "project_file.h"
#include "report_texts.h"

// The values of "kv_Konso.inp" as typed, each with its line and label line,
// so that a refusal names the line of every value it refuses.
struct typed_corbel_input {
  labelled_number dynamic_answer, load_f, kb, a, h1, h2, sb;  // lines 11 to 23
};

struct corbel_program {
  report_texts texts;
  frame_line_texts lines;
  material_selection materials;
  project_header project;
  input_file_head head;
  corbel_input input;
  typed_corbel_input typed;
  corbel_material_values material;
  corbel_statics_values statics;
  rect_section section;
  corbel_shear_values shear;
  corbel_report_values report;
  corbel_loop_values loops;
  corbel_proposal_values proposal;
  corbel_element_values element;
  input_faults faults;  // of "material.dat" and the input file, refused together
};

// A wall corbel is at least five times as wide as it is high; every other
// corbel is a column corbel.
inline bool is_wall_corbel(const corbel_input& input) {
  return static_cast<long double>(input.corbel_width_kb) >=
         5 * static_cast<long double>(input.corbel_height_h1);
}

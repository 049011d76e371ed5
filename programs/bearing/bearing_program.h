// The program state of one run of the bearing program: the shared frame
// and material values and the bearing's own values.
#pragma once

#include "bearing_values.h"
#include "input_faults.h"
#include "input_file_head.h"
#include "input_readers.h"
#include "line_texts.h"
#include "material_selection.h"
#include "project_file.h"
#include "report_texts.h"
#include "working_material_set.h"

// The typed values that a refusal names by line and label.
struct bearing_typed_values {
  labelled_number beam_height;     // line 9
  labelled_number notch_height;    // line 11
  labelled_number support_length;  // line 13
  labelled_number support_width;   // line 15
  labelled_number rotation_angle;  // line 21
};

struct bearing_program {
  report_texts texts;
  frame_line_texts lines;
  material_selection materials;
  working_material_set working;
  project_header project;
  input_file_head head;
  bearing_values bearing;
  bearing_typed_values typed;
  input_faults faults;  // of "material.dat" and the input file, refused together
};

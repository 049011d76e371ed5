// The program state of one run of the contact-plate program: the shared
// frame and material values, the records of the load hand-over files and
// the plate's own values.
#pragma once

#include <array>

#include "contact_plate_values.h"
#include "input_faults.h"
#include "input_file_head.h"
#include "input_readers.h"
#include "line_texts.h"
#include "material_selection.h"
#include "project_file.h"
#include "report_texts.h"
#include "wll_file.h"
#include "working_material_set.h"

// The lines of "kv_konta.inp" whose typed value the program may refuse,
// kept with their line numbers and labels for the refusal's messages.
struct typed_input_lines {
  labelled_number input_mode;     // line 7
  labelled_number section_width;  // line 9
  labelled_number section_depth;  // line 11
  labelled_number stud_diameter;  // line 29
  labelled_number studs_per_row;  // line 31
  labelled_number stud_rows;      // line 33
  labelled_text stud_end_type;    // line 39
  labelled_number auto_input;     // line 41
};

struct contact_plate_program {
  report_texts texts;
  frame_line_texts lines;
  material_selection materials;
  working_material_set working;
  project_header project;
  input_file_head head;
  // The load hand-over files of passes 1 to 3, all read (and checked) before
  // the first pass.
  std::array<wll_record, 3> handover;
  contact_plate_values plate;
  input_faults faults;  // of "material.dat" and "kv_konta.inp", refused together
  typed_input_lines typed;
};

// The program state of one run of the contact-plate program: the shared
// frame and material values, the one record of the load hand-over files and
// the plate's own values.
#pragma once

#include "contact_plate_values.h"
#include "input_faults.h"
#include "input_file_head.h"
#include "line_texts.h"
#include "material_selection.h"
#include "project_file.h"
#include "report_texts.h"
#include "wll_file.h"
#include "working_material_set.h"

struct contact_plate_program {
  report_texts texts;
  frame_line_texts lines;
  material_selection materials;
  working_material_set working;
  project_header project;
  input_file_head head;
  wll_record handover;  // the pass files are read into it, one after the other
  contact_plate_values plate;
  input_faults faults;  // of "material.dat" and "kv_konta.inp", refused together
};

// The program state of one run of the girder program: the shared frame,
// material and section values and the girder's own values.
#pragma once

#include "girder_values.h"
#include "input_faults.h"
#include "input_file_head.h"
#include "line_texts.h"
#include "material_selection.h"
#include "project_file.h"
#include "report_texts.h"
#include "section_design_data.h"
#include "working_material_set.h"

struct girder_program {
  report_texts texts;
  frame_line_texts lines;
  material_selection materials;
  working_material_set working;
  project_header project;
  input_file_head head;
  section_design_data section;  // also holds Bo, Ho, HVo, B, Bu, H and A
  girder_values girder;
  load_balance_state balance;
  deflection_values deflection;
  buckling_values buckling;
  top_flange_values top_flange;
  lifting_values lifting;
  input_faults faults;  // of "material.dat" and the input file, refused together
};

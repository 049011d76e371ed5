// The program state of one run of the girder program: the shared frame,
// material and section values and the girder's own values.
#pragma once

#include "girder_values.h"
#include "input_faults.h"
#include "input_file_head.h"
#include "input_readers.h"
#include "line_texts.h"
#include "material_selection.h"
#include "project_file.h"
#include "report_texts.h"
#include "section_design_data.h"
#include "working_material_set.h"

// The eleven values of "kv_kipps.inp" as typed, with their lines and
// labels: the refusals name them, and the listing head marks a printed
// value that the plausibility step changed.
struct girder_typed_input {
  labelled_number Bo, Ho, HVo, B, Bu, Hu, HVu, H, L, Mk, Vk;
};

struct girder_program {
  report_texts texts;
  frame_line_texts lines;
  material_selection materials;
  working_material_set working;
  project_header project;
  input_file_head head;
  girder_typed_input typed;
  section_design_data section;  // also holds Bo, Ho, HVo, B, Bu, H and A
  girder_values girder;
  load_balance_state balance;
  deflection_values deflection;
  buckling_values buckling;
  top_flange_values top_flange;
  lifting_values lifting;
  input_faults faults;  // of "material.dat" and the input file, refused together
};

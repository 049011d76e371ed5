// The program state of one run of the staircase program: the shared frame,
// material, price and section values and the staircase's own values.
#pragma once

#include <array>

#include "input_faults.h"
#include "input_file_head.h"
#include "input_readers.h"
#include "line_texts.h"
#include "material_selection.h"
#include "project_file.h"
#include "report_texts.h"
#include "section_design_data.h"
#include "staircase_values.h"
#include "unit_prices.h"
#include "working_material_set.h"

struct staircase_program {
  report_texts texts;
  frame_line_texts lines;
  material_selection materials;
  working_material_set working;
  project_header project;
  input_file_head head;
  unit_prices prices;
  section_design_data section;
  float pi_constant = 0;  // 3.1415927 as a 32-bit value; the sketch turns slopes into degrees
  staircase_values stair;
  // The 19 value lines of "kv_trepp.inp" as read, in file order: the
  // refusals name a typed value by its line and label.
  std::array<labelled_number, 19> input_lines;
  input_faults faults;  // of "material.dat" and "kv_trepp.inp", refused together
};

// The program state of one run of the ground slab program: the shared
// frame, material, price and section values and the slab's own values.
#pragma once

#include "ground_slab_values.h"
#include "input_faults.h"
#include "input_file_head.h"
#include "input_readers.h"
#include "line_texts.h"
#include "material_selection.h"
#include "project_file.h"
#include "report_texts.h"
#include "section_design_data.h"
#include "unit_prices.h"
#include "working_material_set.h"

// The values of "kv_bopla.inp" as typed, each with its line and label line,
// so that a refusal names the line of every value it refuses.
struct typed_slab_input {
  labelled_number thickness, subgrade_modulus, allowable_pressure, wall_load, wall_type, overhang;
  labelled_text auto_thickness;  // line 19
};

struct ground_slab_program {
  report_texts texts;
  frame_line_texts lines;
  material_selection materials;
  working_material_set working;
  project_header project;
  input_file_head head;
  unit_prices prices;
  section_design_data section;
  ground_slab_values slab;
  typed_slab_input typed;
  wall_punching_result punching;
  slab_mesh_proposal proposal;
  slab_price price;
  input_faults faults;  // of "material.dat" and the input file, refused together
};

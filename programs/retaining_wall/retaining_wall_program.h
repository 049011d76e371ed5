// The program state of one run of the retaining-wall program: the shared
// frame, material and price values and the wall's own values.
#pragma once

#include "input_faults.h"
#include "input_file_head.h"
#include "line_texts.h"
#include "material_selection.h"
#include "project_file.h"
#include "report_texts.h"
#include "unit_prices.h"
#include "wall_input.h"
#include "wall_values.h"

struct retaining_wall_program {
  report_texts texts;
  frame_line_texts lines;
  material_selection materials;  // as read; the wall keeps its own beta_r and beta_s
  project_header project;
  input_file_head head;
  unit_prices prices;
  wall_typed_input typed;  // the value lines of "kv_wst.inp" as typed
  wall_values wall;
  statics_failures failures;
  input_faults faults;  // of "material.dat" and "kv_wst.inp", refused together
};

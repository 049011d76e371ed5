// The state of one pass of the beam program: the frame's values, the working
// material set, the section hand-over, the beam model with its analysis and
// the beam's own values, and after pass 333 the unit prices with the values
// of the price comparison and the alternatives. Each pass starts on a fresh
// state; only the work files carry values from one pass to the next.
#pragma once

#include "beam_cost_values.h"
#include "beam_model.h"
#include "beam_result.h"
#include "beam_values.h"
#include "input_faults.h"
#include "input_file_head.h"
#include "line_texts.h"
#include "material_file.h"
#include "material_selection.h"
#include "project_file.h"
#include "report_texts.h"
#include "section_design_data.h"
#include "typed_beam_input.h"
#include "unit_prices.h"
#include "working_material_set.h"

// The keys of "material.dat" the beam uses beside concrete and reinforcing
// steel: the steel and timber alternatives.
inline constexpr material_keys_used beam_material_keys{.structural_steel = true, .timber = true};

struct beam_program {
  report_texts texts;
  frame_line_texts lines;
  material_selection materials;
  working_material_set working;
  project_header project;
  input_file_head head;
  section_design_data section;
  typed_beam_input typed;  // the values of "kv_dlt.inp" with their lines
  beam_model model;
  beam_result result;
  beam_values beam;
  unit_prices prices;  // loaded once, by the price comparison
  concrete_costs costs;
  alternative_values alternatives;
  input_faults faults;  // of "material.dat", the input file and the tables, refused together
};

// The program state of one run of the building program: the shared frame,
// material, price, section and beam values and the building's own values.
#pragma once

#include <array>

#include "beam_model.h"
#include "beam_result.h"
#include "building_values.h"
#include "flat_slab_values.h"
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

struct building_program {
  report_texts texts;
  frame_line_texts lines;
  material_selection materials;
  working_material_set working;
  project_header project;
  input_file_head head;
  unit_prices prices;
  section_design_data section;  // also holds pi_value, bending_print_mode, quake_zone, member_kind
  beam_model beam;              // the slab strips on the continuous-beam analysis
  beam_result beam_results;
  building_values building;
  slab_working_values slab;  // the flat slab being designed
  strip_values strip;
  punching_values punching;
  slab_mesh_values mesh;
  price_work_values price_work;
  input_faults faults;  // of "material.dat" and the input file, refused together
  // The values of "KV_Decke.inp" as typed, with their lines and labels: the
  // refusals name them.
  std::array<labelled_number, building_input_count> typed_input;
};

// The program state of one run of the canopy program: the shared frame,
// material and price values, the canopy's own values and those of the
// profile search, the design values of the sheet, the members and the
// rods, and the values the listing blocks hand on (roof area, braced bays,
// cost quantities).
#pragma once

#include "canopy_design_values.h"
#include "canopy_listing_values.h"
#include "canopy_values.h"
#include "input_faults.h"
#include "input_file_head.h"
#include "line_texts.h"
#include "material_selection.h"
#include "profile_search.h"
#include "project_file.h"
#include "report_texts.h"
#include "unit_prices.h"

struct canopy_program {
  report_texts texts;
  frame_line_texts lines;
  material_selection materials;
  project_header project;
  input_file_head head;
  unit_prices prices;
  canopy_values canopy;
  profile_search_values search;
  canopy_design_values design;
  canopy_listing_values listing;
  // of "material.dat", the input file and the section tables, refused together
  input_faults faults;
};

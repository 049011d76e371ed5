/*
 * Prepares the program state before any building input is read: error handling first, then texts,
 * material, project and prices, and lastly the fixed start values.
 */
#include "building_start_up.h"

#include "material_file.h"
#include "project_file.h"
#include "report_texts.h"
#include "runtime_error.h"
#include "unit_prices.h"

void start_up_frame(building_program& program) {
  install_error_handler();
  prepare_report_texts(program.texts);
  read_material_file(program.materials, program.lines, program.faults, {.din_1045_1_always = true});
  read_project_file(program.project, program.lines, program.faults);
  // Takes the materials that read_material_file filled, so it must stay after that call.
  load_unit_prices(program.materials, program.prices, program.faults);
}

void set_start_values(building_program& program) {
  program.section.pi_value = static_cast<float>(3.1415927);
  program.section.bending_print_mode = slab_print_mode;
  program.building.ms_reduction = static_cast<float>(0.9);
}

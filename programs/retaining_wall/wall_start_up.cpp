/*
 * Loads what the program needs before its input, the materials ahead of the unit prices, whose
 * loading is handed them.
 */
#include "wall_start_up.h"

#include "material_file.h"
#include "project_file.h"
#include "report_texts.h"

void start_up_wall_frame(retaining_wall_program& program) {
  prepare_report_texts(program.texts);
  read_material_file(program.materials, program.lines, program.faults, concrete_and_rebar_keys);
  read_project_file(program.project, program.lines, program.faults);
  load_unit_prices(program.materials, program.prices, program.faults);
}

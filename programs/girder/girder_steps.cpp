/*
 * Reads the material file and then the project file into the shared program state, and later
 * derives the working material values from the materials read.
 */
#include "girder_steps.h"

#include "material_file.h"
#include "project_file.h"
#include "report_texts.h"
#include "runtime_error.h"

void start_up_frame(girder_program& program) {
  install_error_handler();
  prepare_report_texts(program.texts);
  read_material_file(program.materials, program.lines, program.faults, concrete_and_rebar_keys);
  read_project_file(program.project, program.lines, program.faults);
}

void select_girder_material(girder_program& program) {
  take_active_material_values(program.materials, program.working);
}

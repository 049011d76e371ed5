/*
 * Prepares the program's shared state before its own input is read, and afterwards copies the
 * active standard's material values into the corbel's fields.
 */
#include "corbel_frame.h"

#include "material_file.h"
#include "report_texts.h"
#include "runtime_error.h"
#include "working_material_set.h"

// The error handler comes first so that it is in place when the files are read; both readers add
// to the same program.faults.
void start_up_frame(corbel_program& program) {
  install_error_handler();
  prepare_report_texts(program.texts);
  read_material_file(program.materials, program.lines, program.faults, concrete_and_rebar_keys);
  read_project_file(program.project, program.lines, program.faults);
}

void select_corbel_material(const material_selection& materials, corbel_material_values& values) {
  working_material_set working;
  take_active_material_values(materials, working);
  values.corbel_concrete_class = materials.norm_code == norm_din_1045_88
                                     ? materials.concrete_class_b
                                     : materials.concrete_class_c;
  values.corbel_steel_strength = working.beta_s;
  // beta_r and tau_02 are each stored twice, so changing one copy leaves the other as it was.
  values.corbel_beta_r = working.beta_r;
  values.corbel_tau_02 = working.tau_02;
  values.beta_r = working.beta_r;
  values.tau_012 = working.tau_012;
  values.tau_02 = working.tau_02;
  values.tau_03 = working.tau_03;
}

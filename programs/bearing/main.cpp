// The bearing program: elastomeric bearings for one support of a precast
// beam, from "kv_lager.inp" to its listing, picture and CAD hand-over file.
#include "bearing_input.h"
#include "bearing_program.h"
#include "bearing_refusal.h"
#include "material_file.h"
#include "program_run.h"
#include "project_file.h"
#include "report_texts.h"
#include "result_file_writability.h"
#include "runtime_error.h"
#include "support_values.h"
#include "trial_loop.h"

int main(int argc, char** argv) {
  start_program(argc, argv);  // own folder, console, cleared text screen
  static bearing_program program;
  install_error_handler();
  prepare_report_texts(program.texts);
  read_material_file(program.materials, program.lines, program.faults, concrete_and_rebar_keys);
  read_project_file(program.project, program.lines, program.faults);
  read_and_check_bearing_input(program);
  refuse_unless_results_writable(bearing_refusal());
  select_working_material(program);
  derive_support_values(program.bearing);
  run_bearing_trials(program, standard_bearing_steps());
  close_program();
}

#include "staircase_run.h"

#include "bearing_strip.h"
#include "flight_geometry.h"
#include "flight_listing.h"
#include "flight_loads.h"
#include "flight_slab_design.h"
#include "input_faults.h"
#include "landing_corbel_design.h"
#include "landing_corbel_listing.h"
#include "material_file.h"
#include "program_run.h"
#include "project_file.h"
#include "report_texts.h"
#include "result_file_writability.h"
#include "result_files.h"
#include "runtime_error.h"
#include "stair_cad_export.h"
#include "stair_input.h"
#include "stair_input_refusal.h"
#include "stair_price_listing.h"
#include "stair_section_sketch.h"
#include "unit_prices.h"

void start_staircase(int argc, char** argv, staircase_program& program) {
  start_program(argc, argv);  // own folder, console, cleared text screen
  install_error_handler();
  prepare_report_texts(program.texts);
  read_material_file(program.materials, program.lines, program.faults, concrete_and_rebar_keys);
  read_project_file(program.project, program.lines, program.faults);
  load_unit_prices(program.materials, program.prices, program.faults);
  program.pi_constant = static_cast<float>(3.1415927);
  // Without its input file every value would stay 0 and the completion
  // would divide a length of 0 for ever: refused before the open, and a
  // faulty line (read as 0) with those of "material.dat" after the reading.
  refuse_unless_input_file_readable(stair_refusal(), program.faults);
  read_stair_input(program);
  refuse_input_if_faulty(stair_refusal(), program.faults);
  // Once every line reads as a number, the values the design cannot take.
  input_faults meaningless;
  gather_meaningless_input(program, meaningless);
  refuse_input_if_faulty(stair_refusal(), meaningless);
  refuse_unless_results_writable(stair_refusal());
  take_stair_material_set(program);
  correct_live_load(program.stair);
}

pass_end write_support_listing(staircase_program& program, const corbel_lengths& listed,
                               bool restart_allowed) {
  write_landing_corbel_listing(program.stair);
  if (mounting_bearing_strip(program, listed, restart_allowed) == pass_end::restart) {
    return pass_end::restart;
  }
  stair_price_estimate(program.stair, program.section, program.prices);
  return pass_end::last_pass;
}

pass_end staircase_pass(staircase_program& program, bool restart_allowed) {
  staircase_values& stair = program.stair;
  const flight_completion completion = complete_flight_geometry(stair);
  // Completed values pass again unchanged, so only the first pass can be
  // refused here or after the loads.
  input_faults uncompleted;
  gather_incomplete_profile(program, completion, uncompleted);
  gather_shallow_corbel(program, uncompleted);
  refuse_input_if_faulty(stair_refusal(), uncompleted);
  compute_flight_loads(stair);
  if (!flight_loads_are_finite(stair)) {
    input_faults infinite;
    gather_infinite_loads(program, infinite);
    refuse_input_if_faulty(stair_refusal(), infinite);
  }
  design_flight_slab(program);
  write_flight_listing(program);
  stair_section_sketch(stair, program.pi_constant);
  write_flight_design_results(program);
  const corbel_lengths listed = listed_corbel_lengths(stair);
  design_landing_corbel(stair, program.working.beta_s);
  return write_support_listing(program, listed, restart_allowed);
}

void staircase_run(int argc, char** argv, staircase_program& program) {
  start_staircase(argc, argv, program);
  int restarts = 0;
  while (staircase_pass(program, restarts < max_corbel_restarts) == pass_end::restart) {
    ++restarts;  // restart_entry: the next pass starts at the completion
  }
  close_result_file(program.texts, program.project);
  stair_cad_export(program);
  close_program();
}

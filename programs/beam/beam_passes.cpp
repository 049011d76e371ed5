#include "beam_passes.h"

#include "beam_input.h"
#include "beam_model_preparation.h"
#include "beam_refusal.h"
#include "beam_report.h"
#include "beam_set_up.h"
#include "console_screen.h"
#include "continuous_beam_analysis.h"
#include "input_faults.h"
#include "material_file.h"
#include "price_file.h"
#include "project_file.h"
#include "report_texts.h"
#include "result_file_writability.h"
#include "result_files.h"
#include "runtime_error.h"
#include "steel_profile_sizing.h"
#include "text_files.h"
#include "work_files.h"

namespace {

// Length (m) of the governing span; 0 while no span governs.
float governing_span_length(const beam_program& program) {
  const float index = program.beam.span_gov_index;
  for (int i = 1; i <= max_beam_spans; ++i) {
    if (index == static_cast<float>(i)) return program.model.span_l[i];
  }
  return 0;
}

// Concrete, reinforcement and formwork of this pass, into the fields of
// its pass code.
void keep_pass_quantities(const beam_program& program, float& concrete_m3, float& rebar_kg,
                          float& formwork_m2) {
  concrete_m3 = program.model.beam_concrete_m3;
  rebar_kg = program.beam.beam_rebar_kg;
  formwork_m2 = program.model.beam_formwork_m2;
}

// A variant (10 % lower or higher) whose listing ends with the note on a
// shear stress too high is no design to price: its steel mass carries the
// mark instead. The beam as entered keeps its mass; its listing has the note.
void mark_variant_shear(const beam_values& beam, float& rebar_kg) {
  for (const bool too_high : beam.shear_too_high) {
    if (too_high) rebar_kg = shear_too_high_marker_mass;
  }
}

// The next pass number, saved for the restart.
pass_end restart_as(beam_values& beam, float next_pass) {
  beam.dlt_pass = next_pass;
  save_pass_number(beam);
  return pass_end::restart;
}

}  // namespace

void reread_material_file_or_refuse(beam_program& program) {
  input_faults faults;
  read_material_file(program.materials, program.lines, faults, beam_material_keys);
  refuse_input_if_faulty(beam_refusal(), faults);
}

void begin_pass_or_refuse(beam_program& program, bool restarted) {
  if (restarted) {
    close_all_files();
    install_error_handler(nullptr);
    stop_if_work_values_lost();
    read_pass_number(program.beam);
    stop_on_lost_pass_number(program.beam.dlt_pass);
  } else {
    program.beam.dlt_pass = pass_as_entered;
  }
  clear_screen();
  install_error_handler();
  prepare_report_texts(program.texts);
  if (restarted) {
    reread_material_file_or_refuse(program);
    read_project_file(program.project, program.lines);
  } else {
    read_material_file(program.materials, program.lines, program.faults, beam_material_keys);
    read_project_file(program.project, program.lines, program.faults);
    // The prices are read for the comparison after the passes; a price
    // file that cannot serve it is refused with the input.
    gather_price_file_faults(program.faults);
  }
}

void read_and_check_beam_input(beam_program& program) {
  refuse_unless_input_file_readable(beam_refusal(), program.faults);
  read_beam_input(program);
  if (program.beam.dlt_pass == pass_as_entered) gather_steel_table_faults(program.faults);
  refuse_faulty_beam_lines(program);
  refuse_meaningless_beam_input(program);
  if (program.beam.dlt_pass == pass_as_entered) refuse_unless_results_writable(beam_refusal());
}

void open_pass_listing(beam_program& program) {
  const float pass = program.beam.dlt_pass;
  if (pass == pass_as_entered) {
    open_result_files(program.texts, program.project, program.head, sketch_image::written);
  }
  if (pass == pass_shallower) open_file(shallower_listing_name, file_mode::writing, result_channel);
  if (pass == pass_deeper) open_file(deeper_listing_name, file_mode::writing, result_channel);
}

pass_end finish_pass(beam_program& program) {
  beam_values& beam = program.beam;
  close_file(result_channel);
  if (beam.dlt_pass == pass_as_entered) {
    beam.l_span_gov = governing_span_length(program);
    beam.alt_spans = alternative_spans_of(program.model, program.result);
    write_governing_values(program);
    keep_pass_quantities(program, beam.concrete_m3_p1, beam.rebar_kg_p1, beam.formwork_m2_p1);
    write_pass_record(program, record_after_pass_111);
    return restart_as(beam, pass_shallower);
  }
  if (beam.dlt_pass == pass_shallower) {
    keep_pass_quantities(program, beam.concrete_m3_p2, beam.rebar_kg_p2, beam.formwork_m2_p2);
    mark_variant_shear(beam, beam.rebar_kg_p2);
    read_pass_record(program, record_after_pass_111);
    write_pass_record(program, record_after_pass_222);
    return restart_as(beam, pass_deeper);
  }
  if (beam.dlt_pass == pass_deeper) {
    keep_pass_quantities(program, beam.concrete_m3_p3, beam.rebar_kg_p3, beam.formwork_m2_p3);
    mark_variant_shear(beam, beam.rebar_kg_p3);
    read_pass_record(program, record_after_pass_222);
  }
  beam.precast_pieces = precast_pieces(program.model);
  write_pass_record(program, record_after_pass_333);
  return pass_end::final_sequence;
}

float precast_pieces(const beam_model& model) {
  float pieces = model.beam_spans;
  if (model.beam_support_start == support_free_end) pieces -= 1;
  if (model.beam_support_end == support_free_end) pieces -= 1;
  return pieces < 1 ? 1 : pieces;
}

pass_end run_beam_pass(beam_program& program, bool restarted) {
  set_label(0);
  begin_pass_or_refuse(program, restarted);
  set_label(1);
  set_up_beam_pass(program);
  set_label(2);
  read_and_check_beam_input(program);
  // The depths are scaled before the model is prepared: the transverse line
  // loads (step 3) do not depend on them, the span values (step 5) do.
  set_label(4);
  scale_depths_for_pass(program.model, program.beam.dlt_pass, program.beam.span_h_entered);
  set_label(5);
  prepare_beam_model(program.model);  // steps 3 and 5 in one call
  apply_span_length_rule(program.model, program.beam);
  set_label(6);
  select_working_material_set(program.materials, program.working);
  set_label(7);
  analyse_continuous_beam(program.model, program.result);
  refuse_unstable_system(program);
  set_label(8);
  open_pass_listing(program);
  set_label(9);
  write_pass_report(program);
  set_label(10);
  return finish_pass(program);
}

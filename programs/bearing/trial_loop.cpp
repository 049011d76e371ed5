/*
 * Runs every catalogue type at each thickness variant and turns the outcomes into the report. The
 * calculation and the output come in as exchangeable steps, while the loop keeps the order: reset,
 * compute, then count a failure or print a proposal. All trials work on the same bearing values,
 * so whatever a trial changes must be reset before the next. The result files are opened late, by
 * the first trial that has something to print or by the no-solution block.
 */
#include "trial_loop.h"

#include "bearing_cad_export.h"
#include "bearing_catalogue.h"
#include "bearing_files.h"
#include "bearing_listing.h"
#include "picture_copy.h"
#include "result_files.h"
#include "run_command.h"
#include "runtime_error.h"
#include "text_files.h"

namespace {

// Numbered points of the run.
constexpr double label_next_trial = 40;
constexpr double label_start_trial = 50;
constexpr double labels_report_trial[] = {400, 500, 600};

// A trial whose rotation class was cut by its type's limit gives the class
// of the support back (before the CAD file, which records it).
void restore_cut_rotation(bearing_values& bearing) {
  if (bearing.rotation_reduction_code == rotation_cut_code) {
    bearing.rotation_reduction_code = 0;
    bearing.rotation_class = bearing.rotation_class_saved;
  }
}

void end_trial(bearing_program& program, const bearing_steps& steps) {
  restore_cut_rotation(program.bearing);
  if (program.bearing.cad_file_code < 111) steps.bearing_cad_export(program);
}

void enter_report(bearing_program& program, const bearing_steps& steps) {
  for (const double label : labels_report_trial) set_label(label);
  // Neither this function nor start_report sets the flag. One of the steps has to, or the next
  // accepted trial would start the report again.
  if (program.bearing.general_part_written != general_part_done_code) {
    start_report(program, steps);
  }
}

// An accepted trial: its proposal and plan, then the end of the trial.
void report_trial(bearing_program& program, const bearing_steps& steps) {
  enter_report(program, steps);
  steps.write_trial_output(program);
  steps.bearing_plan_sketch(program);
  // Cleared only after the output steps, so they still see the earlier value during the first
  // proposal.
  program.bearing.first_proposal_code = 0;
  end_trial(program, steps);
}

// After the last trial, when none was accepted: the listing with the
// no-solution block once, for the last trial tried.
void report_no_solution(bearing_program& program, const bearing_steps& steps) {
  enter_report(program, steps);
  steps.write_no_solution_block(program);
  end_trial(program, steps);
}

}  // namespace

// The order must follow the members of bearing_steps: the last five share one function type, so a
// swapped pair would still compile.
bearing_steps standard_bearing_steps() {
  return {compute_trial,       write_general_part,      write_trial_output,
          bearing_plan_sketch, write_no_solution_block, bearing_cad_export};
}

// The rotation tables lower rotation_class in place. Without this reset, a class cut from 0.015 to
// 0.01 for one type would carry over to the next.
void start_trial(bearing_values& bearing) {
  bearing.rotation_class = bearing.rotation_class_saved;
  bearing.rotation_reduction_code = 0;
  bearing.trial_failure_code = 0;
  const bearing_type* type = find_bearing_type(bearing.bearing_type_code);
  bearing.bearing_type_name = type != nullptr ? type->name : "";
}

// The sum grows by the failure code, not by 1, and start_trial leaves it alone, so it runs on over
// all trials.
void fail_trial(bearing_values& bearing) {
  bearing.trial_failure_code = trial_failed_code;
  bearing.failed_trial_sum = static_cast<float>(static_cast<long double>(bearing.failed_trial_sum) +
                                                bearing.trial_failure_code);
}

// The files must be open before write_general_part, which is the first step to print.
void start_report(bearing_program& program, const bearing_steps& steps) {
  delete_previous_picture(bearing_picture_name);
  run_command(program.bearing.notch_height != 0 ? notched_end_picture_command
                                                : plain_end_picture_command);
  open_result_files(program.texts, program.project, program.head, sketch_image::none);
  steps.write_general_part(program);
}

void run_bearing_trials(bearing_program& program, const bearing_steps& steps) {
  bearing_values& bearing = program.bearing;
  bool any_accepted = false;
  // Counted from 1, because the trial geometry takes variant - 1 as its index into the
  // thicknesses.
  for (std::size_t variant = 1; variant <= thickness_variant_count; ++variant) {
    for (const bearing_type& type : trial_type_sequence) {
      set_label(label_next_trial);
      bearing.bearing_type_code = type.code;
      bearing.thickness_variant = static_cast<float>(variant);
      set_label(label_start_trial);
      start_trial(bearing);
      switch (steps.compute_trial(bearing)) {
        case trial_outcome::dropped:
          // A dropped type is not made in this thickness: it neither adds to the failure sum nor
          // prints anything.
          break;
        case trial_outcome::failed:
          fail_trial(bearing);
          break;
        case trial_outcome::accepted:
          any_accepted = true;
          report_trial(program, steps);
          break;
      }
    }
  }
  // The bearing still holds the values of the last trial here, and the no-solution block works on
  // them.
  if (!any_accepted) report_no_solution(program, steps);
  set_label(label_next_trial);  // the last next_trial ends the run
  close_result_file(program.texts, program.project);
}

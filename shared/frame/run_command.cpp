/*
 * Turns the outcome of one command line into at most one fault report, made under the copy's
 * destination even where its source is the cause.
 */
#include "run_command.h"

#include "command_line.h"
#include "result_file_faults.h"

void run_command(const std::string& command_line) {
  const command_outcome outcome = do_command_line(command_line);
  switch (outcome.fault) {
    case copy_fault::none:
    case copy_fault::refused:  // none of the suite's lines: its line on standard error stands
      return;
    case copy_fault::source_missing:
      report_result_file_fault(outcome.target, 53, result_file_fault_cause::source_missing,
                               outcome.source);
      return;
    case copy_fault::source_unreadable:
      report_result_file_fault(outcome.target, 57, result_file_fault_cause::source_unreadable,
                               outcome.source);
      return;
    case copy_fault::target_not_created:
    case copy_fault::target_cut: {
      // Decides how the system's error is read: as a failed open where the destination could not
      // be created, as a failed write where it was cut short.
      const bool opening = outcome.fault == copy_fault::target_not_created;
      report_result_file_fault(outcome.target, file_error_code(outcome.error, opening),
                               result_file_fault_cause_of(outcome.error, opening));
      return;
    }
  }
}

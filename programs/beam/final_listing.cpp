#include "final_listing.h"

#include <filesystem>
#include <string>
#include <system_error>

#include "alternatives.h"
#include "beam_passes.h"
#include "beam_refusal.h"
#include "price_comparison.h"
#include "program_run.h"
#include "result_file_faults.h"
#include "result_file_removal.h"
#include "run_command.h"
#include "runtime_error.h"
#include "text_files.h"
#include "work_files.h"

namespace {

constexpr int joined_file = 7;
constexpr int rewritten_file = 6;

bool no_error_since(long raised_before) { return runtime_errors().raised_count == raised_before; }

// The joined file as this run wrote it: a regular file, not a link that
// would bring an outside file into the listing.
bool joined_file_is_regular() {
  std::error_code ec;
  return std::filesystem::is_regular_file(std::filesystem::symlink_status(joined_file_name, ec));
}

// "ergebnis.003" is not whole: its screen names the part that failed and
// its cause, and the run removes it at its end. Nothing when the listing of
// pass 111 has its own fault already (its screen was shown).
void listing_not_whole(const std::string& part) {
  result_file_fault fault;
  const int code = result_file_fault_of(part, fault) ? fault.code : 57;
  report_result_file_fault(listing_file_name, code, result_file_fault_cause::part_not_whole, part);
}

}  // namespace

const char* first_listing_part_with_fault() {
  static const char* const parts[] = {listing_file_name,           shallower_listing_name,
                                      deeper_listing_name,         price_part_file_name,
                                      alternatives_part_file_name, pass_number_file_name,
                                      governing_values_file_name,  pass_record_file_name};
  for (const char* part : parts) {
    if (result_file_has_fault(part)) return part;
  }
  return nullptr;
}

bool join_listing_parts() {
  (void)remove_work_files({joined_file_name});
  run_command(join_command);
  return !result_file_has_fault(joined_file_name) && joined_file_is_regular();
}

bool rewrite_listing_from_joined_file() {
  const long raised_before = runtime_errors().raised_count;
  open_file(joined_file_name, file_mode::reading, joined_file);
  if (!no_error_since(raised_before)) return false;
  open_file(rewritten_file_name, file_mode::writing, rewritten_file);
  std::string line;
  while (no_error_since(raised_before) && !end_of_file(joined_file)) {
    line_input(joined_file, line);
    write_line(rewritten_file, line);
  }
  close_file(joined_file);
  close_file(rewritten_file);
  if (!no_error_since(raised_before) || result_file_has_fault(rewritten_file_name)) return false;
  rename_file(rewritten_file_name, listing_file_name);
  return no_error_since(raised_before);
}

void assemble_final_listing() {
  if (const char* part = first_listing_part_with_fault()) {
    listing_not_whole(part);
  } else if (!join_listing_parts()) {
    listing_not_whole(joined_file_name);
  } else if (!rewrite_listing_from_joined_file()) {
    listing_not_whole(rewritten_file_name);
  }
  // The work files go at the end of every run, as after a clean one.
  close_all_files();
  (void)remove_work_files(beam_refusal().work_files);
  close_program();
}

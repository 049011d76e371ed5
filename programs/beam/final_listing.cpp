#include "final_listing.h"

#include <string>

#include "program_run.h"
#include "run_command.h"
#include "runtime_error.h"
#include "text_files.h"
#include "work_files.h"

namespace {

constexpr int joined_file = 7;
constexpr int rewritten_file = 6;

bool no_error_since(long raised_before) { return runtime_errors().raised_count == raised_before; }

}  // namespace

void join_listing_parts() {
  if (file_exists(joined_file_name)) delete_files(joined_file_name);
  run_command(join_command);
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
  if (!no_error_since(raised_before)) return false;
  rename_file(rewritten_file_name, listing_file_name);
  return no_error_since(raised_before);
}

void assemble_final_listing() {
  join_listing_parts();
  if (rewrite_listing_from_joined_file()) delete_files(work_file_pattern);
  close_program();
}

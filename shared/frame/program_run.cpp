#include "program_run.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <new>

#include "console_display.h"
#include "console_screen.h"
#include "file_size_signal.h"
#include "folder_read_refusal.h"
#include "key_input.h"
#include "program_folder.h"
#include "result_file_faults.h"
#include "result_file_removal.h"
#include "runtime_error.h"
#include "text_files.h"

namespace {

constexpr int exit_normal = 0;
constexpr int exit_with_error_screens = 1;
constexpr int exit_early = 2;

// Memory held back from the start, given back when memory runs out, so that
// the fatal end can still show its screen and remove the run's results.
constexpr std::size_t memory_reserve_bytes = 256 * 1024;
void* memory_reserve = nullptr;

void out_of_memory() {
  std::free(memory_reserve);
  memory_reserve = nullptr;
  fatal_error("Critical Error #1", "Out of memory");
}

// A listing of the folder that fails is never taken for an empty folder:
// memory running out ends the run as it does anywhere, any other cause
// refuses it. The end's own removals list the folder again; a failure then
// leaves them with what they found.
void folder_listing_failed(int error) {
  static bool ending = false;
  if (ending) return;
  ending = true;
  if (error == ENOMEM) out_of_memory();
  refuse_unreadable_folder(error);
}

// Every end of a run: a result file that could not be written whole does not
// stay under its name.
[[noreturn]] void leave(int status) {
  close_all_files();
  remove_faulted_result_files();
  stop_console_display();
  std::fflush(stdout);
  std::exit(status);
}

// Closing the window ends the program before its next step; what the result
// files hold so far is kept, the work files between passes go.
void window_closed() {
  close_all_files();
  remove_run_work_files();
  leave(exit_early);
}

// Another run holds the folder: this one reads, writes and removes
// nothing, so that the other's files stay as that run leaves them.
[[noreturn]] void refuse_second_run() {
  clear_screen();
  screen_line("");
  screen_line("     A C H T U N G !");
  screen_line("");
  screen_line("     Im Programmordner laeuft schon ein Programm: nach dessen Ende neu starten");
  screen_line("");
  end_program();
}

}  // namespace

void start_program(int /*argc*/, char** /*argv*/) {
  memory_reserve = std::malloc(memory_reserve_bytes);
  std::set_new_handler(out_of_memory);
  set_folder_listing_failure_handler(folder_listing_failed);
  ignore_file_size_signal();
  if (!change_to_program_folder()) {
    fatal_error("Critical Error", "Programmordner nicht gefunden");
  }
  set_window_closed_handler(window_closed);
  start_console_display();
  // One run at a time per folder: side by side, two runs would write the
  // same result and work files.
  if (!lock_program_folder()) refuse_second_run();
  // Before any file is looked for: a folder that cannot be listed would
  // make every data file look missing.
  check_folder_listing();
  clear_screen();
}

void close_program() {
  const bool error_shown = runtime_errors().reported_count > 0 || !faulted_result_files().empty();
  leave(error_shown ? exit_with_error_screens : exit_normal);
}

void end_program() {
  close_all_files();
  locate_cursor(screen_rows(), 1);
  print_screen("Press any key to continue", false);
  discard_pending_keys();
  next_key();
  leave(exit_early);
}

void fatal_error(const std::string& caption, const std::string& text) {
  static bool ending = false;
  std::fprintf(stderr, "%s: %s\n", caption.c_str(), text.c_str());
  if (!ending && console_display_started()) {
    ending = true;
    // A run ended halfway leaves no results, as a refused one leaves none;
    // the user sees why it ends, in a window or headless: caption and text,
    // then a key.
    close_all_files();
    remove_run_result_files();
    clear_screen();
    print_screen(caption, true);
    print_screen("", true);
    print_screen(text, true);
    discard_pending_keys();
    next_key();
  }
  leave(exit_early);
}

#include "program_run.h"

#include <pthread.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

#include "console_display.h"
#include "console_screen.h"
#include "end_signals.h"
#include "file_size_signal.h"
#include "folder_read_refusal.h"
#include "key_input.h"
#include "missing_data_files.h"
#include "program_folder.h"
#include "result_file_faults.h"
#include "result_file_removal.h"
#include "runtime_error.h"
#include "text_files.h"
#include "written_files.h"

namespace {

constexpr int exit_normal = 0;
constexpr int exit_with_error_screens = 1;
constexpr int exit_early = 2;

// The fatal end of fatal_error; `stale_results_by_name` also removes the
// results of an earlier run, which needs a look through the folder.
[[noreturn]] void fatal_end(const std::string& caption, const std::string& text,
                            bool stale_results_by_name);

// Memory held back from the start, given back when memory runs out, so that
// the fatal end can still show its screen. Blocks below the size that
// malloc maps on its own come from the heap and go back to it: the fatal
// end's few small allocations find them there without asking the system,
// which a limit on the address space may refuse.
constexpr std::size_t memory_reserve_block_bytes = 64 * 1024;
void* memory_reserve[4] = {};  // 256 KB
bool memory_reserve_held = false;
pthread_t program_thread;

void write_all(int fd, const char* text) {
  for (std::size_t left = std::strlen(text); left > 0;) {
    const ssize_t written = ::write(fd, text, left);
    if (written <= 0) return;
    text += written;
    left -= static_cast<std::size_t>(written);
  }
}

// Out of memory where no screen can be used: before the console starts, on
// the window's thread, or a second time inside the fatal end. What the run
// wrote goes, the message goes straight to standard output and standard
// error, and the process ends at once; nothing here allocates or takes a
// lock.
[[noreturn]] void end_out_of_memory_at_once() {
  remove_written_files();
  std::fflush(stdout);
  write_all(STDOUT_FILENO, "Critical Error #1\n\nOut of memory\n");
  write_all(STDERR_FILENO, "Critical Error #1: Out of memory\n");
  std::_Exit(exit_early);
}

void out_of_memory() {
  static bool met = false;
  if (met || !memory_reserve_held || !::pthread_equal(::pthread_self(), program_thread) ||
      !console_display_started()) {
    end_out_of_memory_at_once();
  }
  met = true;
  for (void*& block : memory_reserve) {
    std::free(block);
    block = nullptr;
  }
  fatal_end("Critical Error #1", "Out of memory", false);
}

// Before every other initializer of the program, some of which allocate:
// memory short there would otherwise throw with no room for the exception
// and abort. A run that cannot get its reserve ends as out of memory.
__attribute__((constructor(101))) void hold_memory_reserve() {
  program_thread = ::pthread_self();
  memory_reserve_held = true;
  for (void*& block : memory_reserve) {
    block = std::malloc(memory_reserve_block_bytes);
    memory_reserve_held = memory_reserve_held && block != nullptr;
  }
  std::set_new_handler(out_of_memory);
  if (!memory_reserve_held) end_out_of_memory_at_once();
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

// Every end of a run, once its results are settled: whatever stays is
// whole, so a signal from now on takes nothing with it.
[[noreturn]] void leave(int status) {
  forget_written_files();
  stop_console_display();
  std::fflush(stdout);
  std::exit(status);
}

// An end that keeps no result: every file the run wrote is removed, by the
// names it recorded as it wrote them.
[[noreturn]] void leave_without_results() {
  close_all_files_for_removal();
  remove_written_files();
  leave(exit_early);
}

void fatal_end(const std::string& caption, const std::string& text, bool stale_results_by_name) {
  static bool ending = false;
  std::fprintf(stderr, "%s: %s\n", caption.c_str(), text.c_str());
  if (!ending && console_display_started()) {
    ending = true;
    // A run ended halfway leaves no results, as a refused one leaves none:
    // what it wrote goes by the names it recorded, without a look through
    // the folder (which needs memory); the stale results of an earlier run
    // by their names where memory allows. The user sees why it ends, in a
    // window or headless: caption and text, then a key.
    close_all_files_for_removal();
    remove_written_files();
    if (stale_results_by_name) remove_run_result_files();
    clear_screen();
    print_screen(caption, true);
    print_screen("", true);
    print_screen(text, true);
    discard_pending_keys();
    next_key();
  }
  leave_without_results();
}

// Closing the window ends the program before its next step, as a signal
// from outside would: nothing it wrote stays.
void window_closed() { leave_without_results(); }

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
  set_folder_listing_failure_handler(folder_listing_failed);
  ignore_file_size_signal();
  handle_end_signals();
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
  // A run that designs names each missing data file once, at its end: no
  // refusal can follow that screen any more.
  report_missing_data_files();
  close_all_files();  // a close that fails is a fault of its file, with its screen
  remove_faulted_result_files();
  const bool error_shown = runtime_errors().reported_count > 0 || !faulted_result_files().empty();
  leave(error_shown ? exit_with_error_screens : exit_normal);
}

void end_program() {
  close_all_files();
  locate_cursor(screen_rows(), 1);
  print_screen("Press any key to continue", false);
  discard_pending_keys();
  next_key();
  remove_faulted_result_files();
  leave(exit_early);
}

void fatal_error(const std::string& caption, const std::string& text) {
  fatal_end(caption, text, true);
}

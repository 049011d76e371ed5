#include "program_run.h"

#include <cstdio>
#include <cstdlib>
#include <new>

#include "console_display.h"
#include "console_screen.h"
#include "file_size_signal.h"
#include "key_input.h"
#include "program_folder.h"
#include "runtime_error.h"
#include "text_files.h"

namespace {

constexpr int exit_normal = 0;
constexpr int exit_with_error_screens = 1;
constexpr int exit_early = 2;

void out_of_memory() { fatal_error("Critical Error #1", "Out of memory"); }

[[noreturn]] void leave(int status) {
  close_all_files();
  stop_console_display();
  std::fflush(stdout);
  std::exit(status);
}

// Closing the window ends the program before its next step; what the files
// hold so far is kept.
void window_closed() { leave(exit_early); }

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
  std::set_new_handler(out_of_memory);
  ignore_file_size_signal();
  if (!change_to_program_folder()) {
    fatal_error("Critical Error", "Programmordner nicht gefunden");
  }
  set_window_closed_handler(window_closed);
  start_console_display();
  // One run at a time per folder: side by side, two runs would write the
  // same result and work files.
  if (!lock_program_folder()) refuse_second_run();
  clear_screen();
}

void close_program() {
  leave(runtime_errors().reported_count > 0 ? exit_with_error_screens : exit_normal);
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
  if (!ending && !console_is_headless()) {
    // In a window the user must see why it closes: caption and text, then a key.
    ending = true;
    clear_screen();
    print_screen(caption, true);
    print_screen("", true);
    print_screen(text, true);
    discard_pending_keys();
    next_key();
  }
  leave(exit_early);
}

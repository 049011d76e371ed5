/*
 * Decides once whether the program shows its screen in a window or echoes it to standard output,
 * and routes later calls by that mode. Starting moves the mode from not started to window or
 * headless; stopping turns window into headless, so later echo calls do print. The echo functions
 * work only in headless mode. The close handler is run from the program's own thread when it polls
 * for a closed window.
 */
#include "console_display.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>

#include "console_window.h"
#include "cp437_unicode.h"
#include "key_input.h"

namespace {

enum class display_mode { not_started, headless, window };

std::atomic<display_mode> mode{display_mode::not_started};
std::atomic<window_closed_handler> closed_handler{nullptr};
std::atomic<bool> window_may_read{false};
bool echo_line_open = false;  // program thread only

bool environment_set(const char* name) {
  // A variable that is set but empty counts as unset.
  const char* value = std::getenv(name);
  return value != nullptr && value[0] != '\0';
}

void stop_at_exit() { stop_console_display(); }

}  // namespace

void start_console_display() {
  if (mode != display_mode::not_started) return;
  const bool display_wanted = !environment_set("KV_HEADLESS") && environment_set("DISPLAY");
  // Set before the opening, since the window's thread may read the model as soon as it starts; it
  // stays true if opening fails.
  if (display_wanted) window_may_read = true;
  if (display_wanted && open_console_window()) {
    mode = display_mode::window;
    use_window_keys(true);
    std::atexit(stop_at_exit);
    return;
  }
  mode = display_mode::headless;
}

bool console_is_headless() { return mode != display_mode::window; }

bool console_display_started() { return mode != display_mode::not_started; }

bool screen_shared_with_window() { return window_may_read; }

void echo_character(unsigned char cp437_byte) {
  if (mode != display_mode::headless) return;
  char bytes[4];
  // The arguments are evaluated before fwrite runs, so the buffer is filled by the time it is
  // read.
  std::fwrite(bytes, 1, utf8_bytes(cp437_to_unicode[cp437_byte], bytes), stdout);
  echo_line_open = true;
}

void echo_row_end() {
  if (mode != display_mode::headless) return;
  std::fputc('\n', stdout);
  echo_line_open = false;
}

void echo_fresh_line() {
  if (echo_line_open) echo_row_end();
}

void request_redraw() {
  // The window thread redraws whenever the model's revision has changed.
}

void stop_console_display() {
  std::fflush(stdout);
  if (mode == display_mode::window) {
    mode = display_mode::headless;
    use_window_keys(false);
    close_console_window();
  }
}

void set_window_closed_handler(window_closed_handler handler) { closed_handler = handler; }

void end_if_window_closed() {
  if (mode != display_mode::window || !close_requested()) return;
  static std::atomic<bool> ending{false};
  const window_closed_handler handler = closed_handler;
  // The exchange lets only the first call run the handler; if that handler reaches this function
  // again, it falls through to the exit instead of recursing.
  if (handler != nullptr && !ending.exchange(true)) handler();
  std::exit(2);  // no handler, or the handler itself met the closed window
}

/*
 * Halts the program at a prompt until a key arrives, keeping that key in shared state.
 */
#include "key_pause.h"

#include <string>

#include "console_screen.h"
#include "runtime_error.h"

void pause_for_key() {
  print_screen("", true);
  const std::string prompt = "    Weiter durch beliebige Taste ...";
  make_fit(prompt);
  // Written without a line end, so the prompt's line stays open.
  print_screen(prompt, false);
  runtime_errors().key_text = wait_for_key();
  clear_screen();
}

void input_error_pause() {
  clear_screen();
  print_screen("", true);
  screen_line("     A C H T U N G !  Eingabe-Fehler ,  Taste dr\x81uecken ...");
  runtime_errors().key_text = wait_for_key();
}

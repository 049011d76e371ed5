// A small program for the window tests: a sketch screen with a horizontal
// and a vertical line, a circle and one text row, then one key, then the
// end. With the argument "text" it stays on the text screen and prints a
// few rows instead. Headless it prints the text on standard output as UTF-8.
#include <cstdio>
#include <cstring>
#include <string>

#include "console_display.h"
#include "console_screen.h"

int main(int argc, char** argv) {
  start_console_display();
  if (argc > 1 && std::strcmp(argv[1], "text") == 0) {
    clear_screen();
    screen_line("Textbildschirm: 80 x 25 Zeichen, hellgrau auf schwarz");
    screen_line("Gr\x81\xE1" "e \x84\x94\x81 \x8E\x99\x9A 20\xF8" "C 5 cm\xFD \xDA\xC4\xC4\xBF");
    print_screen(std::string(85, '*'), true);
  } else {
    set_sketch_screen();
    clear_screen();
    draw_line(100, 100, 300, 100);
    draw_line(400, 50, 400, 250);
    draw_circle(500, 350, 40);
    locate_cursor(20, 2);
    print_screen("Gr\x81\xE1" "e aus dem Fenster", true);  // u-umlaut and sharp s
  }
  std::fputs("drawn\n", stderr);
  std::fflush(stderr);
  wait_for_key();
  stop_console_display();
  return 0;
}

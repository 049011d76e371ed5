// Showing the screen model: a freeglut window when a display is available,
// UTF-8 text on standard output otherwise.
#pragma once

#include <string>

// Opens the window if DISPLAY is set and it can be opened; else headless.
void start_console_display();
bool console_is_headless();

// Headless echo of printed text (code page 437 bytes) and row ends.
void echo_text(const std::string& cp437_text);
void echo_row_end();

// Asks the window to redraw from the model (no-op headless).
void request_redraw();

// Closes the window (no-op headless).
void stop_console_display();

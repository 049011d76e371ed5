// Showing the screen model: a freeglut window when a display is available,
// UTF-8 text on standard output otherwise.
#pragma once

// Opens the window if DISPLAY is set and it can be opened; else headless.
// KV_HEADLESS set to a non-empty value in the environment forces headless.
void start_console_display();
bool console_is_headless();
// Whether start_console_display has run: before it nothing is shown.
bool console_display_started();
// True from the moment a window thread may read the screen model (set
// before the window opens, never cleared): only then must the program's
// thread take the model's lock.
bool screen_shared_with_window();

// Headless echo of one printed character (a code page 437 byte) and of row
// ends; neither allocates, so that the screen's operations never do while
// they change the model.
void echo_character(unsigned char cp437_byte);
void echo_row_end();
// Headless: ends the output line if it holds text (the cursor jumped).
void echo_fresh_line();

// Asks the window to redraw from the model (no-op headless).
void request_redraw();

// Closes the window (no-op headless).
void stop_console_display();

// What happens when the user closes the window: the handler runs on the
// program's thread at its next console operation (or while it waits for a
// key) and must not return; without a handler the process ends with exit
// status 2. If the program does not come to a console operation within a
// few seconds, the process ends with exit status 2 anyway.
using window_closed_handler = void (*)();
void set_window_closed_handler(window_closed_handler handler);

// Program thread: runs the close handler if the window has been closed.
void end_if_window_closed();

// The console window, shown by the window module (console_window_module.h)
// on a thread of its own. Only that thread calls freeglut, GLEW and OpenGL;
// the program's thread only changes the screen model (under its lock) and
// waits for keys.
#pragma once

// Loads the window module from the program's own folder and opens the
// window titled "Untitled"; true once it shows. False when the module, the
// display or an OpenGL visual is not available: the program runs headless.
bool open_console_window();

// Closes the window and ends its thread (nothing when none is open).
void close_console_window();

// The freeglut window of the console, on a thread of its own. Only the
// window thread calls freeglut, GLEW and OpenGL; the program's thread only
// changes the screen model (under its lock) and waits for keys.
#pragma once

// Opens the window titled "Untitled"; true once it shows. False when no
// display or no OpenGL visual is available.
bool open_console_window();

// Closes the window and ends its thread.
void close_console_window();

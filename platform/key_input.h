// Keys for the program: from the window's key queue when a window is open,
// otherwise one byte of standard input (end of input counts as a key).
#pragma once

// Blocks until a key is there; returns the key's first byte (0 for keys
// that produce two bytes).
int next_key();

// Drops keys pressed earlier and not yet taken.
void discard_pending_keys();

// The key that end of input stands for: Enter.
constexpr int end_of_input_key = 13;

// Window side: keys come from the window's queue from now on.
void use_window_keys(bool on);
// Window side: a key pressed in the window (its first byte).
void post_key(int key);
// Window side: the window was closed; a waiting `next_key` wakes up and
// ends the program through the close handler of console_display.h.
void post_close_request();
bool close_requested();

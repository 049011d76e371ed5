// Keys for the program: from the window's key queue when a window is open,
// otherwise one byte of standard input (end of input counts as a key).
#pragma once

// Blocks until a key is there; returns the key's first byte (0 for keys
// that produce two bytes).
int next_key();

// Drops keys pressed earlier and not yet taken.
void discard_pending_keys();

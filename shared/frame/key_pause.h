// The two key pauses of the frame: after a sketch, and before the stop on an
// invalid input. The key is kept in the suite's one `key_text`
// (runtime_errors().key_text, also set by the error screen) and never read.
#pragma once

// Empty line, "    Weiter durch beliebige Taste ..." left open, one key,
// then a clear screen (cursor at row 1, column 1).
void pause_for_key();

// Clear screen, empty line, the input-error message with line end, one key;
// the message stays on the screen for the caller's early end.
void input_error_pause();

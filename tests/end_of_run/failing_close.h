// A test double of the close of a written file (regular_file_writing.h):
// the file is closed, and the close reports the error a network file
// system or a quota would report there.
#pragma once

// The next close of a written file fails with `error`.
void fail_next_close(int error);

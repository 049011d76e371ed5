// The lines of a listing block, composed as texts before they are written
// on result_channel: one print statement per line, so that a failing print
// skips the rest of its line and the block goes on with the next.
#pragma once

#include <string>
#include <vector>

using block_lines = std::vector<std::string>;

void append_lines(block_lines& lines, const block_lines& more);

// `count` lines holding one blank each (as against empty lines).
void add_one_blank_lines(block_lines& lines, int count);

// Every line ended with CR LF; with `last_line_open` the last one stays
// open for the next print to continue.
void write_block_lines(const block_lines& lines, bool last_line_open = false);

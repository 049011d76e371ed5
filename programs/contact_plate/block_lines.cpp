/*
 * Joins, spaces and writes the line vectors of which the listing blocks are made.
 */
#include "block_lines.h"

#include "text_files.h"

void append_lines(block_lines& lines, const block_lines& more) {
  // `more` must be a different vector: insert may not take iterators into the one it grows.
  lines.insert(lines.end(), more.begin(), more.end());
}

void add_one_blank_lines(block_lines& lines, int count) {
  lines.insert(lines.end(), static_cast<std::size_t>(count), " ");
}

void write_block_lines(const block_lines& lines, bool last_line_open) {
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (last_line_open && i + 1 == lines.size()) {
      write_text(result_channel, lines[i]);
    } else {
      write_line(result_channel, lines[i]);
    }
  }
}

/*
 * Fits texts to columns and fills the shared line buffer.
 */
#include "line_texts.h"

#include "text_files.h"

std::string pad_and_cut(const std::string& value, const std::string& blank_pad, int columns) {
  // A negative width cuts nothing.
  return (value + blank_pad).substr(0, static_cast<std::size_t>(columns));
}

void read_into_line_buffer(int file_number, frame_line_texts& lines) {
  line_input(file_number, lines.line_buffer);
}

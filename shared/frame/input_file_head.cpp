#include "input_file_head.h"

#include "text_files.h"

namespace {

constexpr int position_number_columns = 20;
constexpr int title_line_columns = 66;

}  // namespace

void read_input_file_head(int file_number, input_file_head& head, frame_line_texts& lines) {
  std::string dropped;
  line_input(file_number, dropped);  // line 1
  line_input(file_number, dropped);  // line 2: label of the position number
  read_into_line_buffer(file_number, lines);
  head.position_number = pad_and_cut(lines.line_buffer, lines.blank_pad, position_number_columns);
  line_input(file_number, dropped);  // line 4: label of the title
  read_into_line_buffer(file_number, lines);
  head.title_line = pad_and_cut(lines.line_buffer, lines.blank_pad, title_line_columns);
}

float read_labelled_value(int file_number) {
  std::string label;
  line_input(file_number, label);
  return input_number(file_number);
}

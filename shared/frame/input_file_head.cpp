#include "input_file_head.h"

#include "input_readers.h"

namespace {

constexpr int position_number_columns = 20;
constexpr int title_line_columns = 66;

}  // namespace

// Every head line is read whole, so a comma in the position or the title
// stays part of it.
void read_input_file_head(int file_number, input_faults& faults, input_file_head& head,
                          frame_line_texts& lines) {
  std::string dropped;
  read_required_line(file_number, faults, dropped);  // line 1
  read_required_line(file_number, faults, dropped);  // line 2: label of the position number
  read_required_line(file_number, faults, lines.line_buffer);
  head.position_number = pad_and_cut(lines.line_buffer, lines.blank_pad, position_number_columns);
  read_required_line(file_number, faults, dropped);  // line 4: label of the title
  read_required_line(file_number, faults, lines.line_buffer);
  head.title_line = pad_and_cut(lines.line_buffer, lines.blank_pad, title_line_columns);
}

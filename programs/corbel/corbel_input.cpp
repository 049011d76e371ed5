/*
 * Reads the input file from top to bottom into program.typed, which keeps each number with its
 * line, and into program.input, which holds the bare values for the design.
 */
#include "corbel_input.h"

#include <utility>

#include "input_file_head.h"
#include "input_readers.h"
#include "text_files.h"

void read_corbel_input(corbel_program& program) {
  corbel_input& in = program.input;
  open_file(corbel_input_name, file_mode::reading, data_file_number);
  read_input_file_head(data_file_number, program.faults, program.head, program.lines);
  read_labelled_text(data_file_number, program.faults, in.corbel_position);
  read_labelled_text(data_file_number, program.faults, in.load_position);
  typed_corbel_input& typed = program.typed;
  // The order of the pairs is the order of the lines in the file. The pairs hold pointers, so the
  // loop writes straight into program.
  for (auto [read, value] : {std::pair{&typed.dynamic_answer, &in.dynamic_code},
                             {&typed.load_f, &in.load_f},
                             {&typed.kb, &in.corbel_width_kb},
                             {&typed.a, &in.load_distance_a},
                             {&typed.h1, &in.corbel_height_h1},
                             {&typed.h2, &in.haunch_height_h2},
                             {&typed.sb, &in.column_width_sb}}) {
    *read = read_labelled_number(data_file_number, program.faults);
    *value = read->value;
  }
  // Must run after the last expected value and before the file is closed.
  gather_lines_not_read(data_file_number, program.faults);
  close_file(data_file_number);
}

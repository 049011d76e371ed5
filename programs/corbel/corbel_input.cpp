#include "corbel_input.h"

#include "input_file_head.h"
#include "input_readers.h"
#include "text_files.h"

void read_corbel_input(corbel_program& program) {
  corbel_input& in = program.input;
  open_file(corbel_input_name, file_mode::reading, data_file_number);
  read_input_file_head(data_file_number, program.faults, program.head, program.lines);
  read_labelled_text(data_file_number, program.faults, in.corbel_position);
  read_labelled_text(data_file_number, program.faults, in.load_position);
  program.dynamic_answer = read_labelled_number(data_file_number, program.faults);
  in.dynamic_code = program.dynamic_answer.value;
  in.load_f = read_labelled_value(data_file_number, program.faults);
  in.corbel_width_kb = read_labelled_value(data_file_number, program.faults);
  in.load_distance_a = read_labelled_value(data_file_number, program.faults);
  in.corbel_height_h1 = read_labelled_value(data_file_number, program.faults);
  in.haunch_height_h2 = read_labelled_value(data_file_number, program.faults);
  in.column_width_sb = read_labelled_value(data_file_number, program.faults);
  close_file(data_file_number);
}

#include "slab_input.h"

#include "input_file_head.h"
#include "input_readers.h"
#include "section_geometry.h"
#include "slab_arithmetic.h"
#include "text_files.h"

namespace {

constexpr int input_file_number = 2;

}  // namespace

float slab_effective_depth(float thickness) {
  return stored(static_cast<long double>(thickness) - edge_distance_for_depth(thickness));
}

void read_slab_input(ground_slab_program& program) {
  ground_slab_values& slab = program.slab;
  open_file(slab_input_name, file_mode::reading, input_file_number);
  read_input_file_head(input_file_number, program.faults, program.head, program.lines);
  slab.slab_thickness = read_labelled_value(input_file_number, program.faults);
  slab.subgrade_modulus = stored(
      static_cast<long double>(read_labelled_value(input_file_number, program.faults)) / 1000000);
  slab.allowable_pressure = read_labelled_value(input_file_number, program.faults);
  slab.wall_load = read_labelled_value(input_file_number, program.faults);
  slab.wall_type = read_labelled_value(input_file_number, program.faults);
  slab.overhang = stored(
      static_cast<long double>(read_labelled_value(input_file_number, program.faults)) / 100);
  program.auto_thickness_line = read_labelled_text_line(input_file_number, program.faults);
  slab.auto_thickness_answer = program.auto_thickness_line.text;
  close_file(input_file_number);
}

/*
 * Reads the slab's input from top to bottom on one file number and keeps each value twice: as
 * typed, together with its line, and in the unit the design calculates with. Faults gather in
 * program.faults while the reading goes on.
 */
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
  typed_slab_input& typed = program.typed;
  input_faults& faults = program.faults;
  open_file(slab_input_name, file_mode::reading, input_file_number);
  read_input_file_head(input_file_number, faults, program.head, program.lines);
  // The list order is the order of the values in the file; swapping two entries would put a number
  // into the wrong field without any fault.
  for (labelled_number* read :
       {&typed.thickness, &typed.subgrade_modulus, &typed.allowable_pressure, &typed.wall_load,
        &typed.wall_type, &typed.overhang}) {
    *read = read_labelled_number(input_file_number, faults);
  }
  slab.slab_thickness = typed.thickness.value;
  // 30000 kN/m3 becomes 0.03 kN/cm3, since 1 m3 is 1000000 cm3.
  slab.subgrade_modulus = stored(static_cast<long double>(typed.subgrade_modulus.value) / 1000000);
  slab.allowable_pressure = typed.allowable_pressure.value;
  slab.wall_load = typed.wall_load.value;
  slab.wall_type = typed.wall_type.value;
  slab.overhang = stored(static_cast<long double>(typed.overhang.value) / 100);
  typed.auto_thickness = read_labelled_text_line(input_file_number, faults);
  slab.auto_thickness_answer = typed.auto_thickness.text;
  gather_lines_not_read(input_file_number, faults);
  close_file(input_file_number);
}

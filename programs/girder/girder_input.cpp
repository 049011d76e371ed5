/*
 * Reads the input file once and keeps each number twice: as typed, with line and label for later
 * messages, and as a working value that later steps may change.
 */
#include "girder_input.h"

#include "input_faults.h"
#include "input_file_head.h"
#include "input_readers.h"
#include "text_files.h"

namespace {

constexpr int input_file_number = 2;

}  // namespace

void read_girder_input(girder_program& program) {
  section_design_data& section = program.section;
  girder_values& girder = program.girder;
  girder_typed_input& typed = program.typed;
  input_faults& faults = program.faults;
  open_file(girder_input_name, file_mode::reading, input_file_number);
  read_input_file_head(input_file_number, faults, program.head, program.lines);
  // The order of this list is the order of the values in the file; swapping two entries would
  // silently swap two dimensions.
  for (labelled_number* value : {&typed.Bo, &typed.Ho, &typed.HVo, &typed.B, &typed.Bu, &typed.Hu,
                                 &typed.HVu, &typed.H, &typed.L, &typed.Mk, &typed.Vk}) {
    *value = read_labelled_number(input_file_number, faults);
  }
  gather_lines_not_read(input_file_number, faults);
  close_file(input_file_number);
  // Faulty lines arrive here as 0 and are copied too, so the caller must test program.faults
  // before it calculates.
  section.sec_bo = typed.Bo.value;
  section.sec_do_flange = typed.Ho.value;
  section.sec_do_haunch = typed.HVo.value;
  section.sec_bu = typed.B.value;           // the web
  section.sec_b_override = typed.Bu.value;  // the bottom flange
  girder.Hu = typed.Hu.value;
  girder.HVu = typed.HVu.value;
  section.sec_d = typed.H.value;
  girder.L = typed.L.value;
  girder.Mk = typed.Mk.value;
  girder.Vk = typed.Vk.value;
}

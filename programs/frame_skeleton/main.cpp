// The frame skeleton: runs the start-up and report frame of the suite from
// the first step to the last, with "kv_skel.inp" as its input file.
#include "input_faults.h"
#include "input_readers.h"
#include "program_run.h"
#include "report_frame.h"
#include "result_file_writability.h"
#include "runtime_error.h"
#include "skeleton_listing.h"
#include "skeleton_refusal.h"
#include "text_files.h"

int main(int argc, char** argv) {
  start_program(argc, argv);
  install_error_handler();

  report_texts texts;
  prepare_report_texts(texts);
  frame_line_texts lines;
  material_selection materials;
  input_faults faults;  // of "material.dat" and the input file, refused together
  // The skeleton lists every grade, so every key must have its row.
  read_material_file(materials, lines, faults, {.structural_steel = true, .timber = true});
  project_header header;
  read_project_file(header, lines, faults);

  input_file_head head;
  refuse_unless_input_file_readable(skeleton_refusal(), faults);
  open_file(skeleton_input_name, file_mode::reading, data_file_number);
  read_input_file_head(data_file_number, faults, head, lines);
  gather_lines_not_read(data_file_number, faults);
  close_file(data_file_number);
  refuse_input_if_faulty(skeleton_refusal(), faults);
  refuse_unless_results_writable(skeleton_refusal());
  working_material_set working;
  take_active_material_values(materials, working);

  open_result_files(texts, header, head, sketch_image::none);
  write_material_lines(materials, working);
  close_result_file(texts, header);
  close_program();
}

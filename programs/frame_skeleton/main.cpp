// The frame skeleton: runs the start-up and report frame of the suite from
// the first step to the last, with "kv_skel.inp" as its input file.
#include "input_lines.h"
#include "program_run.h"
#include "report_frame.h"
#include "runtime_error.h"
#include "skeleton_listing.h"
#include "text_files.h"

int main(int argc, char** argv) {
  start_program(argc, argv);
  install_error_handler();
  set_input_refusal(
      {"kv_skel.inp", "Es wird keine Liste geschrieben.", {"ergebnis.001", "ergebnis.003"}});

  report_texts texts;
  prepare_report_texts(texts);
  frame_line_texts lines;
  material_selection materials;
  read_material_file(materials, lines);
  project_header header;
  read_project_file(header, lines);

  input_file_head head;
  open_file("kv_skel.inp", file_mode::reading, data_file_number);
  read_input_file_head(data_file_number, head, lines);
  close_file(data_file_number);
  working_material_set working;
  take_active_material_values(materials, working);

  open_result_files(texts, header, head);
  write_material_lines(materials, working);
  close_result_file(texts, header);
  close_program();
}

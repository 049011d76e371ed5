// Trapezoidal roof: pre-design of the trapezoidal steel sheets of a roof
// spanning across parallel roof beams, with the support line loads of the
// roof beams and the gable beams. Batch run: reads "kv_trape.inp", writes
// "ergebnis.001", "ergebnis.003" and the system picture "kv-trape.jpg".
#include "input_faults.h"
#include "input_file_head.h"
#include "line_texts.h"
#include "material_selection.h"
#include "program_run.h"
#include "project_file.h"
#include "report_texts.h"
#include "result_file_writability.h"
#include "result_files.h"
#include "roof_input.h"
#include "roof_listing.h"
#include "roof_loads.h"
#include "roof_material_file.h"
#include "roof_picture.h"
#include "roof_refusal.h"
#include "roof_values.h"
#include "runtime_error.h"
#include "select_sheet_profile.h"

namespace {

[[noreturn]] void trapezoid_roof_main(int argc, char** argv) {
  // Values of the run; all loads are computed before a result file is
  // written.
  report_texts texts;
  material_selection materials;  // read as in every program; the roof uses no value of it
  project_header project;
  frame_line_texts lines;
  input_file_head head;
  roof_values roof;
  input_faults faults;  // of "material.dat" and "kv_trape.inp", refused together

  start_program(argc, argv);  // own folder, console, cleared text screen
  install_error_handler();
  prepare_report_texts(texts);
  // The roof uses no material value: "material.dat" is read as the frame
  // always read it, error screens and default rows and all; only a file
  // that cannot be read is refused, with the input file's faults.
  read_roof_material_file(materials, lines, faults);
  read_project_file(project, lines, faults);
  read_and_check_roof_input(head, lines, roof, faults);
  refuse_unless_results_writable(roof_refusal());
  normalise_roof_input(roof);
  compute_governing_load(roof);
  select_sheet_profile(roof);
  compute_line_loads(roof);
  open_result_files(texts, project, head, sketch_image::none);
  copy_system_picture(roof);
  write_roof_listing(roof);
  close_result_file(texts, project);
  close_program();
}

}  // namespace

int main(int argc, char** argv) { trapezoid_roof_main(argc, argv); }

// The contact-plate program: welded steel contact plates with anchor studs
// in precast concrete, designed from "kv_konta.inp" or, in input mode 1,
// from the load hand-over files of the canopy program. It reads no key of
// its own: only error screens wait for one.
#include "contact_plate_program.h"
#include "material_file.h"
#include "material_values.h"
#include "pass_driver.h"
#include "plate_input.h"
#include "program_run.h"
#include "project_file.h"
#include "report_texts.h"
#include "result_files.h"
#include "runtime_error.h"

namespace {

[[noreturn]] void contact_plate_main(int argc, char** argv) {
  static contact_plate_program p;
  // 1. Own folder, console, cleared text screen; then the error screens.
  start_program(argc, argv);
  install_error_handler();
  // 2. Report texts, material file, project file (and blank_pad).
  prepare_report_texts(p.texts);
  read_material_file(p.materials, p.lines, p.faults,
                     {.structural_steel = true});  // plate and studs
  read_project_file(p.project, p.lines, p.faults);
  // 3. "kv_konta.inp" (a missing or unreadable file is refused before any
  //    read), refused with the faults of "material.dat" when a line is faulty.
  read_and_check_input_file(p);
  // 4. Concrete and steel values of the run.
  set_material_values(p);
  // 5. One design, or one pass per load hand-over file.
  run_design_passes(p);
  // The footer, and the window closes without a prompt.
  close_result_file(p.texts, p.project);
  close_program();
}

}  // namespace

int main(int argc, char** argv) { contact_plate_main(argc, argv); }

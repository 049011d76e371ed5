// The canopy program: a steel canopy on the face of a precast building,
// cantilever beams free or hung from tension rods, with or without purlins,
// under trapezoidal sheets. Batch run from "kv_vorda.inp"; it prints
// nothing itself and reads no key: only error screens reach the screen.
#include "canopy_input.h"
#include "canopy_program.h"
#include "canopy_system.h"
#include "material_file.h"
#include "program_run.h"
#include "project_file.h"
#include "report_texts.h"
#include "runtime_error.h"
#include "size_factors.h"
#include "unit_prices.h"

namespace {

// The steps of one run, in their order; none returns to an earlier one.
[[noreturn]] void canopy_main(int argc, char** argv) {
  static canopy_program p;
  start_program(argc, argv);                     // 1: own folder, console, cleared text screen
  install_error_handler();                       // 2
  prepare_report_texts(p.texts);                 // 3
  read_material_file(p.materials, p.lines);      // 4: steel_key among the keys
  read_project_file(p.project, p.lines);         // 5: also blank_pad for step 7
  load_unit_prices(p.materials, p.prices);       // 6
  read_canopy_input(p.head, p.lines, p.canopy);  // 7
  check_canopy_input(p.canopy);                  // 8: plausible inputs, system type,
  derive_size_factors(p.canopy);                 //    snow drift, size factors
  // 9: trapezoidal sheet and roof loads (to come).
  // 10: line loads and member forces, one profile search per member (to come).
  // 11: tension rods and flat bars, suspended types only (to come).
  // 12: load hand-over files (to come).
  // 13: label 2000, then the listing (to come).
  // 14: close_result_file (to come).
  close_program();  // 15
}

}  // namespace

int main(int argc, char** argv) { canopy_main(argc, argv); }

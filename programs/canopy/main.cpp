// The canopy program: a steel canopy on the face of a precast building,
// cantilever beams free or hung from tension rods, with or without purlins,
// under trapezoidal sheets. Batch run from "kv_vorda.inp"; it prints
// nothing itself and reads no key: only error screens reach the screen.
#include "canopy_cost_estimate.h"
#include "canopy_input.h"
#include "canopy_program.h"
#include "canopy_refusal.h"
#include "canopy_system.h"
#include "input_faults.h"
#include "input_refusal.h"
#include "load_handover_files.h"
#include "material_file.h"
#include "member_forces.h"
#include "profile_search.h"
#include "program_run.h"
#include "project_file.h"
#include "report_input_system_sheet.h"
#include "report_member_results.h"
#include "report_texts.h"
#include "result_file_writability.h"
#include "result_files.h"
#include "rod_and_flat_bars.h"
#include "runtime_error.h"
#include "size_factors.h"
#include "trapezoidal_sheet.h"
#include "unit_prices.h"

namespace {

// The steps of one run, in their order; none returns to an earlier one.
[[noreturn]] void canopy_main(int argc, char** argv) {
  static canopy_program p;
  // 1. Own folder, console, cleared text screen.
  start_program(argc, argv);
  // 2. Every run-time error from here on shows the German error screen.
  install_error_handler();
  // 3. to 6. Report texts, material file (the structural steel key),
  // project file (and blank_pad for the input head), unit prices.
  prepare_report_texts(p.texts);
  read_material_file(p.materials, p.lines, p.faults, {.structural_steel = true});
  read_project_file(p.project, p.lines, p.faults);
  load_unit_prices(p.materials, p.prices, p.faults);
  // 7. "kv_vorda.inp" (a missing or unreadable file is refused before any
  // read), then the six section tables every profile search reads; the
  // faults of all of them, and of "material.dat", are refused together.
  refuse_unless_input_file_readable(canopy_refusal(), p.faults);
  const canopy_typed_input typed = read_canopy_input(p.head, p.lines, p.canopy, p.faults);
  gather_profile_search_table_faults(p.faults);
  refuse_input_if_faulty(canopy_refusal(), p.faults);
  // 8. Values the canopy does not design as typed are refused, all in one
  // refusal, each on its line; then plausible inputs, system type, rod
  // angle, snow drift, size factors.
  refuse_input_if_faulty(canopy_refusal(), refused_canopy_input(typed));
  check_canopy_input(p.canopy);
  refuse_unless_results_writable(canopy_refusal());
  derive_size_factors(p.canopy);
  // 9. Trapezoidal sheet and roof loads.
  trapezoidal_sheet_pre_design(p.canopy, p.design);
  // 10. Line loads and member forces, one profile search per member.
  compute_member_forces(p.canopy, p.design, p.search, [&](profile_search_values& search) {
    profile_search(p.canopy, p.materials.steel_key, search);
  });
  // 11. Tension rods and flat bars, suspended types only.
  select_rod_and_flat_bars(p.canopy, p.design);
  // 12. Load hand-over files for the contact-plate program.
  write_load_handover_files(p.canopy, p.design, p.head.position_number);
  // 13. Every error screen from here on shows 2000. Then the listing:
  // input, system (with its picture) and sheet; member results and
  // support loads; the steel cost estimate.
  set_label(2000);
  report_input_system_sheet(p);
  report_member_results(p);
  canopy_cost_estimate(p.canopy, p.materials, p.prices, p.listing);
  // 14. Listing footer, and the listing file is closed.
  close_result_file(p.texts, p.project);
  // 15. Normal end: the window closes without a prompt.
  close_program();
}

}  // namespace

int main(int argc, char** argv) { canopy_main(argc, argv); }

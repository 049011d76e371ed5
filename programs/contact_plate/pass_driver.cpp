#include "pass_driver.h"

#include <cstddef>

#include "anchorage_weld_listing.h"
#include "contact_plate_refusal.h"
#include "fillet_weld.h"
#include "handover_file_check.h"
#include "load_stud_listing.h"
#include "pass_listing.h"
#include "pass_loads.h"
#include "plate_sketch.h"
#include "plate_thickness.h"
#include "plate_weight.h"
#include "result_file_writability.h"
#include "stud_design_cycle.h"
#include "wll_file.h"

namespace {

// Passes 1 and 2: lower plate KP2 under the MAX and the MIN loads; pass 3:
// upper plate KP1 of a suspended canopy under the MAX loads.
constexpr float suspended_canopy_pass = 3;

}  // namespace

void run_pass_body(contact_plate_program& program) {
  // 1. The design of the plate: the stud group (forces, enlargement,
  //    layout, anchorage, proofs), then its thickness, weld and weight.
  design_stud_group(program.plate);
  choose_plate_thickness(program.plate);
  size_fillet_weld(program.plate);
  compute_plate_weight(program.plate);
  // 2. The cover and listing files once the first design is done; the
  //    lines between the blocks after it.
  open_pass_listing(program);
  // 3. The block of the pass: loads and studs (with the CAD hand-over file
  //    after the pass head), anchorage, proofs, plate and weld, the sketch.
  write_load_and_stud_listing(program);
  write_anchorage_and_weld_listing(program.plate);
  write_plate_sketch(program.plate);
  // 4. The end of the block.
  end_pass_block();
}

void pass_driver(contact_plate_program& program) {
  contact_plate_values& plate = program.plate;
  for (std::size_t pass = 0; pass < program.handover.size(); ++pass) {
    const auto pass_number = static_cast<float>(pass + 1);
    if (pass_number == suspended_canopy_pass &&
        !(plate.canopy_system_type >= first_suspended_system_type)) {
      return;
    }
    plate.pass_number = pass_number;
    take_handover_values(program.handover[pass], plate);
    run_pass_body(program);
  }
}

void run_design_passes(contact_plate_program& program) {
  // Once the input (and the hand-over files it names) are checked, the
  // results must be writable before the first pass designs.
  if (is_handover_run(program.plate)) {
    read_and_check_handover_files(program);
    refuse_unless_results_writable(contact_plate_refusal());
    pass_driver(program);
  } else {
    refuse_unless_results_writable(contact_plate_refusal());
    run_pass_body(program);  // its stud counts were checked with the input file
  }
}

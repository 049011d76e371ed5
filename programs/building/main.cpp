// The building program: the pre-design of a multi-storey building with
// point-supported flat slabs, from "KV_Decke.inp" to its listing and the
// section plot "ergebnis.bmp".
#include "building_input.h"
#include "building_input_refusal.h"
#include "building_program.h"
#include "building_start_up.h"
#include "footings/footing_design.h"
#include "input_listing.h"
#include "members/stabilisation_and_columns.h"
#include "members/vertical_loads.h"
#include "program_run.h"
#include "result_file_writability.h"
#include "result_files.h"
#include "results_summary.h"
#include "runtime_error.h"
#include "section_plot.h"
#include "slabs/floor_slab_design.h"
#include "start_geometry.h"

namespace {

void building_main(building_program& p) {
  start_up_frame(p);                                   // steps 1 and 2
  set_start_values(p);                                 // step 3
  read_building_input(p);                              // step 4
  refuse_unless_results_writable(building_refusal());  // the results can be written
  derive_start_geometry(p);                            // step 5
  write_input_listing(p);                              // step 6
  design_floor_slab(p, building_floor::eg);            // step 7
  design_floor_slab(p, building_floor::og);            // step 8
  design_floor_slab(p, building_floor::dg);            // step 9
  gather_storey_loads(p);                              // step 10: vertical loads of the members,
  choose_load_direction(p.building);                   // the governing direction,
  write_statical_system(p.building);                   // the statical system
  write_vertical_load_tables(p.building);              // and the vertical-load tables;
  stabilisation_and_columns(p);                        // then horizontal loads and members
  footing_design(p);                                   // step 11
  install_error_handler();                             // step 12: the footings install their own
  write_results_summary(p);                            // step 13
  section_plot(p.building);                            // step 14
  close_result_file(p.texts, p.project);               // step 15
}

}  // namespace

int main(int argc, char** argv) {
  start_program(argc, argv);
  static building_program program;
  building_main(program);
  close_program();  // step 16
}

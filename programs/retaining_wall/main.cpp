// The retaining-wall program: a cantilever retaining wall on a strip of 1 m,
// from "kv_wst.inp" to its listing. The statics run to their end before any
// result file is written.
#include "program_run.h"
#include "reinforcement_report.h"
#include "result_file_writability.h"
#include "result_files.h"
#include "retaining_wall_program.h"
#include "runtime_error.h"
#include "stability_report.h"
#include "wall_input.h"
#include "wall_picture.h"
#include "wall_price.h"
#include "wall_refusal.h"
#include "wall_sketch.h"
#include "wall_start_up.h"
#include "wall_statics.h"

namespace {

void retaining_wall_main(retaining_wall_program& p) {
  // Step 1, the cleared text screen, is done by start_program; step 4, the
  // tables, start as zeros and empty texts with the program state.
  install_error_handler();                         // step 2
  start_up_wall_frame(p);                          // step 3
  read_and_check_wall_input(p);                    // step 5 with its refusals
  refuse_unless_results_writable(wall_refusal());  // the results can be written
  take_wall_material(p.materials, p.wall);         // step 6
  set_rebar_edge_distance(p.wall);                 // step 7
  fill_wall_tables(p.wall);                        // step 8
  correct_wall_input(p.wall);                      // step 9
  wall_statics(p.wall, p.failures);                // step 10
  copy_wall_picture(p.wall.toe_length_l1);         // step 11
  write_stability_report(p);                       // step 12
  write_reinforcement_report(p);                   // step 13
  wall_price_estimate(p);                          // step 14
  wall_section_sketch(p.wall);                     // step 15
  close_result_file(p.texts, p.project);           // step 16
}

}  // namespace

int main(int argc, char** argv) {
  start_program(argc, argv);
  static retaining_wall_program program;
  retaining_wall_main(program);
  close_program();  // step 17
}

// The girder program: lateral-torsional stability of one precast concrete
// girder, from "kv_kipps.inp" to its listing. The girder numbers no steps,
// so every error screen shows step 0.
#include "buckling_checks.h"
#include "buckling_listing.h"
#include "cross_section_sketch.h"
#include "deflection.h"
#include "girder_program.h"
#include "girder_refusal.h"
#include "girder_steps.h"
#include "key_pause.h"
#include "lifting_state.h"
#include "lifting_state_listing.h"
#include "listing_head.h"
#include "load_balance.h"
#include "program_run.h"
#include "result_file_writability.h"
#include "result_files.h"
#include "section_picture.h"
#include "section_values.h"
#include "stability_verdict.h"
#include "text_files.h"
#include "top_flange_reinforcement.h"

namespace {

// The steps hand on their results through p, so their order matters: step 9 sets the shape,
// length-width ratio and wall-plate code that the verdict of step 13 reads.
void girder_main(girder_program& p) {
  start_up_frame(p);                                               // 1
  read_and_check_girder_input(p);                                  // 2
  refuse_unless_results_writable(girder_refusal());                // the results can be written
  select_girder_material(p);                                       // 3
  // The section step is passed in because the loop has to repeat it: the self weight Eg it stores
  // can raise Vk and send the run back to rule 1.
  balance_girder_loads(p, section_values_polygon);                 // 4 to 6
  compute_bending_and_deflection(p);                               // 7
  compute_buckling_checks(p);                                      // 8
  choose_section_picture(p);                                       // 9
  write_listing_head(p);                                           // 10
  write_deflection_listing(p);                                     // 11
  write_buckling_listing(p);                                       // 12
  // The verdict decides when, and whether, the top flange is designed, hence the callback. When it
  // runs, it leaves its own m_design and n_design in p.section, while widths and depth are put
  // back.
  buckling_verdict_cascade(p, top_flange_reinforcement_proposal);  // 13
  write_line(result_channel, " ");                                 // 14
  lifting_state_check(p);
  utilisation_summary(p);  // 15
  lifting_state_listing(p);
  cross_section_sketch(p, pause_for_key);  // 16
  close_result_file(p.texts, p.project);   // 17
}

}  // namespace

int main(int argc, char** argv) {
  start_program(argc, argv);
  // Static storage keeps the object off the stack.
  static girder_program program;
  girder_main(program);
  close_program();
}

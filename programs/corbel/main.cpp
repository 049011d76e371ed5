// The corbel program: a reinforced-concrete corbel on a column or a wall
// under one vertical load, from "kv_Konso.inp" to its listing.
#include "corbel_cad_file.h"
#include "corbel_design_block.h"
#include "corbel_frame.h"
#include "corbel_program.h"
#include "corbel_refusal.h"
#include "corbel_report_head.h"
#include "corbel_statics.h"
#include "program_run.h"
#include "reinforcement_proposal.h"
#include "result_file_writability.h"
#include "result_files.h"
#include "shear_beam_block.h"
#include "text_files.h"
#include "tie_loop_search.h"

namespace {

// Steps 10 to 16: the listing, opened in its head and closed after the
// proposals; the CAD file after it, so that the listing is complete
// whatever happens to the CAD file.
void corbel_report_sequence(corbel_program& p) {
  write_corbel_report_head(p);                                            // 10
  write_corbel_design_block(p);                                           // 11
  write_shear_beam(p.shear, p.section, p.input, p.statics, p.materials);  // 12
  write_line(result_channel, " ");                                        // 13
  corbel_reinforcement_proposal(p);                                       // 14
  close_result_file(p.texts, p.project);                                  // 15
  cad_export_file(p);                                                     // 16
}

void corbel_main(corbel_program& p) {
  start_up_frame(p);                                 // 2 to 5
  read_and_check_corbel_input(p);                    // 6
  refuse_unless_results_writable(corbel_refusal());  // the results can be written
  select_corbel_material(p.materials, p.material);   // 7
  corbel_statics(p);                                 // 8
  tie_loop_search(p);                                // 9
  corbel_report_sequence(p);                         // 10 to 16
}

}  // namespace

int main(int argc, char** argv) {
  start_program(argc, argv);  // 1
  static corbel_program program;
  corbel_main(program);
  close_program();  // 17
}

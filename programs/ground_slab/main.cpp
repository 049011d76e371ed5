// The ground slab program: a 1 m strip of an elastically bedded ground slab
// under a wall, from "kv_bopla.inp" to its listing.
#include "elastic_length.h"
#include "ground_slab_program.h"
#include "program_run.h"
#include "result_file_writability.h"
#include "runtime_error.h"
#include "slab_design_steps.h"
#include "slab_refusal.h"
#include "system_picture.h"
#include "thickness_iteration.h"
#include "wall_cases.h"
#include "wall_punching.h"

namespace {

void ground_slab_main(ground_slab_program& p) {
  set_label(1);
  start_up_frame(p);
  set_label(2);
  read_and_check_slab_input(p);
  refuse_unless_results_writable(slab_refusal());
  set_label(3);
  take_thickness_settings(p.slab);
  for (;;) {  // one design pass; a check that raises the slab starts the next
    set_label(4);
    take_material_step(p);
    set_label(5);
    compute_elastic_length(p.slab, p.working.e_modulus);
    set_label(6);
    clamp_overhang(p.slab);
    set_label(7);
    compute_wall_case(p.slab, p.section.q_design);
    set_label(8);
    design_strip_bending(p);
    set_label(9);
    design_strip_shear(p);
    set_label(10);
    if (thickness_iteration(p.slab, p.section) == pass_end::new_pass) continue;
    set_label(11);
    if (wall_punching_check(p.slab, p.working, p.punching) == pass_end::new_pass) continue;
    break;
  }
  set_label(12);
  copy_system_picture(p.slab.wall_type);
  set_label(13);
  write_slab_listing(p);
}

}  // namespace

int main(int argc, char** argv) {
  start_program(argc, argv);
  static ground_slab_program program;
  ground_slab_main(program);
  close_program();
}

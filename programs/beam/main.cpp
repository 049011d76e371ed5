// The continuous-beam program: a reinforced-concrete beam of one to ten
// spans from "kv_dlt.inp", designed three times (depths as entered, -10 %,
// +10 %), then priced, compared with steel and timber, sketched, and its
// listing assembled.
#include <memory>

#include "alternatives.h"
#include "beam_passes.h"
#include "beam_program.h"
#include "beam_refusal.h"
#include "final_listing.h"
#include "price_comparison.h"
#include "program_run.h"
#include "runtime_error.h"
#include "system_sketch.h"

namespace {

void beam_main(std::unique_ptr<beam_program>& pass) {
  // Every pass starts from the reset state; the final sequence works on the
  // state that pass 333 leaves.
  leave_work_value_faults_to_the_stop();
  bool restarted = false;
  for (;;) {
    pass = std::make_unique<beam_program>();
    if (run_beam_pass(*pass, restarted) == pass_end::final_sequence) break;
    restarted = true;
  }
  set_label(11);
  stop_if_work_values_lost();
  concrete_cost_comparison_or_refuse(*pass);
  set_label(12);
  stop_if_work_values_lost();
  alternative_materials_estimate(*pass);
  set_label(13);
  beam_system_sketch(*pass);
  set_label(14);
  assemble_final_listing();
}

}  // namespace

int main(int argc, char** argv) {
  start_program(argc, argv);
  static std::unique_ptr<beam_program> pass;
  beam_main(pass);
}

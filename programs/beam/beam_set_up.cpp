/*
 * Clears the model and result, then puts the beam's own starting values in place; only the members
 * assigned here are touched, so the rest of beam_values keeps what the state already held.
 */
#include "beam_set_up.h"

#include "beam_arithmetic.h"
#include "beam_model_preparation.h"

void set_up_beam_pass(beam_program& program) {
  reset_beam_model(program.model, program.result);
  beam_values& beam = program.beam;
  beam.ms_reduction = stored(ms_reduction_start);
  beam.beam_has_point_loads = 0;
  for (std::size_t code = 0; code < support_type_name_texts.size(); ++code) {
    beam.support_type_names[code] = support_type_name_texts[code];
  }
  beam.template_wide = "######.##";
  beam.template_short = "###.###";
  beam.as_support.fill(0);
  beam.as_span.fill(0);
  beam.as_shear_support.fill(0);
  beam.stirrup_text.fill("");
}

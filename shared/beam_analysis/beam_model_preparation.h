// Set-up of a beam before its analysis.
#pragma once

#include "beam_model.h"
#include "beam_result.h"

// Clears every array of the model (inputs and derived values) and the whole
// result with its working values. The single values of the model (span
// count, support codes, transverse system, the derived transverse loads and
// the three totals) stay as they are: each caller sets them itself.
void reset_beam_model(beam_model& model, beam_result& result);

// Derives the line loads and section values of spans 1 to beam_spans (at
// most 10) from the inputs. Adds to beam_length_total, beam_concrete_m3 and
// beam_formwork_m2 without clearing them: the caller starts them at 0.
void prepare_beam_model(beam_model& model);

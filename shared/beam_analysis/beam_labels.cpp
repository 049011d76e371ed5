/*
 * Turns the support codes of the two beam ends into German table labels, matching integer
 * positions against the float counts of model and result.
 */
#include "beam_labels.h"

namespace {

const char* const cantilever_left_text = "Kragarm links";
const char* const cantilever_right_text = "Kragarm rechts";
const char* const free_end_text = "freies Ende";
const char* const fixed_end_text = "Einspannung";

}  // namespace

std::string print_span_label(const beam_model& model, int span) {
  // A single span with both ends free is first and last at once; it returns here with the left
  // label.
  if (span == 1 && model.beam_support_start == support_free_end) return cantilever_left_text;
  if (static_cast<float>(span) == model.beam_spans && model.beam_support_end == support_free_end) {
    return cantilever_right_text;
  }
  return "";
}

std::string print_support_label(const beam_model& model, const beam_result& result, int support) {
  const bool first = support == 1;
  // beam_supports stays 0 after an invalid span count, so no support from 1 up is last then.
  const bool last = static_cast<float>(support) == result.beam_supports;
  if ((first && model.beam_support_start == support_free_end) ||
      (last && model.beam_support_end == support_free_end)) {
    return free_end_text;
  }
  if ((first && model.beam_support_start == support_fixed) ||
      (last && model.beam_support_end == support_fixed)) {
    return fixed_end_text;
  }
  return "";
}

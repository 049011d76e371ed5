#include "canopy_refusal.h"

#include "canopy_input.h"
#include "input_lines.h"
#include "input_refusal.h"
#include "system_picture.h"
#include "wll_file.h"

namespace {

constexpr char canopy_not_computed[] = "Das Vordach wird nicht berechnet.";

}  // namespace

std::vector<std::string> canopy_result_files() {
  return {"ergebnis.001",    "ergebnis.003",    system_picture_name,
          kp2_max_file_name, kp2_min_file_name, kp1_max_file_name};
}

void refuse_canopy_input(const std::vector<std::string>& message_lines) {
  refuse_input(canopy_input_name, message_lines, canopy_not_computed, canopy_result_files());
}

void register_canopy_refusal() {
  set_input_refusal({canopy_input_name, canopy_not_computed, canopy_result_files()});
}

void refuse_missing_canopy_input() {
  refuse_missing_input_file(canopy_input_name, canopy_not_computed, canopy_result_files());
}

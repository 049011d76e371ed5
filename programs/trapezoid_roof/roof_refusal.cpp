#include "roof_refusal.h"

#include "input_lines.h"
#include "input_refusal.h"
#include "roof_input.h"
#include "roof_picture.h"

namespace {

constexpr char roof_not_computed[] = "Das Trapezblechdach wird nicht berechnet.";

}  // namespace

std::vector<std::string> roof_result_files() {
  return {"ergebnis.001", "ergebnis.003", roof_picture_name};
}

void refuse_roof_input(const std::vector<std::string>& message_lines) {
  refuse_input(roof_input_file_name, message_lines, roof_not_computed, roof_result_files());
}

void register_roof_refusal() {
  set_input_refusal({roof_input_file_name, roof_not_computed, roof_result_files()});
}

void refuse_missing_roof_input() {
  refuse_missing_input_file(roof_input_file_name, roof_not_computed, roof_result_files());
}

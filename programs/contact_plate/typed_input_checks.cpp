#include "typed_input_checks.h"

#include <cmath>

#include "contact_plate_refusal.h"
#include "input_refusal.h"
#include "plate_input.h"
#include "stud_count_refusal.h"
#include "stud_forces.h"
#include "stud_layout.h"
#include "typed_value_checks.h"

namespace {

constexpr float file_input_mode = 0;
constexpr float automatic_yes = 1;
constexpr float automatic_no = 0;

// Each fault is one of "kv_konta.inp", on the line of the value it refuses.
void add_fault(input_faults& faults, const labelled_number& typed, const std::string& reason) {
  add_value_fault(faults, contact_plate_input_name, typed, reason);
}

// A section side other than 0 below 100 mm, a negative one too: the design
// would take a larger section than typed (0 takes the 100 mm).
void check_section_side(input_faults& faults, const labelled_number& typed) {
  if (is_raised_section_side(typed.value)) {
    add_fault(faults, typed, "mindestens " + refused_value_text(smallest_side) + " mm");
  }
}

// "6, 8, 10, 12, 14, 16, 20, 25, 28 mm".
std::string stud_catalogue_text() {
  std::string text;
  for (const float diameter : standard_stud_diameters) {
    if (!text.empty()) text += ", ";
    text += refused_value_text(diameter);
  }
  return text + " mm";
}

// A stud diameter other than 0 that is not made, by its magnitude (a
// negative one is designed as positive): the design would take 12 mm
// instead (0 takes it as the default).
void check_stud_diameter(input_faults& faults, const labelled_number& typed) {
  if (typed.value == 0 || is_standard_stud_diameter(std::fabs(typed.value))) return;
  add_fault(faults, typed, magnitude_reason(typed, "nicht im Katalog " + stud_catalogue_text()));
}

// Not whole, then above 100: a count may break both.
void check_count(input_faults& faults, const labelled_number& typed, const char* words) {
  if (!is_whole_count(typed.value)) add_fault(faults, typed, not_whole_reason);
  const std::string excess = excess_stud_count_line(words, typed.value);
  if (!excess.empty()) {
    add_line_fault(faults, contact_plate_input_name, typed, excess);
  }
}

}  // namespace

bool is_stud_end_choice(const std::string& answer) {
  return answer.empty() || answer == straight_answer || answer == angled_answer;
}

input_faults typed_input_faults(const typed_input_lines& typed) {
  input_faults faults;
  const float mode = typed.input_mode.value;
  if (mode != file_input_mode && mode != handover_input_mode) {
    add_fault(faults, typed.input_mode,
              "zulaessig sind 0 (Eingabedatei) und 1 (Weiterleitungslasten Vordach)");
  }
  if (mode == handover_input_mode) return faults;
  check_section_side(faults, typed.section_width);
  check_section_side(faults, typed.section_depth);
  check_stud_diameter(faults, typed.stud_diameter);
  check_count(faults, typed.studs_per_row, studs_per_row_words);
  check_count(faults, typed.stud_rows, stud_rows_words);
  if (!is_stud_end_choice(answer_word(typed.stud_end_type.text))) {
    add_text_fault(faults, contact_plate_input_name, typed.stud_end_type, stud_end_choices);
  }
  const float automatic = typed.auto_input.value;
  if (automatic != automatic_yes && automatic != automatic_no) {
    add_fault(faults, typed.auto_input, "zulaessig sind 1 (ja) und 0 (nein)");
  }
  return faults;
}

void refuse_or_take_typed_input(contact_plate_program& program) {
  refuse_input_if_faulty(contact_plate_refusal(), typed_input_faults(program.typed));
  if (!is_handover_run(program.plate)) {
    program.plate.stud_end_type = answer_word(program.plate.stud_end_type);
  }
}

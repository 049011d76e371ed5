#include "stud_design_cycle.h"

#include <array>
#include <utility>

#include "stud_anchorage.h"
#include "stud_escalation.h"
#include "stud_forces.h"
#include "stud_layout.h"
#include "stud_proofs.h"

namespace {

// Counts of one pass's cycle.
struct cycle_counts {
  int plate_enlargements = 0;
  int stud_proofs = 0;
  bool after_plate_enlargement = false;
};

// A failed proof with automatic dimensioning on: the bound that stops the
// enlargement, or `none` while it may go on.
stud_design_stop reached_bound(const contact_plate_values& plate, const cycle_counts& counts) {
  if (counts.stud_proofs >= stud_proof_bound) return stud_design_stop::proof_count;
  if (choose_escalation_step(plate) == escalation_step::plate &&
      counts.plate_enlargements >= plate_enlargement_bound) {
    return stud_design_stop::plate_enlargements;
  }
  return stud_design_stop::none;
}

// After the proofs: on to the plate thickness, or back to the enlargement.
// A plate that its studs made wider than the section stops the cycle
// whatever the proofs and the enlargement mode say: the plate cannot be
// built, and only the layout widens a plate past its section.
cycle_point after_proofs(contact_plate_values& plate, const cycle_counts& counts) {
  if (plate.plate_width > plate.section_width) {
    plate.stud_stop = stud_design_stop::plate_wider_than_section;
    return cycle_point::proven;
  }
  if (!(plate.stud_proof_code > 100 && plate.auto_dimensioning_code == automatic_enlargement_on)) {
    return cycle_point::proven;
  }
  plate.stud_stop = reached_bound(plate, counts);
  return plate.stud_stop == stud_design_stop::none ? cycle_point::enlargement : cycle_point::proven;
}

// The plate and studs as a layout finds them (it changes them in place).
struct layout_start {
  float stud_diameter, studs_per_row, stud_rows, plate_width, plate_height;

  explicit layout_start(const contact_plate_values& plate)
      : stud_diameter(plate.stud_diameter),
        studs_per_row(plate.studs_per_row),
        stud_rows(plate.stud_rows),
        plate_width(plate.plate_width),
        plate_height(plate.plate_height) {}

  void restore(contact_plate_values& plate) const {
    plate.stud_diameter = stud_diameter;
    plate.studs_per_row = studs_per_row;
    plate.stud_rows = stud_rows;
    plate.plate_width = plate_width;
    plate.plate_height = plate_height;
  }
};

// Layout and anchorage of a cycle. The layout takes the end type as it
// stands (entered, or decided in an earlier cycle of the pass); where the
// anchorage then decides an angled end for a stud laid out straight, the
// cycle is laid out again from the same plate and studs, so that the
// listed loops fit their bending roller. The anchorage does not depend on
// the layout, and an angled end stays angled, so one more layout settles it.
void lay_out_and_anchor(contact_plate_values& plate) {
  const layout_start start(plate);
  const bool laid_out_angled = is_angled_end(plate.stud_end_type);
  lay_out_studs(plate);
  anchor_studs(plate);
  if (is_angled_end(plate.decided_end_type) != laid_out_angled) {
    start.restore(plate);
    lay_out_studs(plate);
  }
}

// The enlargement point. Right after a plate enlargement the failed code
// of the previous plate is still set; where it would enlarge the plate once
// more, the restored group is laid out and proved on the enlarged plate
// instead (otherwise the plate would grow on without any new proof).
cycle_point at_enlargement(contact_plate_values& plate, cycle_counts& counts) {
  const escalation_step step = choose_escalation_step(plate);
  const bool plate_again = counts.after_plate_enlargement && step == escalation_step::plate;
  counts.after_plate_enlargement = false;
  if (plate_again) return cycle_point::layout;
  take_escalation_step(plate, step);
  if (step != escalation_step::plate) return cycle_point::layout;
  ++counts.plate_enlargements;
  return cycle_point::restart;
}

// The typed values the first cycle may correct, and where it notes them.
using corrected_value =
    std::pair<float contact_plate_values::*, input_correction input_corrections::*>;
constexpr std::array<corrected_value, 12> corrected_values = {{
    {&contact_plate_values::load_moment, &input_corrections::load_moment},
    {&contact_plate_values::load_shear, &input_corrections::load_shear},
    {&contact_plate_values::load_horizontal, &input_corrections::load_horizontal},
    {&contact_plate_values::load_eccentricity, &input_corrections::load_eccentricity},
    {&contact_plate_values::load_distance, &input_corrections::load_distance},
    {&contact_plate_values::plate_height, &input_corrections::plate_height},
    {&contact_plate_values::plate_width, &input_corrections::plate_width},
    {&contact_plate_values::stud_diameter, &input_corrections::stud_diameter},
    {&contact_plate_values::studs_per_row, &input_corrections::studs_per_row},
    {&contact_plate_values::stud_rows, &input_corrections::stud_rows},
    {&contact_plate_values::stud_length, &input_corrections::stud_length},
    {&contact_plate_values::stud_projection, &input_corrections::stud_projection},
}};

// The values of the pass as they came, before the design corrects them.
struct typed_values {
  std::array<float, corrected_values.size()> typed{};

  explicit typed_values(const contact_plate_values& plate) {
    for (std::size_t i = 0; i < corrected_values.size(); ++i) {
      typed[i] = plate.*corrected_values[i].first;
    }
  }
};

// After the first layout and anchorage of the pass: what they and the
// normalisation made of the typed values. No enlargement has acted yet.
void note_input_corrections(contact_plate_values& plate, const typed_values& typed) {
  for (std::size_t i = 0; i < corrected_values.size(); ++i) {
    const auto& [value, correction] = corrected_values[i];
    plate.corrections.*correction = correction_of(typed.typed[i], plate.*value);
  }
}

}  // namespace

void design_stud_group(contact_plate_values& plate) {
  const typed_values typed(plate);
  normalise_design_inputs(plate);
  plate.stud_stop = stud_design_stop::none;
  plate.corrections = {};
  cycle_counts counts;
  cycle_point point = cycle_point::restart;
  while (point != cycle_point::proven) {
    switch (point) {
      case cycle_point::restart:
        counts.after_plate_enlargement = plate.plate_enlargement_code == plate_enlargement_due;
        compute_stud_forces(plate);
        point = cycle_point::enlargement;
        break;
      case cycle_point::enlargement:
        point = at_enlargement(plate, counts);
        break;
      case cycle_point::layout:
        lay_out_and_anchor(plate);
        if (counts.stud_proofs == 0) note_input_corrections(plate, typed);
        prove_studs(plate);
        ++counts.stud_proofs;
        point = after_proofs(plate, counts);
        break;
      case cycle_point::proven:
        break;
    }
  }
}

std::string stud_stop_line(stud_design_stop stop) {
  std::string why;
  switch (stop) {
    case stud_design_stop::none:
      return "";
    case stud_design_stop::plate_enlargements:
      why = std::to_string(plate_enlargement_bound) + " Plattenvergroesserungen erreicht";
      break;
    case stud_design_stop::proof_count:
      why = std::to_string(stud_proof_bound) + " Nachweise erreicht";
      break;
    case stud_design_stop::plate_wider_than_section:
      why = "Platte breiter als Profil";
      break;
  }
  return "*** Bolzennachweis nicht erfuellt: " + why + " ***";
}

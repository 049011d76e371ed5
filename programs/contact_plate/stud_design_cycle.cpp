#include "stud_design_cycle.h"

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
  if (plate.plate_width > plate.section_width) return stud_design_stop::plate_wider_than_section;
  if (counts.stud_proofs >= stud_proof_bound) return stud_design_stop::proof_count;
  if (choose_escalation_step(plate) == escalation_step::plate &&
      counts.plate_enlargements >= plate_enlargement_bound) {
    return stud_design_stop::plate_enlargements;
  }
  return stud_design_stop::none;
}

// After the proofs: on to the plate thickness, or back to the enlargement.
cycle_point after_proofs(contact_plate_values& plate, const cycle_counts& counts) {
  if (!(plate.stud_proof_code > 100 && plate.auto_dimensioning_code == automatic_enlargement_on)) {
    return cycle_point::proven;
  }
  plate.stud_stop = reached_bound(plate, counts);
  return plate.stud_stop == stud_design_stop::none ? cycle_point::enlargement : cycle_point::proven;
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

}  // namespace

void design_stud_group(contact_plate_values& plate) {
  normalise_design_inputs(plate);
  plate.stud_stop = stud_design_stop::none;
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
        lay_out_studs(plate);
        anchor_studs(plate);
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

/*
 * Controls how the slab thickness grows between design passes. take_thickness_settings records the
 * entered values once, before any raise; after that thickness_iteration and the punching check
 * raise the slab through raise_thickness and ask for a new pass. The bounds compare the current
 * thickness and the raise counter in ground_slab_values with those records, which is what makes
 * the repetition end.
 */
#include "thickness_iteration.h"

#include <numbers>

#include "typed_value_checks.h"

automatic_answer automatic_answer_of(const std::string& answer) {
  const std::string word = answer_word(answer);
  if (word.empty()) return automatic_answer::no;
  if (word == "ja") return automatic_answer::yes;
  if (word == "nein") return automatic_answer::no;
  return automatic_answer::neither;
}

bool answer_is_yes(const std::string& answer) {
  return automatic_answer_of(answer) == automatic_answer::yes;
}

// Must run while slab_thickness still holds the entered value: a call after a raise would move the
// five-fold bound and the thickness to fall back to.
void take_thickness_settings(ground_slab_values& slab) {
  if (answer_is_yes(slab.auto_thickness_answer)) slab.auto_thickness = auto_thickness_on;
  slab.entered_thickness = slab.slab_thickness;
  slab.entered_overhang = slab.overhang;
  slab.pi_value = static_cast<float>(std::numbers::pi);
}

thickness_bound thickness_bound_reached(const ground_slab_values& slab) {
  // For an entered 20 cm the bound is reached at 100 cm; 99 cm may still be raised once. The
  // negated comparison also stops on a NaN.
  if (!(slab.slab_thickness < 5 * static_cast<long double>(slab.entered_thickness)))
    return thickness_bound::five_fold;
  if (!(slab.thickness_raises < thickness_raise_limit)) return thickness_bound::raise_count;
  // A 32-bit float cannot hold every whole number above 16777216, so there adding 1 rounds back to
  // the same value and further passes would change nothing.
  const float raised = static_cast<float>(static_cast<long double>(slab.slab_thickness) + 1);
  if (raised == slab.slab_thickness) return thickness_bound::number_step;
  return thickness_bound::none;
}

bool may_raise_thickness(const ground_slab_values& slab) {
  return thickness_bound_reached(slab) == thickness_bound::none;
}

std::string thickness_bound_reason(thickness_bound bound) {
  switch (bound) {
    case thickness_bound::five_fold:
      return "Plattendicke 5-fach erreicht";
    case thickness_bound::raise_count:
      static_assert(thickness_raise_limit == 1000, "the reason names the limit");
      return "1000 Erhoehungen der Plattendicke erreicht";
    case thickness_bound::number_step:
      return "Plattendicke um 1 cm nicht mehr erhoehbar";
    case thickness_bound::none:
      break;
  }
  return "";
}

// Checks no bound itself. Raises from every cause add to the same counter, so they share one
// limit.
void raise_thickness(ground_slab_values& slab) {
  slab.slab_thickness = static_cast<float>(static_cast<long double>(slab.slab_thickness) + 1);
  slab.thickness_corrected = true;
  slab.thickness_raises = static_cast<float>(static_cast<long double>(slab.thickness_raises) + 1);
}

pass_end thickness_iteration(ground_slab_values& slab, section_design_data& section) {
  // Shear zone 3 is not allowed in a slab thinner than 30 cm (DIN 1045-88,
  // 17.5.5): raise until it is left or the slab is 30 cm thick.
  if (section.zone3_invalid == zone3_not_allowed) {
    // Raised whatever the automatic answer is. The flag is cleared so that this finding does not
    // trigger another raise in the next pass.
    raise_thickness(slab);
    section.zone3_invalid = 0;
    return pass_end::new_pass;
  }
  // Automatic thickness: a slab without shear reinforcement is wanted.
  if (slab.auto_thickness == auto_thickness_on &&
      section.slab_shear_state > slab_shear_not_needed) {
    if (may_raise_thickness(slab)) {
      raise_thickness(slab);
    } else {
      // Automatic mode must go off together with the reset, otherwise the next pass would start
      // climbing again: entered 20 cm, raised to 100 cm, back to 20 cm. The new pass is needed
      // because the present results belong to the thick slab.
      slab.slab_thickness = slab.entered_thickness;
      slab.auto_thickness = auto_thickness_switched_off;
      slab.thickness_corrected = false;
    }
    return pass_end::new_pass;
  }
  return pass_end::go_on;
}

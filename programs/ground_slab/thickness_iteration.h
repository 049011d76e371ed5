// The thickness iteration of the ground slab: the checks that raise the slab
// by 1 cm and start a new design pass at the material step.
//
// Three causes start a new pass, tested in this order after the shear
// design: shear zone 3 in a slab thinner than 30 cm; shear reinforcement
// needed while the automatic-thickness answer is yes (up to five times the
// entered thickness, then back to the entered thickness with automatic mode
// off); and a failed punching check (up to five times the entered
// thickness, then the listing states that the check is not met). Both
// raises that can go on for long also stop after thickness_raise_limit
// raises in one run; zone 3 stops by itself at 30 cm.
#pragma once

#include <string>

#include "ground_slab_values.h"
#include "section_design_data.h"

// How a design pass ends.
enum class pass_end { go_on, new_pass };

// The answer to "Automatische Plattendicke": "ja" or "nein" in any letter
// case, blanks around it dropped; an empty answer is "nein". Any other text
// is neither: the input check refuses it.
enum class automatic_answer { yes, no, neither };
automatic_answer automatic_answer_of(const std::string& answer);

// True for the answer "ja" alone.
bool answer_is_yes(const std::string& answer);

// Step 3: automatic mode from the answer, the entered thickness and
// overhang kept for the passes, pi as a 32-bit value.
void take_thickness_settings(ground_slab_values& slab);

// The first bound the slab has reached, tested in this order: five times
// the entered thickness, thickness_raise_limit raises in this run, a
// thickness that 1 cm no longer changes. `none` while it may still grow.
thickness_bound thickness_bound_reached(const ground_slab_values& slab);

// True while the slab may still grow by 1 cm (no bound reached).
bool may_raise_thickness(const ground_slab_values& slab);

// The reason of a "not met" line for a reached bound.
std::string thickness_bound_reason(thickness_bound bound);

// slab_thickness + 1 cm, marked as corrected and counted.
void raise_thickness(ground_slab_values& slab);

// Step 10: the thickness checks of the shear design. Reads and clears
// zone3_invalid, reads slab_shear_state.
pass_end thickness_iteration(ground_slab_values& slab, section_design_data& section);

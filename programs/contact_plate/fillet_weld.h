// The fillet weld that ties each stud to the contact plate: one ring weld
// of thickness a around each stud, proved for the moment, tension and shear
// of the plate.
//
// The stresses take the moment in kNm as the stud forces give it, not in
// kNcm, and the rings' inertia about their own axes only, without a
// parallel-axis term; the two partly offset each other, and the weld sizes
// this program has always proposed rest on both.
#pragma once

#include <string>

#include "contact_plate_values.h"

// Trials of the weld sizing: a = start thickness + 0 .. 99 mm.
inline constexpr int weld_trial_bound = 100;

// The listing's line when the last trial still fails.
std::string weld_bound_line();

// The listing's line after a proposal that the limits of a rule out: the
// minimum above the maximum (the thinner part cannot take the weld), or the
// proposal above the maximum; empty when the proposal lies within them.
std::string weld_limit_line(const contact_plate_values& plate);

// Start thickness in mm: weld_size_min rounded to a whole millimetre,
// upwards from a fraction of 0.49 on.
float start_weld_size(float weld_size_min);

// The limits of a (printed only), then trials from the start thickness in
// steps of 1 mm, the text screen cleared at each, until all three stresses
// lie strictly below weld_stress_allow or the trials run out
// (weld_check_met false, the last trial's values kept). weld_size ends in mm.
void size_fillet_weld(contact_plate_values& plate);

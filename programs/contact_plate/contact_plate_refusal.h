// How the contact plate refuses its input: a missing or unreadable
// "kv_konta.inp", faulty lines of it or of "material.dat", typed values the
// design would not take as typed, and load hand-over files that are missing,
// unreadable or carry sizes or stud counts the design would not take as
// written.
#pragma once

#include "input_refusal.h"

// Its refusal values, whatever file a refusal names ("kv_konta.inp" or a
// load hand-over file): the input file, the closing line and the result
// files a refusal removes (cover, listing, CAD hand-over file, and a sketch
// another program left).
const input_refusal_values& contact_plate_refusal();

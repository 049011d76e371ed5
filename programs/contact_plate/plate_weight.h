// The steel weight of the contact plate with its studs, kg.
#pragma once

#include "contact_plate_values.h"

// The studs count with their projecting length, and an angled stud with
// half its bending roller more; the plate with its chosen thickness.
void compute_plate_weight(contact_plate_values& plate);

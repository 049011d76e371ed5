// The listing body of the frame skeleton: the design standard and the
// material values the run would design with.
#pragma once

#include "material_selection.h"
#include "working_material_set.h"

void write_material_lines(const material_selection& materials,
                          const working_material_set& working);

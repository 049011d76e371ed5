// The shear result block of the corbel listing with the stirrup proposal
// Pos.2 of a column corbel.
#pragma once

#include "corbel_values.h"
#include "material_selection.h"

// Limits the stirrup spacing to the zone's maximum and cuts it to whole
// centimetres (listed_stirrup_spacing), then appends the block
// to result_channel. For a column corbel it proposes the stirrups Pos.2,
// advises the stirrup lock (the torsion lock for a dynamic load or a strut
// stressed above half its allowed stress) and keeps both for the
// proposals and the CAD file. Under DIN 1045-1 the shear force is shown as
// a design value (1.42 times) and zone and tau0 are not shown. A shear
// stress above tau_03 keeps its values and gets a "not met" line.
void write_shear_beam(corbel_shear_values& shear, const rect_section& section,
                      const corbel_input& input, const corbel_statics_values& statics,
                      const material_selection& materials);

// The connection-element alternative to the loops: Halfen reinforcement
// connections HBT with the vendor's "Buegel Typ 7", sized from the load per
// metre of corbel width and per element row (capacity scaled by the
// concrete's tau02) and from the loop steel per metre.
#pragma once

#include "corbel_program.h"

// A dimension in cm as the catalogue gives it, in mm: the product rounded
// to 32 bits.
float in_millimetres(float cm);

// Sizes the element. Not offered (every value stays 0) for a height
// H1 + haunch share below 12 cm, a column narrower than 14 cm or a corbel
// narrower than 40 cm. Dropped when the load per row exceeds the type's
// capacity or one element bar would need more than 1.13 cm2 (12 mm):
// type, spacing, lue, h and rows are then 0; there is no second try.
void size_connection_element(const corbel_input& input, float corbel_length, float corbel_tau_02,
                             float loop_steel_required, corbel_element_values& element);

// The block of an element that was sized (type above 0); nothing
// otherwise. Its dimensions b1, lue and h are printed in mm.
void write_connection_element(const corbel_element_values& element);

// Sizes and writes the alternative at the end of the proposal.
void connection_element_alternative(corbel_program& program);

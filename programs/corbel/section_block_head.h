// The lines that open the corbel's bending and shear result blocks: title
// with the design standard, material of that standard and the section.
#pragma once

#include <string>

#include "material_selection.h"

inline constexpr char dynamic_surcharge_line[] =
    "                     incl. Zuschlag fuer dynamische Lasten";

// Writes " ", the title followed by the standard's name, its ruler, the
// material line and the section line ("Bo/Do/Bu/D/h' =" under DIN 1045-88,
// "Bo/Do/Bu/H/d' =" under DIN 1045-1) ending in `dimensions`.
void write_section_block_head(const std::string& title, const material_selection& materials,
                              const std::string& dimensions);

// The five section numbers as number items, separated by "/", with " cm".
std::string section_dimensions(float bo, float d_o, float b, float d, float h);

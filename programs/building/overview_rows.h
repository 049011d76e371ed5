// Rows that the input listing and the results summary share: the axes, one
// member section with its area, the storey heights, the building's
// dimensions, a slab's thickening and loads and the additional loads, each
// written to result_channel. The input listing marks the rows that print a
// corrected typed value "(korrigierte Eingabe)"; the summary lists results
// and passes no marks.
#pragma once

#include <string>

#include "building_values.h"

void write_axis_rows(const building_values& b, const corrected_inputs& marks);

// "Aussen Stuetzen Sx 1  0.30 m  Sy 1  0.30 m  Flaeche 1  0.090 m2": the
// label with its index, the sizes (m) and their product, stored in `area`.
void write_section_row(const std::string& label, char index, float sx, float sy, float& area,
                       bool corrected);

void write_height_rows(const building_values& b, const corrected_inputs& marks);

void write_dimension_rows(const building_values& b);

// "Verstaerkung HV EG  0.30 m   Mind. Breite BV EG  2.00 m": the depth and
// the width (m) of a slab's thickening.
void write_thickening_row(const std::string& floor, float hv, float bv);

// "Decke ueber EG": self weight, finish and live load (kN/m2) of a slab.
void write_slab_load_row(const std::string& floor, float self, float finish, float live,
                         bool corrected);

// Whether a slab carries an additional horizontal load or moment.
bool has_additional_loads(const building_values& b);

// The heading, the additional load and moment of each slab and a blank line.
void write_additional_load_rows(const building_values& b, const corrected_inputs& marks);

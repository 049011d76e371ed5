// The cells of the price rows that the price comparison and the
// alternatives share: columns 42-50 the total, 51-56 the share of the beam
// as entered, 57-65 the price per metre of beam.
#pragma once

#include <string>

// True when a formwork area carries the deflection marker (99999 or more).
bool marked_by_deflection(float formwork_m2);

// True when a steel mass carries the mark of a pass that was not designed.
bool marked_not_designed(float rebar_kg);

// True when a steel mass carries the mark of a variant whose shear stress
// is too high for its section.
bool marked_shear_too_high(float rebar_kg);

// "######.##" of a price.
std::string price_cell(float price);

// "######.##" of total / beam_length_total, formed from the stored values.
std::string per_metre_cell(float total, float beam_length_total);

// "######" of cost / insitu_total x 100, formed from the stored values and
// handed to the template as a 32-bit value. "    --" when the beam as
// entered is marked (its formwork area at the deflection marker), because
// then there is no sound 100 % to compare with. Without an in-situ total
// (no price file) the share prints as 0 instead of dividing by zero.
std::string percentage_cell(float cost, float insitu_total, float formwork_m2_p1);

// Total, share and price per metre of one row.
std::string total_share_per_metre(float total, float insitu_total, float formwork_m2_p1,
                                  float beam_length_total);

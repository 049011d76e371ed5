// Grade-dependent parts of the unit prices, chosen by the design standard
// and the grade keys of the material file. Every key is compared exactly
// with the keys of the price list, except the rule "504 and above" for the
// DIN 1045-1 reinforcing steels; a key without a row adds nothing (timber:
// the price list's default row, P89).
#pragma once

#include "material_selection.h"
#include "price_file.h"

struct grade_surcharges {
  float concrete = 0;          // added to the in-situ concrete base price P3
  float precast_concrete = 0;  // full precast concrete price per m3 (not a surcharge)
  float rebar = 0;             // added to the in-situ reinforcement base price P31
  float precast_rebar = 0;     // added to the precast reinforcement base price P68
  float steel = 0;             // added to the structural steel base price P76
  float timber = 0;            // added to the timber base price P81
};

grade_surcharges select_grade_surcharges(const material_selection& materials,
                                         const price_numbers& numbers);

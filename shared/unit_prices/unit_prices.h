// Unit prices of the cost estimates: in-situ concrete work, precast
// elements, structural steel and timber, each a base price plus the
// surcharge of the chosen grade, times the global factor and the factor of
// its trade. Amounts in the currency unit of "preise.dat".
#pragma once

#include <string>

#include "input_faults.h"
#include "material_selection.h"

struct unit_prices {
  std::string price_db_title;       // line 3 of "preise.dat"
  float price_formwork_m2 = 0;      // in-situ formwork, per m2
  float price_concrete_m3 = 0;      // in-situ concrete of the chosen class, per m3
  float price_rebar_t = 0;          // in-situ reinforcement, per t
  float price_precast_piece = 0;    // per precast element
  float price_precast_t = 0;        // per t of precast element weight
  float price_precast_m3 = 0;       // precast concrete of the chosen class, per m3
  float price_precast_rebar_t = 0;  // precast reinforcement, per t
  float price_steel_piece = 0;      // per structural-steel part
  float price_steel_t = 0;          // structural steel of the chosen grade, per t
  float price_timber_piece = 0;     // per timber part
  float price_timber_m3 = 0;        // timber of the chosen grade, per m3
};

// Reads "preise.dat" on file number 2 (which must be free), picks the grade
// surcharges by the standard and the grade keys of `materials`, and sets
// every field of `prices`. Prints nothing; file number 2 is closed again.
// A missing file is named once for the run (price_file.h); numbers not
// read count as 0.
void load_unit_prices(const material_selection& materials, unit_prices& prices);

// The same at the start of a run: the faults of a price file that is there
// (price_file.h) are gathered into `faults` for the program to refuse with
// those of its input file, and such a file is not read again (every price
// 0), so that it shows no error screen before the refusal.
void load_unit_prices(const material_selection& materials, unit_prices& prices,
                      input_faults& faults);

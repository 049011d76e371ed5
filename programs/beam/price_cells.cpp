/*
 * Turns prices and shares into fixed-width cells for the price rows, and recognises the marker
 * values that stand in a formwork area or steel mass in place of a real quantity.
 */
#include "price_cells.h"

#include "beam_arithmetic.h"
#include "beam_values.h"
#include "number_text.h"

bool marked_by_deflection(float formwork_m2) { return formwork_m2 >= deflection_marker_area; }

bool marked_not_designed(float rebar_kg) { return rebar_kg == not_designed_marker_mass; }

bool marked_shear_too_high(float rebar_kg) { return rebar_kg == shear_too_high_marker_mass; }

std::string price_cell(float price) { return using_text("######.##", price); }

std::string per_metre_cell(float total, float beam_length_total) {
  return price_cell(stored(static_cast<real>(total) / beam_length_total));
}

std::string percentage_cell(float cost, float insitu_total, float formwork_m2_p1) {
  // The marker is tested first, so a marked beam prints dashes even when its total is 0.
  if (marked_by_deflection(formwork_m2_p1)) return "    --";
  if (insitu_total == 0) return using_text("######", 0);
  // 1200 against 1000 prints 120.
  return using_text("######", stored(static_cast<real>(cost) / insitu_total * 100));
}

std::string total_share_per_metre(float total, float insitu_total, float formwork_m2_p1,
                                  float beam_length_total) {
  return price_cell(total) + percentage_cell(total, insitu_total, formwork_m2_p1) +
         per_metre_cell(total, beam_length_total);
}

/*
 * Writes the listing body: the standard's name, the four material names and three strength values.
 * Names come from the material selection, numbers from the working set, so main fills both and
 * opens the result files before the call.
 */
#include "skeleton_listing.h"

#include "number_text.h"
#include "text_files.h"

void write_material_lines(const material_selection& materials,
                          const working_material_set& working) {
  // Only concrete and reinforcing steel have a name per standard; structural steel and timber have
  // one each.
  const bool din_1045_88 = materials.norm_code == norm_din_1045_88;
  write_line(result_channel, "Bemessung nach " + materials.norm_name);
  write_line(result_channel, "");
  write_line(result_channel, "Beton      : " +
                                 (din_1045_88 ? materials.concrete_name_b : materials.concrete_name_c));
  write_line(result_channel, "Betonstahl : " +
                                 (din_1045_88 ? materials.rebar_name_b : materials.rebar_name_c));
  write_line(result_channel, "Baustahl   : " + materials.steel_name);
  write_line(result_channel, "Holz       : " + materials.timber_name);
  write_line(result_channel, "");
  write_line(result_channel, using_text("Rechenfestigkeit Beton   betaR = ###.## MN/m2", working.beta_r));
  write_line(result_channel, using_text("Streckgrenze Betonstahl  betaS = ###.## MN/m2", working.beta_s));
  write_line(result_channel, using_text("Schubspannung           tau012 = #.### MN/m2", working.tau_012));
}

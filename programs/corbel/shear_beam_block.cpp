/*
 * Turns the computed shear design into listing text and, on the way, fixes the stirrup spacing
 * that is listed. The shear values are changed in place: the spacing is cut to whole centimetres
 * first, so compute_shear_beam must have run before. The section head, the force, the required
 * area and the proposal heading follow, and a column corbel also gets its stirrup line, whose
 * values are stored under Pos.2.
 */
#include "shear_beam_block.h"

#include "corbel_arithmetic.h"
#include "corbel_program.h"
#include "number_text.h"
#include "section_block_head.h"
#include "shear_beam.h"
#include "text_files.h"

namespace {

// Stirrups Pos.2 and the stirrup lock of a column corbel.
void write_stirrup_proposal(corbel_shear_values& shear, const corbel_input& input,
                            const corbel_statics_values& statics) {
  write_line(result_channel, "    Vertikale Buegel  o" + number_item(shear.shear_stirrup_diameter) +
                                 "mm, n=2,  alle" +
                                 using_text("####", shear.shear_stirrup_spacing) + " cm. (Pos.2)");
  // Copied after the spacing was cut, so the Pos.2 values equal the printed line.
  shear.pos2_stirrup_diameter = shear.shear_stirrup_diameter;
  shear.pos2_stirrup_spacing = shear.shear_stirrup_spacing;
  // The stress test is strict: with 8000 KN/m2 allowed, 4000 keeps the plain lock and 4001 needs
  // the torsion lock. A dynamic load decides alone, whatever the stress.
  const bool torsion = input.dynamic_code == dynamic_load ||
                       static_cast<real>(statics.strut_stress) >
                           0.5 * static_cast<real>(statics.strut_stress_allowed);
  if (torsion) {
    write_line(result_channel, "    Torsions - Buegelschloss unten in Druckzone verlegen");
    shear.stirrup_lock_torsion = torsion_lock_advised;
  } else {
    write_line(result_channel, "    Buegelschloss unten in Druckzone verlegen");
    shear.stirrup_lock_torsion = 0;
  }
}

}  // namespace

void write_shear_beam(corbel_shear_values& shear, const rect_section& s, const corbel_input& input,
                      const corbel_statics_values& statics, const material_selection& materials) {
  // Must come before any output of the spacing. With a maximum of 20 cm, a required 13.9 becomes
  // 13, and the infinite spacing of a zero shear force becomes 20.
  shear.shear_stirrup_spacing =
      listed_stirrup_spacing(shear.shear_stirrup_spacing, shear.shear_spacing_max);
  const bool old_standard = materials.norm_code == norm_din_1045_88;
  write_section_block_head(
      "    S C H U B B E M E S S U N G  ", materials,
      section_dimensions(s.rect_bo, s.rect_do, s.rect_b, s.rect_h_total, s.rect_h_eff));
  // Under DIN 1045-1 the shear force is shown as a design value, 1.42 times.
  if (old_standard) {
    write_line(result_channel, "    Belastung   :    vorh. Q    =" +
                                   using_text("######.##", statics.shear_force_q) + "  KN");
  } else {
    // The factor serves the display only: 200 KN is shown as 284.00, while shear_force_q and the
    // steel area stay as computed.
    write_line(result_channel,
               "    Belastung   :    vorh. Vd   =" +
                   using_text("######.##",
                              static_cast<float>(1.42 * static_cast<real>(statics.shear_force_q))) +
                   "  KN");
  }
  if (input.dynamic_code == dynamic_load) write_line(result_channel, dynamic_surcharge_line);
  write_line(result_channel, "");
  if (old_standard) {
    write_line(result_channel, "    Schubbereich  " + number_item(shear.shear_zone_nr));
    write_line(result_channel, "    -----------------");
  }
  write_line(result_channel, "    Erf. Stahlquerschnitte");
  write_line(result_channel, "    ----------------------");
  if (old_standard) {
    write_line(result_channel, "                    Tau o            = " +
                                   using_text("######.##", shear.shear_tau0) + "  MN/m2");
  }
  // Only a message: the required area and the stirrups are still listed below it.
  if (shear.shear_above_tau_03 == tau_03_exceeded) {
    write_line(result_channel,
               "*** Schubnachweis nicht erfuellt: Konsole zu klein fuer Tau o3 ***");
  }
  write_line(result_channel, "                    erf. as          = " +
                                 using_text("######.##", shear.shear_as) + "  cm2/m");
  write_line(result_channel, " ");
  write_line(result_channel, "    BEWEHRUNGS-VORSCHLAG");
  write_line(result_channel, "    ====================");
  // For a wall corbel the Pos.2 values and the lock marker keep what they held before the call.
  if (!is_wall_corbel(input)) write_stirrup_proposal(shear, input, statics);
}

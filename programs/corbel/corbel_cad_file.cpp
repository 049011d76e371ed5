/*
 * Writes the results of the corbel run as alternating label and value lines, whose position alone
 * tells a reader what a number means. The values are only collected here, so the material
 * selection, the loop, shear and stirrup proposals and the sizing of the connection element must
 * all have run before. Cases that do not apply are written as 0 rather than left out, which keeps
 * every later line in its place.
 */
#include "corbel_cad_file.h"

#include "arithmetic.h"
#include "connection_element.h"
#include "corbel_arithmetic.h"
#include "corbel_picture.h"
#include "number_text.h"
#include "text_files.h"

namespace {

constexpr int cad_file_number = 2;

void text_line(const std::string& text) { write_line(cad_file_number, text); }
void number_line(float value) { write_number(cad_file_number, value, true); }
// Uses the same conversion as the listing, so both show the same rounded dimension.
void millimetre_line(float cm) { number_line(in_millimetres(cm)); }

}  // namespace

// The 1.4 is the first stirrup plus 0.4 for rounding, so a remainder of at least 0.6 spacings
// earns one more. A length of 50 at spacing 15 gives 47 / 15 + 1.4 = 4.53, hence 4 stirrups.
float pos2_stirrup_count(float corbel_length, float pos2_stirrup_spacing) {
  if (pos2_stirrup_spacing == 0) return 0;
  // 65 / 25 + 1.4 is 4 in decimals: the binary 1.4 must not make it 3.
  return stored(decimal_integer_part(
      (static_cast<real>(corbel_length) - 3) / static_cast<real>(pos2_stirrup_spacing) + 1.4));
}

void cad_export_file(const corbel_program& p) {
  const corbel_input& in = p.input;
  const corbel_loop_values& loops = p.loops;
  const corbel_proposal_values& proposal = p.proposal;
  const corbel_element_values& e = p.element;
  // Types 1 and 2 are column corbels, 3 and 4 wall corbels.
  const bool column_corbel = p.report.corbel_type < 3;

  open_file(corbel_cad_file_name, file_mode::writing, cad_file_number);
  text_line("Ergebnisdatei KV-Konsole zur Weiterverarbeitung in CAD zu Pos.:");
  text_line(p.head.position_number);
  text_line("Normerkennung   111 = alte 1045   112 = neue 1045");
  number_line(p.materials.norm_code);
  text_line(p.materials.norm_name + " -> Beton -> Betonstahl");
  number_line(p.material.corbel_concrete_class);
  number_line(p.material.corbel_steel_strength);
  text_line("Vertikale Last (KN) -> Abstand der Last vor der Stuetze (cm)");
  number_line(in.load_f);
  number_line(in.load_distance_a);
  text_line("Geometrie Konsole - Laenge -> Breite -> Hoehe -> Voute -> Stuetzen Breite (cm)");
  number_line(p.report.corbel_length);
  number_line(in.corbel_width_kb);
  number_line(in.corbel_height_h1);
  number_line(in.haunch_height_h2);
  number_line(in.column_width_sb);
  text_line("Konsol Typ  1 = Stuetze mit  2 = ohne  3 = Wand mit  4 = ohne  Voute");
  number_line(p.report.corbel_type);
  text_line("Horizontale Konsolschlaufen  (1) Oben D -> Anzahl -> Unten D -> Anzahl");
  number_line(column_corbel ? loops.top_loop_ds : 0);
  number_line(column_corbel ? loops.top_loop_n : 0);
  number_line(column_corbel ? loops.bottom_loop_ds : 0);
  number_line(column_corbel ? loops.bottom_loop_n : 0);
  text_line("Vertikale Schubbuegel        (2)      D -> Anzahl");
  // The diameter is written for every corbel type; only the count below depends on the column
  // case.
  number_line(p.shear.pos2_stirrup_diameter);
  number_line(
      column_corbel ? pos2_stirrup_count(p.report.corbel_length, p.shear.pos2_stirrup_spacing) : 0);
  text_line("Horizontale Umfassungsbuegel (3)      D -> Anzahl");
  number_line(proposal.enclosing_stirrup_ds);
  number_line(proposal.enclosing_stirrup_count);
  text_line("Vertikale Konsolbuegel       (4)      D -> Anzahl");
  number_line(proposal.corbel_stirrup_ds);
  number_line(proposal.corbel_stirrup_count);
  text_line("Vertikale Konsolbuegel (4) D -> Abstand  ->  D Laengseisen (5)");
  number_line(proposal.vertical_stirrup_ds);
  number_line(proposal.vertical_stirrup_spacing);
  number_line(proposal.corner_bar_ds);
  text_line("Alternative: Halfen HBT mit Buegel Typ 7   Typ -> D -> Abstand");
  // Type 0 means that no connection element is offered; its lines are written all the same.
  number_line(e.hbt_type);
  number_line(e.hbt_ds);
  number_line(e.hbt_spacing);
  text_line("laut Halfen Katalog weitere Masse          b1 -> lue -> h (mm)");
  millimetre_line(e.hbt_b1);
  millimetre_line(e.hbt_lue);
  millimetre_line(e.hbt_h);
  text_line("zusaetzliche Buegel im nachtraeglichen Querschnitt erf. wenn = 111");
  number_line(e.hbt_extra_stirrup_code);
  // Unlike the listing, which mentions the rows only above 1, this line is written for 0 or 1 row
  // too, because dropping it would shift the row count below.
  text_line("Ausfuehrung" + number_item(e.hbt_rows) + "* untereinander anordnen.");
  number_line(e.hbt_rows);
  close_file(cad_file_number);
}

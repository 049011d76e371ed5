// The CAD hand-over file "kv_lager.aus": 48 lines of labels and values, the
// numbers in their shortest text with one blank after them.
#include "bearing_cad_export.h"

#include "bar_proposals.h"
#include "bearing_files.h"
#include "number_text.h"
#include "text_files.h"

namespace {

constexpr int cad_file_number = 2;
constexpr float no_bearing_size = 9999;   // width and length when no bearing was found
constexpr float hand_choice_count = 999;  // bars chosen by hand

void text_line(const std::string& text) { write_line(cad_file_number, text); }

void number_line(float value) { write_number(cad_file_number, value, true); }

// Type, size and (with dowels) the holes, in bare number texts.
std::string designation_of(const bearing_values& b) {
  std::string designation = b.bearing_type_name + "," + number_text(b.bearing_width) + "*" +
                            number_text(b.bearing_length) + "*" + number_text(b.bearing_thickness) +
                            "mm";
  if (b.dowel_count > 0) {
    // GCC 12: a character before a text, not a literal (cmake/gcc12_work_arounds.md).
    designation +=
        ',' + number_text(b.dowel_count) + "* Bohrung" + number_text(b.dowel_hole_diameter) + "mm";
  }
  return designation;
}

// Pfeifer sleeve size for the dowel; " 0" without a dowel.
void write_sleeve_size(float d) {
  if (d < 1 || d == friction_only_code) {
    text_line(" 0");
    return;
  }
  if (d > 1 && d < 17) text_line(" 16");
  if (d > 16 && d < 21) text_line(" 20");
  if (d > 20) text_line(" 30");
}

// Count, diameter and legs of a bar proposal; 999, 20, 4 when the bars are
// chosen by hand.
void take_bar_row(const bar_proposal_row* row, float& count, float& diameter, float& legs) {
  count = hand_choice_count;
  diameter = 20;
  legs = 4;
  if (row == nullptr) return;
  count = row->bar_count;
  diameter = row->bar_diameter;
  legs = row->bar_legs;
}

}  // namespace

void bearing_cad_export(bearing_program& program) {
  bearing_values& b = program.bearing;
  const material_selection& m = program.materials;
  open_file(bearing_cad_name, file_mode::writing, cad_file_number);
  text_line("Ergebnisdatei KV-Lager zur Weiterverarbeitung in CAD zu Pos.:");
  text_line(program.head.position_number);
  text_line("Normerkennung   111 = alte 1045   112 = neue 1045");
  number_line(m.norm_code);
  text_line(m.norm_name + " -> Beton -> Betonstahl");
  number_line(b.concrete_class);
  number_line(b.beta_s);
  text_line("Vertikale Last  ->  Horizontale Last (KN)  ->  Drehwinkel (Bogenmass)");
  number_line(b.vertical_load);
  number_line(b.horizontal_load);
  number_line(b.rotation_class);
  text_line("Geometrie  Max. Lager - Breite (b)  ->  Max. Lager Laenge (a)      (mm)");
  number_line(b.max_bearing_width);
  number_line(b.max_bearing_length);
  text_line("LMW Baulager Bezeichnung");
  number_line(b.bearing_type_code);
  text_line(b.bearing_type_name);
  b.bearing_designation = designation_of(b);
  text_line(b.bearing_designation);
  text_line("Elastomer Lager    Breite  ->  Laenge = Tiefe  ->  Dicke           (mm)");
  // No proposal written yet: the file describes the no-solution block.
  const bool no_solution = b.first_proposal_code == first_proposal_open_code;
  number_line(no_solution ? no_bearing_size : b.bearing_width);
  number_line(no_solution ? no_bearing_size : b.bearing_length);
  number_line(b.bearing_thickness);
  text_line("Elastomer Lager    Anzahl Dorn Bohrungen  ->  Durchmesser Bohrung  (mm)");
  number_line(b.dowel_count);
  number_line(b.dowel_hole_diameter);
  text_line("Querkraft Dorn     Anzahl  ->  Durchmesser (1111 bedeutet nur Reibung)");
  number_line(b.dowel_count);
  number_line(b.dowel_diameter);
  text_line("Alternativ Pfeifer Huelse(n) Rd   Typ 682 mit Gewindestange 8.8");
  write_sleeve_size(b.dowel_diameter);
  text_line(b.notch_height == 0 ? "Traegerauflager" : "Ausgeklinkte Traegerenden");
  text_line("Traegerhoehe -> Breite -> Hoehe Ausklinkung -> Laenge Ausklinkung  (cm)");
  number_line(b.beam_height);
  number_line(b.support_width);
  number_line(b.notch_height);
  number_line(b.support_length);
  text_line("Horizontale Schlaufen  erf. AS (cm2) Vorschlag  Anzahl - D - schnittig");
  number_line(b.loop_area);
  take_bar_row(loop_proposal_for(b.loop_area), b.loop_bar_count, b.loop_bar_diameter, b.bar_legs);
  number_line(b.loop_bar_count);
  number_line(b.loop_bar_diameter);
  number_line(b.bar_legs);
  text_line("Vertikale Buegel       erf. AS (cm2) Vorschlag  Anzahl - D - schnittig");
  number_line(b.stirrup_area);
  take_bar_row(stirrup_proposal_for(b.stirrup_area), b.stirrup_bar_count, b.stirrup_bar_diameter,
               b.bar_legs);
  number_line(b.stirrup_bar_count);
  number_line(b.stirrup_bar_diameter);
  number_line(b.bar_legs);
  text_line("Empfohlen Schraegeisen erf. AS (cm2) nur einbauen wenn sinnvoll");
  number_line(b.inclined_bar_area);
  close_file(cad_file_number);
  b.cad_file_code = cad_file_written_code;
}

/*
 * Writes the design of a pass to the CAD hand-over file when its weight entitles it to replace the
 * one already there. The decision rests on cad_file_weight, which lives in the plate values across
 * passes, so pass 1 has to come before passes 2 and 3. Once a write is due, the file is opened,
 * filled line by line in a fixed order and closed within the same call, and small helpers round
 * the weight and distances on the way.
 */
#include "cad_handover_file.h"

#include <string>

#include "arithmetic.h"
#include "plate_arithmetic.h"
#include "stud_anchorage.h"
#include "text_files.h"

namespace {

constexpr int cad_file_number = 2;  // free: the input files are closed by now

constexpr double through_bored_thickness = 20;  // mm, from here on bored through

void text_line(const std::string& text) { write_line(cad_file_number, text); }

void number_line(float value) { write_number(cad_file_number, value, true); }

// One line of two items: the second is skipped when the first fails.
void two_item_line(const std::string& first, const std::string& second) {
  if (write_text(cad_file_number, first)) write_line(cad_file_number, second);
}

}  // namespace

// Changes the plate as well as answering, so call it once per pass. Weights of 40, 38 and 45 kg in
// passes 1 to 3 write, skip and write, leaving 45 as the weight on file.
bool cad_write_due(contact_plate_values& plate) {
  if (plate.pass_number == 1) {
    plate.cad_file_weight = plate.plate_weight;
    return true;
  }
  if (plate.pass_number == 2 || plate.pass_number == 3) {
    // Unrounded weights are compared, and an equally heavy plate replaces the earlier one.
    if (plate.plate_weight < plate.cad_file_weight) return false;
    plate.cad_file_weight = plate.plate_weight;
  }
  return true;
}

// A weight of x.25 or x.75 kg gives a whole number of tenths exactly; the
// binary 0.05 must not cut it one tenth lower.
float cad_weight_value(float plate_weight) {
  // 12.25 kg gives 12.30 x 10 = 123 tenths and so 12.3; 12.24 gives 122.9, cut to 122 and so 12.2.
  const double tenths = static_cast<double>((wide(plate_weight) + 0.05) * 10);
  return stored(decimal_integer_part(tenths) / 10);
}

float cad_edge_distance_value(float stud_edge_distance) {
  // A half goes down: 52.5 becomes 52.9 and is cut to 52, while 52.7 becomes 53.1 and gives 53.
  return stored(integer_part(static_cast<double>(wide(stud_edge_distance) + 0.4)));
}

float cad_axis_distance_value(float plate_side, float stud_edge_distance, float count) {
  // `count` studs have count - 1 gaps, so count must not be 1. A 300 mm side with 50 mm edges and
  // 3 studs gives 200 / 2 = 100 mm. Storing before the cut lets a quotient a hair below a whole
  // millimetre settle on it.
  const float distance =
      stored((wide(plate_side) - 2 * wide(stud_edge_distance)) / (wide(count) - 1));
  return stored(integer_part(distance));
}

void write_cad_handover_file(contact_plate_program& program) {
  contact_plate_values& plate = program.plate;
  // A pass that is not due leaves the file and stud_end_code as they were.
  if (!cad_write_due(plate)) return;
  open_file(cad_handover_file_name, file_mode::writing, cad_file_number);
  text_line("Ergebnisdatei KV-Kontaktplatte Weiterverarbeitung in CAD zu Pos.:");
  text_line(program.head.position_number);
  // The second item gives the order of the three numbers that follow without labels of their own.
  two_item_line(program.materials.norm_name, " -> Beton -> Betonstahl -> Profilstahl ");
  number_line(plate.concrete_class);
  number_line(plate.rebar_strength);
  number_line(program.materials.steel_key);
  text_line("Platten - Hoehe - Breite - Dicke (mm) - Gewicht (kg)");
  number_line(plate.plate_height);
  number_line(plate.plate_width);
  number_line(plate.plate_thickness);
  number_line(cad_weight_value(plate.plate_weight));
  text_line("Bolzen - Durchmesser (mm)               ");
  number_line(plate.stud_diameter);
  text_line("Bolzen - Reihen untereinander           (Stueck) ");
  number_line(plate.stud_rows);
  text_line("Bolzen - Anzahl pro Reihe nebeneinander (Stueck) ");
  number_line(plate.studs_per_row);
  text_line("Bolzen - Laenge (mm)  ");
  number_line(plate.stud_length);
  // Must be set before the code is written two lines further down, and needs the end type already
  // decided.
  plate.stud_end_code = is_angled_end(plate.decided_end_type) ? angled_end_code : straight_end_code;
  two_item_line("Bolzen - Ende ist " + plate.stud_end_text, "  111 = Schlaufe  112 = gerades Ende");
  number_line(plate.stud_end_code);
  text_line("Randabstand der Bolzen zur Kontaktplatte        (mm)");
  number_line(cad_edge_distance_value(plate.stud_edge_distance));
  text_line("Achsabstand der Bolzen vertikal untereinander   (mm)");
  number_line(
      cad_axis_distance_value(plate.plate_height, plate.stud_edge_distance, plate.stud_rows));
  text_line("Achsabstand der Bolzen horizontal nebeneinander (mm)");
  number_line(
      cad_axis_distance_value(plate.plate_width, plate.stud_edge_distance, plate.studs_per_row));
  text_line("Kehlnaehte (mm)");
  // In mm only once size_fillet_weld has finished; during a trial the same field holds cm.
  number_line(plate.weld_size);
  text_line("Bolzen durchbohren beidseitig schweissen  111 = ja  112 = nein");
  // Exactly 20 mm already counts as bored through: 20 gives 111, 19 gives 112.
  number_line(plate.plate_thickness >= through_bored_thickness ? through_bored_code
                                                               : not_bored_code);
  // Frees the file number, which a later pass that is due opens again.
  close_file(cad_file_number);
}

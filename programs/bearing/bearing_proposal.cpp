// The output of a trial: the proposal of an accepted bearing, and the block
// that says no bearing can be designed.
#include "bearing_arithmetic.h"
#include "bearing_listing.h"
#include "corrected_input_mark.h"
#include "en1337_check.h"
#include "fire_resistance.h"
#include "listing_output.h"
#include "number_text.h"

namespace {

// Design level: the characteristic value times 1.4, stored before printing.
float design_value(float characteristic) {
  // The product is formed in long double and rounded once: a characteristic 10 gives 14.
  return stored(1.4 * static_cast<long double>(characteristic));
}

bool has_dowel(const bearing_values& b) {
  // Both 0 and friction_only_code stand in the diameter field as codes, so neither may be printed
  // as a size in mm.
  return b.dowel_diameter != 0 && b.dowel_diameter != friction_only_code;
}

bool checked_analog_en1337(float code) {
  // Types 2, 3 and 42 are left out. The codes are small whole numbers, which a float holds
  // exactly, so comparing with == is reliable.
  return code == 1 || code == 11 || code == 12 || code == 31 || code == 40 || code == 41;
}

// H / V above the 32-bit 0.1 (the quotient unrounded); without vertical
// load any horizontal load counts as above it.
bool horizontal_load_share_high(const bearing_values& b) {
  // Keeps the division below from a zero divisor; with both loads 0 the share is not high.
  if (b.vertical_load == 0) return b.horizontal_load > 0;
  // The 32-bit 0.1 lies slightly above one tenth, so H = 10 and V = 100 do not count as high,
  // while H = 11 does.
  return static_cast<long double>(b.horizontal_load) / b.vertical_load > stored(0.1);
}

void write_proposal_block(bearing_values& b) {
  // The general part sets this code to 222, so it must have run before; with any other value the
  // proposal is announced as an alternative to an earlier one.
  if (b.first_proposal_code != first_proposal_open_code) {
    listing_line("                - - -   oder   - - -");
  }
  listing_line(" ");
  listing_line("Typ  " + b.bearing_type_name + "   Dicke" + number_item(b.bearing_thickness) +
               "mm");
  listing_line("====================================================");
  listing_line(using_text("    Lager Breite        ##### mm", b.bearing_width));
  listing_text(using_text("    Lager Laenge = Tiefe##### mm", b.bearing_length));
  print_fire_resistance(b);
  // The 50 mm least size can exceed a support too small for it.
  if (b.bearing_width > b.max_bearing_width || b.bearing_length > b.max_bearing_length) {
    listing_line(
        "    ACHTUNG ! Lager groesser als max. Lagergroesse - Randabstand unterschritten !");
  }
  if (has_dowel(b)) {
    // The count appears twice because each dowel has its own hole; the hole and dowel diameters
    // are separate values.
    listing_line("    mit" + number_item(b.dowel_count) + "* Bohrung D=" +
                 number_item(b.dowel_hole_diameter) + "mm fuer" + number_item(b.dowel_count) +
                 "* Querkraft-Dorn mit D=" + number_item(b.dowel_diameter) + "mm");
  }
  listing_line(" ");
  // This row and the next are built in two parts: the characteristic value k, then the design
  // value d that is 1.4 times as large.
  listing_text(using_text("    zul. Spannung      k#####.## N/mm2", b.allowable_stress));
  listing_line(using_text("  d#####.## N/mm2", design_value(b.allowable_stress)));
  listing_text(using_text("    zul. Auflagerkraft k#####.## KN   ", b.allowable_force));
  listing_line(using_text("  d#####.## KN", design_value(b.allowable_force)));
  listing_line("    ---------------------------------------------------");
  listing_text(using_text("    vorh.Auflagerkraft k#####.## KN", b.vertical_load));
  // The mark refers to the vertical load at the start of the row, not to the percentage beside it.
  listing_line(with_corrected_mark(using_text("  = ### % Ausnutzung", b.utilisation_percent),
                                   b.vertical_load_corrected));
  listing_line(
      using_text("    Drehwinkel - Klasse betraegt ##.### rad (Bogenmass)", b.rotation_class));
  if (b.rotation_class == 0) {
    listing_line(" -> Erhoehte Anforderung an die Planparallelitaet der Bauteile!");
  }
  // The codes for a cut class are 111, 122 and 1112, all above 100; 0 means the class was not cut.
  if (b.rotation_reduction_code > 100) {
    listing_line(" -> Drehwinkel - Klasse gegenueber den Eingabedaten reduziert!");
  }
  listing_line(" ");
  if (checked_analog_en1337(b.bearing_type_code)) check_en1337(b);
}

}  // namespace

void write_trial_output(bearing_program& program) { write_proposal_block(program.bearing); }

// Only reads the bearing, whose thickness and loads are those left after the last trial.
void write_no_solution_block(bearing_program& program) {
  const bearing_values& b = program.bearing;
  listing_line(" ");
  listing_line("    Es ist zu der vorh. Geometrie und Belastung");
  listing_line("    keine Lagerbemessung moeglich!");
  listing_line("    ------------------------------");
  listing_line("");
  listing_line("    ggf. muessen die Auflagerflaechen vergroessert werden !");
  if (horizontal_load_share_high(b)) {
    listing_line("    oder die Horizontal Last verringern ! (evtl. ausschliessen)");
  }
  // The advice names 5 or 10 mm, so it is given only above that: 15 mm prints it, 10 mm does not.
  if (b.bearing_thickness > 10) {
    listing_line("    oder die Lager-Dicke verringern ! (z.B. auf 5 oder 10 mm)");
  }
  listing_line(" ");
}

#include "overview_rows.h"

#include "building_arithmetic.h"
#include "building_listing.h"
#include "number_text.h"

void write_axis_rows(const building_values& b) {
  listing_line("Eingabedaten ACHSEN");
  listing_line(using_text("Allgemeiner Achsabstand   A1####.## m", b.axis_a1) +
               "  Anzahl Achsen       " + number_item(b.axis_count));
  listing_line(using_text("Achsabstand Aussen Achsen A2####.## m", b.axis_a2));
  listing_line(using_text("Achsabstand Mittel Achsen A3####.## m", b.axis_a3) +
               "  Anzahl Mittel Achsen" + number_item(b.mid_axis_count));
}

void write_section_row(const std::string& label, char index, float sx, float sy, float& area) {
  area = stored(wide(sx) * sy);
  const std::string n(1, index);
  listing_line(using_text(label + "Sx " + n + "###.## m", sx) +
               using_text("  Sy " + n + "###.## m", sy) +
               using_text("  Flaeche " + n + "###.### m2", area));
}

void write_height_rows(const building_values& b) {
  listing_line("Eingabedaten HOEHEN");
  listing_line(using_text("Geschosshoehe im  EG H1#####.## m", b.storey_h_eg));
  listing_line(using_text("Geschosshoehe der OG H2#####.## m", b.storey_h_og) +
               "  Anzahl der Obergeschosse" + number_item(b.og_count));
  listing_line(using_text("Geschosshoehe im  DG H3#####.## m", b.storey_h_dg));
}

void write_dimension_rows(const building_values& b) {
  listing_line("Gebaeudeabmessungen");
  listing_line(using_text("Laenge#####.## m", b.building_length) +
               using_text("   Breite#####.## m", b.building_width) +
               using_text("   Flaeche#######.## m2", b.building_area));
  listing_line(using_text("Hoehe #####.## m", b.building_height) +
               using_text("   Volumen#######.## m3", b.building_volume));
}

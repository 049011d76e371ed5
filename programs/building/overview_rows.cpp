/*
 * Formats rows of building data for two callers: one marks corrected inputs, the other passes an
 * empty set of marks. The functions print what the building values hold at the time of the call,
 * so derived values such as area and volume have to be up to date beforehand. Printing leaves the
 * building values alone, except that the section row also stores the area it prints.
 */
#include "overview_rows.h"

#include "building_arithmetic.h"
#include "building_listing.h"
#include "number_text.h"

// A row with two values is marked as soon as either of them was corrected; the mark doesn't tell
// which one.
void write_axis_rows(const building_values& b, const corrected_inputs& marks) {
  using v = input_at;
  listing_line("Eingabedaten ACHSEN");
  listing_line(using_text("Allgemeiner Achsabstand   A1####.## m", b.axis_a1) +
                   "  Anzahl Achsen       " + number_item(b.axis_count),
               marks.any({v::axis_a1, v::axis_count}));
  listing_line(using_text("Achsabstand Aussen Achsen A2####.## m", b.axis_a2),
               marks.any({v::axis_a2}));
  listing_line(using_text("Achsabstand Mittel Achsen A3####.## m", b.axis_a3) +
                   "  Anzahl Mittel Achsen" + number_item(b.mid_axis_count),
               marks.any({v::axis_a3, v::mid_axis_count}));
}

// The area is written back through the reference, so a caller that skips this row leaves its area
// field as it was. A wall of 0.24 m by 2.50 m stores 0.600 m2.
void write_section_row(const std::string& label, char index, float sx, float sy, float& area,
                       bool corrected) {
  area = stored(wide(sx) * sy);
  // Label and index become part of the number pattern, so a # in either would be read as a digit
  // place.
  const std::string n(1, index);
  listing_line(using_text(label + "Sx " + n + "###.## m", sx) +
                   using_text("  Sy " + n + "###.## m", sy) +
                   using_text("  Flaeche " + n + "###.### m2", area),
               corrected);
}

void write_height_rows(const building_values& b, const corrected_inputs& marks) {
  using v = input_at;
  listing_line("Eingabedaten HOEHEN");
  listing_line(using_text("Geschosshoehe im  EG H1#####.## m", b.storey_h_eg),
               marks.any({v::storey_h_eg}));
  listing_line(using_text("Geschosshoehe der OG H2#####.## m", b.storey_h_og) +
                   "  Anzahl der Obergeschosse" + number_item(b.og_count),
               marks.any({v::storey_h_og, v::og_count}));
  listing_line(using_text("Geschosshoehe im  DG H3#####.## m", b.storey_h_dg),
               marks.any({v::storey_h_dg}));
}

// Takes no correction flag, so this row is never marked. The caller decides whether the slab has a
// thickening at all.
void write_thickening_row(const std::string& floor, float hv, float bv) {
  listing_line(using_text("Verstaerkung HV " + floor + "###.## m", hv) +
               using_text("   Mind. Breite BV " + floor + "###.## m", bv));
}

void write_slab_load_row(const std::string& floor, float self, float finish, float live,
                         bool corrected) {
  listing_line(using_text("Decke ueber " + floor + "####.## kN/m2", self) +
                   using_text("   ####.## kN/m2", finish) + using_text("   ####.## kN/m2", live),
               corrected);
}

// Compares with exactly 0, so a negative load or moment counts as an additional load too.
bool has_additional_loads(const building_values& b) {
  return b.hload_eg != 0 || b.mload_eg != 0 || b.hload_og != 0 || b.mload_og != 0 ||
         b.hload_dg != 0 || b.mload_dg != 0;
}

// Writes all three slabs once called, including those whose load and moment are 0; the results
// summary first asks has_additional_loads.
void write_additional_load_rows(const building_values& b, const corrected_inputs& marks) {
  using v = input_at;
  listing_line("Eingabedaten zusaetzliche Gebaeude Lasten");
  // The marks are worked out per slab while the table is built, from the load and the moment of
  // that slab together.
  const struct {
    const char* floor;
    float h;
    float m;
    bool corrected;
  } rows[] = {{"EG", b.hload_eg, b.mload_eg, marks.any({v::hload_eg, v::mload_eg})},
              {"OG", b.hload_og, b.mload_og, marks.any({v::hload_og, v::mload_og})},
              {"DG", b.hload_dg, b.mload_dg, marks.any({v::hload_dg, v::mload_dg})}};
  for (const auto& row : rows) {
    listing_line(
        using_text(std::string("Decke ueber ") + row.floor + " horizontale Last######.## kN",
                   row.h) +
            using_text("   Moment######.## kNm", row.m),
        row.corrected);
  }
  listing_line("   ");
}

// Derives nothing itself: length, width, area, height and volume must have been set before.
void write_dimension_rows(const building_values& b) {
  listing_line("Gebaeudeabmessungen");
  listing_line(using_text("Laenge#####.## m", b.building_length) +
               using_text("   Breite#####.## m", b.building_width) +
               using_text("   Flaeche#######.## m2", b.building_area));
  listing_line(using_text("Hoehe #####.## m", b.building_height) +
               using_text("   Volumen#######.## m3", b.building_volume));
}

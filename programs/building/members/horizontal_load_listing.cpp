// The listing of the horizontal loads: the earthquake section and the two
// overview tables.
#include <string>

#include "building_arithmetic.h"
#include "building_listing.h"
#include "horizontal_loads.h"
#include "load_table_block.h"
#include "number_text.h"
#include "text_files.h"

namespace {

// Needs ruler_67, which write_input_listing sets, so the input block has to be written earlier.
void write_section_heading(const building_values& b, const std::string& heading) {
  listing_line("   ");
  listing_line("   ");
  listing_line(heading);
  listing_line(b.ruler_67);
}

void write_quake_section(const building_values& b) {
  write_section_heading(b, "ERDBEBEN horizontale Ersatzlasten - vereinfachtes Verfahren");
  // Masses in tonnes: kN / 10.
  listing_line(using_text("Stuetzen und Waende Eigengewicht #########.## t",
                          stored(wide(b.member_weight_total) / 10)));
  listing_line(using_text("Geschossdecken Eigengewicht      #########.## t",
                          stored(wide(b.slab_weight_gk) / 10)));
  listing_line(using_text("Geschossdecken Anteil Nutzlasten #########.## t",
                          stored(wide(b.slab_weight_qk) / 10)) +
               " nach EC 8");
  // building_weight is the sum of the three weights listed above, formed in compute_quake_mass.
  listing_line(using_text("Summe aller Massen               #########.## t",
                          stored(wide(b.building_weight) / 10)));
  // quake_sd_max is assigned only for zones from 0 up, the same condition under which this section
  // is written.
  listing_line(using_text("Sd max fuer Bedeutungs-Kat. II   #########.## ", b.quake_sd_max));
  // The force before the factors of distribute_quake_force. 1000 kN here become 1000 * 1.15 * 1.2
  // / 1.75 = 788.57 kN for the members, so the tables below do not add up to this line.
  listing_line(using_text("Gesamterdbeben Ersatzkraft       #########.## kN in jeder Richtung",
                          b.quake_force_total));
  listing_line("wird nachfolgend mit Torsionsfaktor etc. beruecksichtigt!");
}

// One value per load kind and member, at one floor.
struct floor_values {
  // Filled by position from braced lists. As the six values are floats, a swapped order still
  // compiles and would put loads in the wrong row or column.
  float wind_col, wind_wall, quake_col, quake_wall, extra_col, extra_wall;
};

// Both columns show the column value.
void write_blocks(const building_values& b, const floor_values& og, const floor_values& eg,
                  const std::string& wall_unit) {
  const auto rows = [](const floor_values& v) {
    return std::array<load_table_row, 3>{
        load_table_row{"           Wind Lasten", v.wind_col, v.wind_col, v.wind_wall},
        load_table_row{" Ersatzlasten Erdbeben", v.quake_col, v.quake_col, v.quake_wall},
        load_table_row{"   Zusaetzliche Lasten", v.extra_col, v.extra_col, v.extra_wall}};
  };
  // The upper block appears only with upper floors and ends with a rule that separates it from the
  // ground-floor block, which is last and needs none.
  if (b.og_count > 0) write_load_table_block(load_block_upper_heading, rows(og), wall_unit, true);
  write_load_table_block(load_block_ground_heading, rows(eg), wall_unit, false);
}

}  // namespace

// Reads only stored results, so compute_horizontal_loads has to run before it. The earthquake rows
// of both tables are printed for a negative zone too, although the section above them is then
// skipped.
void write_horizontal_loads(const building_values& b, float quake_zone) {
  if (quake_zone >= 0) write_quake_section(b);

  write_section_heading(b, "UEBERSICHT DER HORIZONTALLASTEN charakteristische Gebaeudelasten");
  // Shears from the _v_ fields, upper floors first and then the ground floor.
  write_blocks(b,
               {b.wind_col_v_og, b.wind_wall_v_og, b.quake_col_v_og, b.quake_wall_v_og,
                b.extra_col_v_og, b.extra_wall_v_og},
               {b.wind_col_v_eg, b.wind_wall_v_eg, b.quake_col_v_eg, b.quake_wall_v_eg,
                b.extra_col_v_eg, b.extra_wall_v_eg},
               "kN");

  write_section_heading(b, "UEBERSICHT DER MOMENTENBELASTUNG charakteristische Gebaeudelasten");
  // Same order of arguments as above, taken from the _m_ fields and labelled in kNm.
  write_blocks(b,
               {b.wind_col_m_og, b.wind_wall_m_og, b.quake_col_m_og, b.quake_wall_m_og,
                b.extra_col_m_og, b.extra_wall_m_og},
               {b.wind_col_m_eg, b.wind_wall_m_eg, b.quake_col_m_eg, b.quake_wall_m_eg,
                b.extra_col_m_eg, b.extra_wall_m_eg},
               "kNm");
  listing_line("   ");
}

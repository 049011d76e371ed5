/*
 * Writes the head of the listing and the laying length line to result_channel, which has to be
 * open by then. The values are those the last design pass left in slab and section, so a raised
 * thickness or a clamped overhang appears here in place of the typed one, with the two corrected
 * flags deciding on the mark. Values kept in calculation units are turned back into the units of
 * the input file.
 */
#include "slab_listing.h"

#include "corrected_input_mark.h"
#include "number_text.h"
#include "slab_arithmetic.h"
#include "text_files.h"

namespace {

void empty_lines(int count) {
  for (int i = 0; i < count; ++i) write_line(result_channel, "");
}

// Blanks before the mark of a value the program designs in place of the
// typed one.
constexpr int blanks_before_mark = 4;

}  // namespace

// A null second part means the text is complete as it stands. Types 4 and 5 are split behind the
// number field, because the overhang is filled into the first part and the rest follows it.
const wall_type_line wall_type_lines[5] = {
    {1, "Typ 1  Mittelwand steht auf beidseitiger Bodenplatte", nullptr},
    {2, "Typ 2  Aussenwand ohne Ueberstand mit Wandeinspannung", nullptr},
    {3, "Typ 3  Aussenwand ohne Ueberstand ohne Wandeinspannung", nullptr},
    {4, "Typ 4  Aussenwand mit ###.## ", "cm Ueberstand mit Wandeinspannung"},
    {5, "Typ 5  Aussenwand mit ###.## ", "cm Ueberstand ohne Wandeinspannung"},
};

void write_report_head(const ground_slab_values& slab, const section_design_data& section) {
  write_line(result_channel, "ELASTISCH GEBETTETE BODENPLATTE");
  write_line(result_channel, "===============================");
  for (const wall_type_line& line : wall_type_lines) {
    // A wall type outside 1 to 5 matches no row, and the head then has no type line.
    if (slab.wall_type != line.wall_type) continue;
    if (line.after_overhang == nullptr) {
      write_line(result_channel, line.text);
    } else {
      write_text(result_channel,
                 using_text(line.text, stored(static_cast<long double>(slab.overhang) * 100)));
      write_text(result_channel, line.after_overhang);
      write_line(result_channel,
                 with_corrected_mark("", slab.overhang_corrected, blanks_before_mark));
    }
  }
  empty_lines(2);
  write_line(result_channel, "                Boden-Platte");
  write_line(result_channel, "          #######################         ");
  write_text(result_channel, "          #                     #");
  // sec_d and sec_bu are set by design_strip_bending, so the sketch shows the strip as designed in
  // the last pass.
  write_line(result_channel, using_text("###.## cm", section.sec_d));
  write_line(result_channel, "          #######################");
  write_line(result_channel, using_text("                 ###.## cm", section.sec_bu));
  empty_lines(2);
  write_text(result_channel,
             using_text("   Plattendicke          ####.## cm", slab.slab_thickness));
  write_line(result_channel, with_corrected_mark("", slab.thickness_corrected, blanks_before_mark));
  empty_lines(1);
  // Back from kN/cm3 to the typed unit: 0.03 x 100 x 100 x 100 = 30000 kN/m3.
  write_line(result_channel,
             using_text("   Bettungs Modul        ####### kN/m3",
                        stored(static_cast<long double>(slab.subgrade_modulus) * 100 * 100 * 100)));
  empty_lines(1);
  write_line(result_channel,
             using_text("   zul. Bodenpressung      ##### kN/m2", slab.allowable_pressure));
  empty_lines(1);
  write_text(result_channel, using_text("   Streckenlast Vk       ####### kN/m", slab.wall_load));
  // The design load is the characteristic load times 1.4, so 100 kN/m prints as 140.
  write_line(result_channel, using_text("   Vd  ####### kN/m",
                                        stored(1.4 * static_cast<long double>(slab.wall_load))));
  empty_lines(9);
}

void write_laying_length(const ground_slab_values& slab) {
  write_line(result_channel,
             using_text("Erf. min. Verlegelaenge der Bewehrung ###.## m", slab.laying_length));
  write_line(result_channel, "");
}

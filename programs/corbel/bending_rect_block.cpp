/*
 * Turns a finished rect_section into the bending block of the listing: a head with the section
 * dimensions, the loads, then the zone depths and the steel lines. Nothing is designed here, so
 * compute_bending_rect must have filled the section first, and the caller then swaps in the
 * enlarged rect_h_eff. The section itself is only read.
 */
#include "bending_rect_block.h"

#include "corbel_arithmetic.h"
#include "number_text.h"
#include "section_block_head.h"
#include "text_files.h"

namespace {

// The line "erf. AS k =" with the bars of ds that cover it and the area
// they provide.
std::string steel_line(const std::string& label, float area, float bars, float ds) {
  // ds is in cm, so 10 * d gives mm, and / 400 * 100 amounts to / 4: three bars of 1.2 cm print as
  // 12 mm and 3.39 cm2.
  const real d = ds;
  return label + using_text("####.##", area) + "cm2 ,  " + number_item(bars) + "o" +
         number_item(stored(10 * d)) + "mm =" +
         using_text("####.##", stored(static_cast<real>(bars) * d * d * corbel_pi / 400 * 100)) +
         "cm2";
}

}  // namespace

void write_bending_rect(const rect_section& s, const material_selection& materials,
                        float dynamic_code) {
  const bool old_standard = materials.norm_code == norm_din_1045_88;
  const real p = s.rect_h_eff;
  // With h = 40, h' = 36 and d1 = 4 the caller hands in P = 40.5, which prints 40 and 36.
  // rect_edge_distance must still stem from the true effective depth.
  write_section_block_head("    B I E G E B E M E S S U N G  ", materials,
                           section_dimensions(s.rect_bo, s.rect_do, s.rect_b, stored(p - 0.5),
                                              stored(p - s.rect_edge_distance - 0.5)));
  // Under DIN 1045-1 the forces are shown as design values, 1.42 times.
  const real shown = old_standard ? 1 : 1.42;
  // rect_m_given is the moment before compute_bending_rect moved it to the tension steel; rect_m
  // would show the shifted one.
  write_line(result_channel,
             std::string(old_standard ? "    Belastung   :    vorh. M    ="
                                      : "    Belastung   :    vorh. Md   =") +
                 using_text("######.##", stored(shown * static_cast<real>(s.rect_m_given))) +
                 "  KNm");
  if (dynamic_code == dynamic_load) write_line(result_channel, dynamic_surcharge_line);
  write_line(result_channel,
             std::string(old_standard ? "                     vorh. N    ="
                                      : "                     vorh. Nd   =") +
                 using_text("######.##", stored(shown * static_cast<real>(s.rect_n))) + "  KN");
  write_line(result_channel, "");
  write_line(result_channel, "    Erf. Stahlquerschnitte");
  write_line(result_channel, "    ----------------------");
  write_line(result_channel, "    Druckzone / Zugzone   =" + using_text("####.#", s.rect_x) +
                                 "  /" + using_text("####.#", stored(p - s.rect_x - 0.5)) + " cm");
  // An area of exactly 0 still gets its line, with 0 bars.
  if (s.rect_as_compression < 0) {
    write_line(result_channel,
               "*** Biegebemessung nicht erfuellt: Konsole zu niedrig fuer Druckbewehrung ***");
  } else {
    write_line(result_channel, steel_line("    Druckzone : erf. AS 1 =", s.rect_as_compression,
                                          s.rect_bars_compression, s.rect_bar_diameter));
  }
  write_line(result_channel, steel_line("    Zugzone   : erf. AS 2 =", s.rect_as_tension,
                                        s.rect_bars_tension, s.rect_bar_diameter));
}

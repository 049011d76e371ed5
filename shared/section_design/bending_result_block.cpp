/*
 * Turns a finished bending design into the German text lines of the listing. The routine first
 * overwrites several working values of the section with their printed form, then writes the
 * heading, a norm-dependent block of material, section and loads, and finally the required areas.
 * It calculates no reinforcement itself, so the bending design must have run before it, and for
 * member output both bar proposals too. The tension proposal reads b_effective, which is changed
 * here, so it belongs before this call.
 */
#include "bending_result_block.h"

#include <cstddef>
#include <string>

#include "number_text.h"
#include "section_geometry.h"
#include "text_files.h"

namespace {

using real = long double;

// DIN 1045-1 design forces: the service forces times one combined partial
// safety factor for dead and live load.
constexpr double design_force_factor = 1.42;

float design_value(float service_value) {
  return static_cast<float>(design_force_factor * static_cast<real>(service_value));
}

void line(const std::string& text) { write_line(result_channel, text); }

// "Bo/Do/Bu/D/h' =" and the five values, each a number item, joined by "/".
std::string section_values(const section_design_data& s) {
  return number_item(s.work_bo) + "/" + number_item(s.work_do) + "/" +
         number_item(s.b_effective) + "/" + number_item(s.work_d) + "/" +
         number_item(s.h_print) + " cm";
}

// The continuation lines of a choice list start under its first choice.
const std::string choice_indent = std::string(36, ' ') + "oder ";

}  // namespace

void write_bending_result(section_design_data& section, const material_selection& materials) {
  const bool per_metre = section.bending_print_mode == slab_print_mode;

  // Undoes the flange widening for print: with a 30 cm web widened to 100 cm, the listing shows
  // 30. The copy comes before the cut, so b_before_flange keeps its full precision.
  section.b_effective = section.b_before_flange;
  section.work_bo = cut_to_one_decimal(section.work_bo);
  section.work_do = cut_to_one_decimal(section.work_do);
  section.b_effective = cut_to_one_decimal(section.b_effective);
  section.work_d = cut_to_one_decimal(section.work_d);
  section.h_print = cut_to_one_decimal(section.h_print);

  line(" ");
  line("BIEGEBEMESSUNG  " + materials.norm_name);
  line("==============");
  if (materials.norm_code == norm_din_1045_88) {
    line("Material    :   Beton  " + materials.concrete_name_b + "   Stahl  " +
         materials.rebar_name_b);
    line("Querschnitt : Bo/Do/Bu/D/h' =" + section_values(section));
    // m_design no longer holds the entered moment here but the one about the tension steel; with N
    // = 100, h = 45 and d1 = 5 they differ by 20 kNm.
    line("Belastung   :    vorh. M    =" + using_text("######.##", section.m_print) + "  KNm");
    line("                 vorh. N    =" + using_text("######.##", section.n_design) + "  KN");
  }
  // A norm code matching neither constant skips both blocks, yet the areas below are still
  // written.
  if (materials.norm_code == norm_din_1045_1) {
    line("Material    :   Beton  " + materials.concrete_name_c + "   Stahl  " +
         materials.rebar_name_c);
    line("Querschnitt : Bo/Do/Bu/H/d' =" + section_values(section));
    // The factor is applied only to the printed number, so 100 prints as 142 while m_print stays a
    // service value.
    line("Belastung   :    vorh. Md   =" + using_text("######.##", design_value(section.m_print)) +
         "  KNm");
    line("                 vorh. Nd   =" + using_text("######.##", design_value(section.n_design)) +
         "  KN");
  }
  line(" ");
  line("Erf. Stahlquerschnitte");
  line("----------------------");
  // Uses h_effective, not h_print, which has already been cut to one decimal.
  const float tension_zone =
      static_cast<float>(static_cast<real>(section.h_effective) - section.x_compression);
  line("Druckzone / Zugzone   =" + using_text("####.#", section.x_compression) + "  /" +
       using_text("####.#", tension_zone) + " cm");

  if (per_metre) {
    line("Druckzone : erf. AS 1 =" + using_text("####.#", section.as1_required) + " cm2/m " + " ");
    line("Zugzone   : erf. AS 2 =" + using_text("####.#", section.as2_required) + " cm2/m" + " ");
  } else {
    line("Druckzone : erf. AS 1 =" + using_text("####.#", section.as1_required) + " cm2 " +
         " gew.: " + section.compression_choices[0]);
    // Runs over all six places, so an unfilled choice still yields an "oder" line with nothing
    // after it.
    for (std::size_t i = 1; i < bar_choice_count; ++i) {
      line(choice_indent + section.compression_choices[i]);
    }
    line("Zugzone   : erf. AS 2 =" + using_text("####.#", section.as2_required) + " cm2 " +
         " gew.: " + section.tension_choices[0]);
    for (std::size_t i = 1; i < bar_choice_count; ++i) {
      line(choice_indent + section.tension_choices[i]);
    }
  }
  line(" ");
}

#include "shear_result_block.h"

#include <string>

#include "number_text.h"
#include "section_geometry.h"
#include "shear_design.h"
#include "text_files.h"

namespace {

using real = long double;

// DIN 1045-1 design forces: the service forces times one combined partial
// safety factor for dead and live load.
constexpr double design_force_factor = 1.42;

void line(const std::string& text) { write_line(result_channel, text); }

const std::string warning_rule(58, '-');

// Stirrup meshes that may replace two-legged stirrups where the spacing may
// reach 15 cm: mesh designation and the stirrup area it covers (two legs,
// cm2/m). Tested in this order, each one that covers as_shear overwrites the
// previous, so the lightest covering mesh remains.
struct stirrup_mesh_row {
  float designation;
  double area_at_most;  // cm2/m
};
constexpr stirrup_mesh_row stirrup_mesh_table[] = {
    {513, 10.26}, {377, 7.54}, {335, 6.70}, {257, 5.14}, {188, 3.76},
};
constexpr float mesh_spacing_needed = 15;  // cm

float stirrup_mesh_for(float area, float e_max) {
  float mesh = 0;
  if (e_max >= mesh_spacing_needed) {
    for (const stirrup_mesh_row& row : stirrup_mesh_table) {
      if (area <= row.area_at_most) mesh = row.designation;
    }
  }
  return mesh;
}

std::string section_values(const section_design_data& s) {
  return number_item(s.work_bo) + "/" + number_item(s.work_do) + "/" +
         number_item(s.b_effective) + "/" + number_item(s.work_d) + "/" +
         number_item(s.h_effective) + " cm";
}

void write_zone3_warning(const section_design_data& s) {
  line(" ");
  line(warning_rule);
  line("do =" + number_item(s.work_d) + " cm  < 30 cm  - Schubbereich 3 ist unzulaessig !");
  line(warning_rule);
  line("");
  line("Vorhandener Querschnitt kann bei gegebener Belastung");
  line(" nicht bemessen werden ! Evtl. Querschnitt erhoehen !");
  line(" =====");
  line(" ");
}

void write_member_part_stirrups(const section_design_data& s) {
  line("2 - schnittige Buegel ");
  line("---------------------");
  line("                ds               = " + using_text("######", s.ds_stirrup) + "     mm");
  line("                erf. e           = " + using_text("######.##", s.e_stirrup) + "  cm");
  line("                max. e           = " + using_text("######.##", s.e_max) + "  cm");
  line("");
}

// The slab verdict. DIN 1045-88 names it; under DIN 1045-1 the block says
// that shear reinforcement is required, except where no reinforcement can
// carry the stress: that verdict is named in the same words as under
// DIN 1045-88, so that no steel area passes for a design.
void write_slab_verdict(const section_design_data& s, bool din_1045_88, bool din_1045_1) {
  if (din_1045_88 || (din_1045_1 && slab_shear_too_high(s))) {
    line("(Fuer Platten Schubbereich " + s.slab_shear_text);
  } else if (din_1045_1) {
    line("                Platten Schubbewehrung ist erforderlich!");
  }
}

}  // namespace

void write_shear_result(section_design_data& section, const material_selection& materials) {
  const bool din_1045_88 = materials.norm_code == norm_din_1045_88;
  const bool din_1045_1 = materials.norm_code == norm_din_1045_1;
  const bool member_part =
      section.bending_print_mode != slab_print_mode && section.shear_print_mode != slab_print_mode;

  line(" ");
  line("SCHUBBEMESSUNG  " + materials.norm_name);
  line("==============");
  if (din_1045_88) {
    line("Material    :   Beton  " + materials.concrete_name_b + "   Stahl  " +
         materials.rebar_name_b);
  }
  if (din_1045_1) {
    line("Material    :   Beton  " + materials.concrete_name_c + "   Stahl  " +
         materials.rebar_name_c);
  }
  section.work_bo = cut_to_one_decimal(section.work_bo);
  section.work_do = cut_to_one_decimal(section.work_do);
  section.b_effective = cut_to_one_decimal(section.b_effective);
  section.work_d = cut_to_one_decimal(section.work_d);
  section.h_effective = cut_to_one_decimal(section.h_effective);
  if (din_1045_88) {
    line("Querschnitt : Bo/Do/Bu/D/h' =" + section_values(section));
    line("Belastung   :   vorh. Q          =" + using_text("######.##", section.q_print) + "  KN");
    line("");
  }
  if (din_1045_1) {
    const float design_force =
        static_cast<float>(design_force_factor * static_cast<real>(section.q_print));
    line("Querschnitt : Bo/Ho/Bu/H/d' =" + section_values(section));
    line("Belastung   :   vorh. Vd         =" + using_text("######.##", design_force) + "  KN");
    line("");
  }
  if (din_1045_88) {
    line("Schubbereich  " + number_item(section.shear_zone));
    line("-----------------");
  }
  line("Erf. Stahlquerschnitte");
  line("----------------------");
  if (din_1045_88) {
    line("                Tau o            = " + using_text("######.##", section.tau_0) +
         "  MN/m2");
  }
  if (section.shear_above_tau_03 == tau_03_exceeded) {
    line("Tau o > Tau o3 ! Schubspannung zu hoch - Querschnitt vergroessern !");
  }
  if (section.zone3_invalid == zone3_not_allowed) write_zone3_warning(section);
  line("                erf. as          = " + using_text("######.##", section.as_shear) +
       "  cm2/m");
  line("");

  if (member_part) {
    write_member_part_stirrups(section);
    if (section.e_stirrup > section.e_max) section.e_stirrup = section.e_max;
  }
  write_slab_verdict(section, din_1045_88, din_1045_1);
  if (member_part) {
    line("Ergebnis   :  Buegel o" + number_item(section.ds_stirrup) +
         "mm ,  e =" + using_text("####", section.e_stirrup) + " cm");
    section.mesh_alt = stirrup_mesh_for(section.as_shear, section.e_max);
    if (section.mesh_alt > 0) {
      line("Alternativ :  Buegel - Matte  R" + number_item(section.mesh_alt) + "A zulaessig.");
    }
    line("                         ==========================");
  }
}

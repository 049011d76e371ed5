#include "reinforcement_report.h"

#include <cmath>

#include "bar_mat_table.h"
#include "number_text.h"
#include "stability_report.h"
#include "text_files.h"
#include "wall_arithmetic.h"

namespace {

constexpr char moment_template[] = "######.## kNm/m";
constexpr char force_template[] = "######.## kN/m";
constexpr char steel_template[] = "######.## cm2/m";

// Design values under DIN 1045-1 are listed as 1.42 times the unfactored
// ones; the calculation itself stays with the global factor 1.75.
constexpr double listed_design_factor = 1.42;

void line(const std::string& text) { write_line(result_channel, text); }

float design_value(float value) { return stored(wide(value) * listed_design_factor); }

void force_line(const std::string& label, float value, const char* pattern) {
  line(label + using_text(pattern, value));
}

// The "erf. as" line of a section, or the not-met line of a section whose
// bending design failed in the last statics pass.
void steel_line(const std::string& label, float area, bool failed, const char* section) {
  if (failed) {
    line(pass_bound_line(std::string("Biegebemessung Schnitt ") + section));
  } else {
    force_line(label, area, steel_template);
  }
}

void write_material(const material_selection& m) {
  line("");
  line("Material fuer die Biegebemessung  " + m.norm_name);
  line(std::string(32, '-'));
  if (m.norm_code == norm_din_1045_88) {
    line("Beton  " + m.concrete_name_b + "     Stahl  " + m.rebar_name_b);
  }
  if (m.norm_code == norm_din_1045_1) {
    line("Beton  " + m.concrete_name_c + "     Stahl  " + m.rebar_name_c);
  }
  line("");
  line("");
}

void write_section_forces(float norm_code, const wall_values& w, const statics_failures& f) {
  const bool din_88 = norm_code == norm_din_1045_88;
  const bool din_1 = norm_code == norm_din_1045_1;
  const float stem_moment = w.section_moment[stem_section];
  const float toe_moment = w.section_moment[toe_section];
  const float heel_moment = w.section_moment[heel_section];
  line("Schnittgroessen und Bewehrung");
  line(std::string(29, '-'));

  if (din_88) {
    force_line("Aufgehende Wand       :         M = ", stem_moment, moment_template);
    force_line(" 1 - 1                          N = ", w.wall_axial_force, force_template);
  }
  if (din_1) {
    force_line("Aufgehende Wand       :        Md = ", design_value(stem_moment), moment_template);
    force_line(" 1 - 1                         Nd = ", design_value(w.wall_axial_force),
               force_template);
  }
  steel_line("                          erf. as = ", w.section_steel[stem_section],
             f.bending[stem_section], "1-1");
  line("");

  if (w.toe_length_l1 > 0) {
    if (din_88) force_line("Vorderer Sporn        :         M = ", toe_moment, moment_template);
    if (din_1) {
      force_line("Vorderer Sporn        :        Md = ", design_value(toe_moment),
                 moment_template);
    }
    steel_line(" 2 - 2                    erf. as = ", w.section_steel[toe_section],
               f.bending[toe_section], "2-2");
    line("");
  } else if (f.bending[toe_section]) {
    // A wall listed without toe still reports a toe section that failed.
    line(pass_bound_line("Biegebemessung Schnitt 2-2"));
    line("");
  }

  if (din_88) {
    force_line("Hinterer Sporn        :         M = ", heel_moment, moment_template);
    force_line(" 3 - 3                          N = ", w.heel_axial_force, force_template);
  }
  if (din_1) {
    force_line("Hinterer Sporn        :        Md = ", design_value(heel_moment), moment_template);
    force_line(" 3 - 3                         Nd = ", design_value(w.heel_axial_force),
               force_template);
  }
  steel_line("                          erf. as = ", w.section_steel[heel_section],
             f.bending[heel_section], "3-3");
  line("");
}

// Raises an area to the minimum; equal values keep the area.
float at_least(float area, float minimum) { return area < minimum ? minimum : area; }

}  // namespace

float face_min_area(float thickness_m) {
  float area = stored(wide(thickness_m) * 100 * 100 * 0.14 / 100);
  area = stored(wide(area) / 2);
  return at_least(area, 1.0);
}

wall_bar_mats propose_wall_bar_mats(wall_values& w) {
  wall_bar_mats mats;
  // Stem: its own required steel, at least the stem's face minimum.
  w.face_min_area = face_min_area(w.wall_thickness_d);
  w.bar_mat_need = at_least(std::fabs(w.section_steel[stem_section]), w.face_min_area);
  w.governing_area = w.bar_mat_need;
  w.wall_vertical_area = w.bar_mat_need;
  w.bar_mat_text = mats.stem = bar_mat_table(w.bar_mat_need);

  // Spurs: one mat for toe and heel, the larger need of the two (the toe's
  // counts even for a wall without toe), at least the foot's minimum.
  w.spur_section_max = std::fabs(w.section_steel[toe_section]);
  if (std::fabs(w.section_steel[heel_section]) > w.spur_section_max) {
    w.spur_section_max = std::fabs(w.section_steel[heel_section]);
  }
  w.face_min_area = face_min_area(w.foot_height_h1);
  w.bar_mat_need = at_least(w.spur_section_max, w.face_min_area);
  if (w.bar_mat_need > w.governing_area) w.governing_area = w.bar_mat_need;
  w.spur_horizontal_area = w.bar_mat_need;
  w.bar_mat_text = mats.spurs = bar_mat_table(w.bar_mat_need);

  // Corner diagonals: half the stem steel, at least the foot's minimum.
  w.bar_mat_need = at_least(stored(wide(w.wall_vertical_area) / 2), w.face_min_area);
  w.bar_mat_text = mats.corner_diagonal = bar_mat_table(w.bar_mat_need);
  w.corner_diagonal_area = w.bar_mat_need;

  // Corner bars: a quarter of the governing steel, at least the foot's
  // minimum, 5 % added for the laps.
  w.corner_distribution_area =
      at_least(stored(wide(w.governing_area) * 0.25), w.face_min_area);
  w.bar_mat_need = stored(wide(w.corner_distribution_area) * 1.05);
  w.corner_distribution_area = w.bar_mat_need;
  w.bar_mat_text = mats.corner_bars = bar_mat_table(w.bar_mat_need);
  return mats;
}

void write_reinforcement_body(const material_selection& materials, wall_values& wall,
                              const statics_failures& failures) {
  write_material(materials);
  write_section_forces(materials.norm_code, wall, failures);
  const wall_bar_mats mats = propose_wall_bar_mats(wall);
  line("Vorschlag  vertikale  Bewehrung" + mats.stem + " fuer die Wand");
  line("Vorschlag horizontale Bewehrung" + mats.spurs + " fuer den Sporn");
  line("        Empfehlung Schraegeisen" + mats.corner_diagonal + " in der Ecke");
  line("Eckeisen + Verteiler  Bewehrung" + mats.corner_bars + " umlaufend");
  line("   ... zuzueglich evtl. erf. Rissesicherungs-Bewehrungen!");
}

void write_reinforcement_report(retaining_wall_program& program) {
  write_reinforcement_body(program.materials, program.wall, program.failures);
}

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

// The rows of one design section; the stem and the heel carry an axial
// force, the toe none.
struct listed_section {
  int section;
  const char* name;   // up to the colon
  const char* cut;    // " 1 - 1"
  const char* check;  // the section in the not-met line
  float wall_values::*axial_force;
};

constexpr listed_section stem_rows = {stem_section, "Aufgehende Wand       :", " 1 - 1", "1-1",
                                      &wall_values::wall_axial_force};
constexpr listed_section toe_rows = {toe_section, "Vorderer Sporn        :", " 2 - 2", "2-2",
                                     nullptr};
constexpr listed_section heel_rows = {heel_section, "Hinterer Sporn        :", " 3 - 3", "3-3",
                                      &wall_values::heel_axial_force};

std::string section_not_met_line(const listed_section& rows, const statics_failures& failures) {
  return not_met_line(std::string("Biegebemessung Schnitt ") + rows.check, failures);
}

// Moment (and axial force) as computed under DIN 1045-88, as design values
// under DIN 1045-1; then the required steel, or the not-met line of a
// section whose bending failed in the last statics pass; then an empty line.
void write_section(const listed_section& rows, float norm_code, const wall_values& w,
                   const statics_failures& failures) {
  const bool din_88 = norm_code == norm_din_1045_88;
  const bool din_1 = norm_code == norm_din_1045_1;
  const float moment = w.section_moment[rows.section];
  const std::string name = rows.name;
  if (din_88) line(name + "         M = " + using_text(moment_template, moment));
  if (din_1) line(name + "        Md = " + using_text(moment_template, design_value(moment)));
  if (rows.axial_force != nullptr) {
    const float force = w.*rows.axial_force;
    const std::string cut = rows.cut;
    if (din_88) line(cut + std::string(26, ' ') + "N = " + using_text(force_template, force));
    if (din_1) {
      line(cut + std::string(25, ' ') + "Nd = " + using_text(force_template, design_value(force)));
    }
  }
  const std::string steel_label = rows.axial_force != nullptr
                                      ? std::string(26, ' ') + "erf. as = "
                                      : rows.cut + std::string(20, ' ') + "erf. as = ";
  if (failures.bending[rows.section]) {
    line(section_not_met_line(rows, failures));
  } else {
    line(steel_label + using_text(steel_template, w.section_steel[rows.section]));
  }
  line("");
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
  line("Schnittgroessen und Bewehrung");
  line(std::string(29, '-'));
  write_section(stem_rows, norm_code, w, f);
  if (w.toe_length_l1 > 0) {
    write_section(toe_rows, norm_code, w, f);
  } else if (f.bending[toe_section]) {
    // A wall listed without toe still reports a toe section that failed.
    line(section_not_met_line(toe_rows, f));
    line("");
  }
  write_section(heel_rows, norm_code, w, f);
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
  // minimum, then 5 % more; the raised area is the one priced.
  w.corner_distribution_area = at_least(stored(wide(w.governing_area) * 0.25), w.face_min_area);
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

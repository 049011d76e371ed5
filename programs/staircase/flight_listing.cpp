#include "flight_listing.h"

#include "bending_result_block.h"
#include "corrected_input_mark.h"
#include "flight_loads.h"
#include "mesh_proposal_listing.h"
#include "number_text.h"
#include "result_files.h"
#include "shear_design.h"
#include "shear_result_block.h"
#include "stored_value.h"
#include "text_files.h"

namespace {

void line(const std::string& text) { write_line(result_channel, text); }

void line_start(const std::string& text) { write_text(result_channel, text); }

void blank_lines(int count) {
  for (int i = 0; i < count; ++i) line(" ");
}

// The mark after a line whose value the program put in place of the typed
// one stands two blanks after the line.
constexpr int mark_blanks = 2;

// The profile lines: two templates and their values on one line each, a
// ruler before the treads, between them and the landings, and after.
struct profile_line {
  const char* left;
  float staircase_values::*left_value;
  const char* right;
  float staircase_values::*right_value;
  bool ruler_after;
  bool tread_row;  // a tread and a riser: marked where a set was replaced
};
constexpr profile_line profile_lines[] = {
    {"Unten erste  Auftritts-  Laenge  A ##.#### m", &staircase_values::tread_first,
     "   Hoehe  B ##.#### m", &staircase_values::riser_first, false, true},
    {"Allgemeine   Auftritts-  Laenge  E ##.#### m", &staircase_values::tread_general,
     "   Hoehe  D ##.#### m", &staircase_values::riser_general, false, true},
    {"Oben letzte  Auftritts-  Laenge  G ##.#### m", &staircase_values::tread_last,
     "   Hoehe  F ##.#### m", &staircase_values::riser_last, true, true},
    {"             Podesthoehe  Unten  1 ##.### m", &staircase_values::landing_height_bottom,
     "     Oben  4 ##.### m", &staircase_values::landing_height_top, false, false},
    {"             Konsolhoehe  Unten  2 ##.### m", &staircase_values::corbel_height_bottom,
     "     Oben  5 ##.### m", &staircase_values::corbel_height_top, false, false},
    {"             Konsollaenge Unten  3 ##.### m", &staircase_values::corbel_length_bottom,
     "     Oben  6 ##.### m", &staircase_values::corbel_length_top, true, false},
};

void write_profile(const staircase_values& s, const std::string& ruler) {
  // Each tread row prints a tread and a riser: a replaced set marks all three.
  const bool profile_replaced = s.treads_replaced || s.risers_replaced;
  line(ruler);
  for (const profile_line& row : profile_lines) {
    line_start(using_text(row.left, s.*row.left_value));
    line(with_corrected_mark(using_text(row.right, s.*row.right_value),
                             row.tread_row && profile_replaced, mark_blanks));
    if (row.ruler_after) line(ruler);
  }
}

void write_design_values(const staircase_values& s) {
  line("STATIK und BEMESSUNG   (mind. R90 wird erreicht)");
  line("====================");
  // The thickness line ends in a blank where it is not marked.
  const std::string thickness = using_text("Treppendicke d         ####.### m", s.stair_thickness);
  line(s.thickness_corrected ? with_corrected_mark(thickness, true, mark_blanks) : thickness + " ");
  // The volume carries the 15 % of the weight.
  const float volume = stored(static_cast<real>(s.stair_weight) / reinforced_concrete_weight);
  line_start(using_text("Treppengewicht         ####.##  KN fuer 1.00 m Breite", s.stair_weight));
  line(using_text("=###.## m3/m", volume));
  line(using_text("Statische Treppenlaenge####.##  m", s.static_stair_length));
  blank_lines(2);
  line("Belastung");
  line("---------");
  line(using_text("Treppenbelag      ####.## KN/m2", s.stair_finish_load));
  line(using_text("Unterdecke/Putz   ####.## KN/m2", s.stair_soffit_load));
  line(with_corrected_mark(using_text("Nutzlast          ####.## KN/m2", s.stair_live_load),
                           s.live_load_replaced, mark_blanks));
  blank_lines(2);
  line("Bemessung und Schnittgroessen   alles 1-fache Lasten");
  line("-----------------------------");
  line(using_text("Treppenlast       ####.## KN/m2", s.stair_load));
  line_start(using_text("Auflager Av = Bv  ####.## KN/m", s.support_force));
  line_start(using_text(" = Ag####.## KN/m", s.support_force_g));
  line(using_text(" + Aq####.## KN/m", s.support_force_q));
  line(using_text("Biegemoment M     ####.## KNm/m", s.stair_moment));
}

// A DIN 1045-1 flight whose shear stress is above the third slab limit
// must be made thicker; the listing says so after the block, unless the
// block's zone-3 or tau_03 lines already ask for a larger section.
bool needs_too_high_line(const section_design_data& section, const material_selection& materials) {
  return materials.norm_code == norm_din_1045_1 && slab_shear_too_high(section) &&
         section.zone3_invalid != zone3_not_allowed &&
         section.shear_above_tau_03 != tau_03_exceeded;
}

}  // namespace

void write_flight_listing(staircase_program& program) {
  const staircase_values& s = program.stair;
  open_result_files(program.texts, program.project, program.head, sketch_image::written);
  line("TREPPENLAUF");
  line("===========");
  line(using_text("          Gesamt Laenge        ####.### m", s.stair_length));
  line(using_text("          Gesamt Hoehe         ####.### m", s.stair_height));
  line(using_text("     Anzahl der Steigungen     ####   ", s.riser_count));
  blank_lines(4);
  write_profile(s, program.texts.ruler_66);
  blank_lines(3);
  write_design_values(s);
}

void write_flight_design_results(staircase_program& program) {
  section_design_data& section = program.section;
  section.bending_print_mode = slab_print_mode;
  if (section.m_design != 0) {
    section.n_design = 0;
    write_bending_result(section, program.materials);
    write_mesh_proposal(program.stair);
  }
  if (section.q_design != 0 && section.slab_shear_state > slab_shear_not_needed) {
    write_shear_result(section, program.materials);
    if (needs_too_high_line(section, program.materials)) {
      line("                Schubspannung zu hoch ! Treppendicke erhoehen !");
    }
  }
  section.bending_print_mode = 0;
}

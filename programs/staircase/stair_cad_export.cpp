#include "stair_cad_export.h"

#include <string>

#include "mesh_selection.h"
#include "stored_value.h"
#include "text_files.h"

namespace {

constexpr int cad_file_number = 2;

void text_line(const std::string& text) { write_line(cad_file_number, text); }

void number_line(float value) { write_number(cad_file_number, value, true); }

// Lines 10 and 11: the top bars of a top face that no mesh covers; an end
// tread above 1 m asks for the bottom set there as well, and then the
// larger of the two sets is written, the set for the larger need. Without
// top bars: the bottom set beside an end tread above 1 m, else 0 / 0.
bar_choice top_bars(const staircase_values& s) {
  const bool long_end_tread = s.tread_first > 1 || s.tread_last > 1;
  const bool top_face_bars = !s.top_bar_text.empty();
  if (top_face_bars && long_end_tread)
    return bar_set_for(s.top_bar_need > s.bar_need ? s.top_bar_need : s.bar_need);
  if (top_face_bars) return {s.top_bar_text, s.top_bar_ds, s.top_bar_spacing, 0};
  if (long_end_tread) return {s.bar_text, s.bar_ds, s.bar_spacing, 0};
  return {"", 0, 0, 0};
}

}  // namespace

void adapt_meshes_to_shear(staircase_values& s, const section_design_data& section) {
  if (section.slab_shear_state != slab_shear_needed) return;
  const float shear_half = stored(static_cast<real>(section.as_shear) / 2);
  // The top face raised to the half is covered as in the proposal: the
  // smallest mesh, or the largest with bars for the rest.
  if (s.mesh_need_top < shear_half) {
    s.mesh_need_top = shear_half;
    choose_top_face(s);
  }
  if (s.mesh_need_bottom < shear_half) {
    s.mesh_need_bottom = shear_half;
    s.mesh_bottom = q_mesh_for(s.mesh_need_bottom);
  }
}

void stair_cad_export(staircase_program& program) {
  staircase_values& s = program.stair;
  adapt_meshes_to_shear(s, program.section);
  open_file(stair_cad_name, file_mode::writing, cad_file_number);
  text_line("Ergebnisdatei KV-Treppe zur Weiterverarbeitung in CAD zu Pos.:");
  text_line(program.head.position_number);
  text_line("Normerkennung   111 = alte 1045   112 = neue 1045");
  number_line(program.materials.norm_code);
  text_line(program.materials.norm_name + " -> Beton -> Betonstahl");
  number_line(s.stair_concrete_class);
  number_line(program.working.beta_s);
  text_line("Biegebewehrung   Oben  -> Vorschlag Q-Matte -> D -> Abstand");
  number_line(q_mesh_number(s.mesh_top));
  const bar_choice top = top_bars(s);
  number_line(top.ds);
  number_line(top.spacing);
  text_line("Biegebewehrung   Unten -> Vorschlag Q-Matte -> D -> Abstand");
  number_line(q_mesh_number(s.mesh_bottom));
  number_line(s.bar_ds);
  number_line(s.bar_spacing);
  text_line("Auflager vertikale Buegel  -> D -> Abstand");
  number_line(s.landing_stirrup_diameter);
  number_line(s.landing_stirrup_spacing);
  text_line("LMW LAGERBAND C Dicke 10 mm    Breite (mm)");
  number_line(s.strip_width);
  close_file(cad_file_number);
}

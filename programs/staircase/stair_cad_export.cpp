#include "stair_cad_export.h"

#include <string>

#include "mesh_selection.h"
#include "stored_value.h"
#include "text_files.h"

namespace {

constexpr int cad_file_number = 2;

void text_line(const std::string& text) { write_line(cad_file_number, text); }

void number_line(float value) { write_number(cad_file_number, value, true); }

void adapt_mesh(float& need, float& mesh, float shear_half) {
  if (need < shear_half) {
    need = shear_half;
    mesh = q_mesh_for(need);
  }
}

}  // namespace

void adapt_meshes_to_shear(staircase_values& s, const section_design_data& section) {
  if (section.slab_shear_state != slab_shear_needed) return;
  const float shear_half = stored(static_cast<real>(section.as_shear) / 2);
  adapt_mesh(s.mesh_need_top, s.mesh_top, shear_half);
  adapt_mesh(s.mesh_need_bottom, s.mesh_bottom, shear_half);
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
  // The top bars are laid only where an end tread is longer than 1 m.
  const bool long_end_tread = s.tread_first > 1 || s.tread_last > 1;
  number_line(long_end_tread ? s.bar_ds : 0);
  number_line(long_end_tread ? s.bar_spacing : 0);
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

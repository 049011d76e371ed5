#include "slab_design_steps.h"

#include "bending_design.h"
#include "bending_result_block.h"
#include "material_file.h"
#include "mesh_proposal.h"
#include "report_texts.h"
#include "result_files.h"
#include "runtime_error.h"
#include "shear_design.h"
#include "shear_result_block.h"
#include "slab_input.h"
#include "slab_listing.h"
#include "slab_price.h"
#include "text_files.h"
#include "wall_cases.h"
#include "wall_punching.h"

void start_up_frame(ground_slab_program& program) {
  install_error_handler();
  prepare_report_texts(program.texts);
  read_material_file(program.materials, program.lines, program.faults, concrete_and_rebar_keys);
  read_project_file(program.project, program.lines, program.faults);
  load_unit_prices(program.materials, program.prices, program.faults);
}

void take_material_step(ground_slab_program& program) {
  take_active_material_values(program.materials, program.working);
  program.slab.slab_concrete_class = program.materials.norm_code == norm_din_1045_88
                                         ? program.materials.concrete_class_b
                                         : program.materials.concrete_class_c;
}

namespace {

// Type 5: the soil pushes the overhang up and pulls the bottom face under
// the wall, which the top face's design does not cover. That face is
// designed on a copy of the strip (the same section, the same design
// factors) for the overhang moment |0.3 Vk u| of this pass; the strip's own
// results stay for the listing. `strip` holds the section values before the
// strip's design.
void design_overhang_face(ground_slab_program& program, section_design_data strip) {
  ground_slab_values& slab = program.slab;
  slab.overhang_face_area = 0;
  if (slab.wall_type != 5) return;
  strip.m_design = static_cast<float>(overhang_moment(slab));
  if (strip.m_design == 0) return;
  strip.n_design = 0;
  compute_bending_reinforcement(strip, program.working);
  slab.overhang_face_area = strip.as2_required;
}

}  // namespace

void design_strip_bending(ground_slab_program& program) {
  section_design_data& section = program.section;
  const ground_slab_values& slab = program.slab;
  section.m_design = slab.wall_moment;
  section.sec_bu = 100;  // cm, a 1 m strip
  section.sec_d = slab.slab_thickness;
  section.sec_ac =
      static_cast<float>(static_cast<long double>(slab.slab_thickness) / 100);  // m2 per m
  section.sec_bo = 0;
  if (slab.wall_moment != 0) {
    const section_design_data strip_before_design = section;
    section.n_design = 0;
    compute_bending_reinforcement(section, program.working);
    design_overhang_face(program, strip_before_design);
  }
}

void design_strip_shear(ground_slab_program& program) {
  if (program.section.q_design != 0) compute_shear_reinforcement(program.section, program.working);
}

void write_slab_listing(ground_slab_program& program) {
  section_design_data& section = program.section;
  open_result_files(program.texts, program.project, program.head, sketch_image::none);
  write_report_head(program.slab, section);
  if (section.m_design != 0) {
    section.n_design = 0;
    section.shear_print_mode = slab_print_mode;
    section.bending_print_mode = slab_print_mode;
    write_bending_result(section, program.materials);
    mesh_proposal(program.slab, section, program.proposal);
    write_mesh_proposal(program.slab, program.proposal);
    write_laying_length(program.slab);
  }
  if (section.q_design != 0) {
    section.shear_print_mode = slab_print_mode;
    section.bending_print_mode = slab_print_mode;
    if (section.slab_shear_state > slab_shear_not_needed) {
      write_shear_result(section, program.materials);
      write_line(result_channel, "");
    }
  }
  write_wall_punching_result(program.punching);
  slab_price_estimate(program.slab, program.proposal, section, program.prices, program.price);
  close_result_file(program.texts, program.project);
}

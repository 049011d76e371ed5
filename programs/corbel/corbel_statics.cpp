#include "corbel_statics.h"

#include <cmath>

#include "bending_rect.h"
#include "corbel_arithmetic.h"
#include "shear_beam.h"

namespace {

// Edge distance of the tie steel by the depth h: 4 cm below 20 cm, 6 cm above
// 40 cm, else 5 cm; the bending block is handed 0.5 cm more.
struct edge_distance_row {
  float edge_distance;       // cm
  float depth_print_offset;  // cm
};

edge_distance_row edge_distance_for(float h) {
  if (h < 20) return {4, 4.5};
  if (h > 40) return {6, 6.5};
  return {5, 5.5};
}

// The corbel condition holds up to a / h' = 1.05 (a 32-bit 1.05); above it
// the corbel is designed as a cantilever in bending.
void corbel_condition(corbel_statics_values& st) {
  if (st.ratio_a_h > static_cast<float>(1.05)) {
    st.corbel_condition = bending_governs;
    st.shear_force_factor = 0.8f;
    return;
  }
  st.corbel_condition = corbel_condition_met;
  st.shear_force_factor = st.ratio_a_h;
  if (st.shear_force_factor > 0.8f) st.shear_force_factor = 0.8f;
  if (st.shear_force_factor < 0.5f) st.shear_force_factor = 0.5f;
}

// The section of both designs: the corbel width over h, h' at the column face.
void set_corbel_section(const corbel_program& p, rect_section& s) {
  s.rect_n = 0;
  s.rect_m = p.statics.corbel_moment;
  s.rect_bo = 0;
  s.rect_h_eff = p.statics.effective_depth;
  s.rect_b = p.input.corbel_width_kb;
  s.rect_h_total = p.statics.corbel_depth_h;
  s.rect_do = 0;
  s.rect_bar_diameter = 1.6f;  // 16 mm bars
}

}  // namespace

void strut_tie_check(const corbel_input& in, const corbel_material_values& material,
                     corbel_statics_values& st) {
  const real a = in.load_distance_a;
  st.tie_force_zo = stored(static_cast<real>(in.load_f) * a / st.lever_arm_z);
  st.tan_alpha = stored(static_cast<real>(st.lever_arm_z) / a);
  const float alpha = stored(std::atan(static_cast<real>(st.tan_alpha)));  // radians
  st.cos_alpha = stored(std::cos(static_cast<real>(alpha)));
  st.strut_angle = stored(static_cast<real>(alpha) * 57.29578);
  st.strut_force_d = stored(static_cast<real>(st.tie_force_zo) / st.cos_alpha);
  st.node_depth_c = stored(0.25 * static_cast<real>(st.effective_depth));
  if (st.node_depth_c < 4) st.node_depth_c = 4;
  st.strut_stress =
      stored(static_cast<real>(st.strut_force_d) / (static_cast<real>(in.corbel_width_kb) / 100) /
             (static_cast<real>(st.node_depth_c) / 100));
  st.strut_stress_allowed = stored(static_cast<real>(material.corbel_beta_r) * 1000 / 2.1);
  st.tie_steel_required =
      stored(static_cast<real>(st.tie_force_zo) /
             (static_cast<real>(material.corbel_steel_strength) / 10 / 1.75) * 1.15);
}

void corbel_statics(corbel_program& p) {
  corbel_input& in = p.input;
  corbel_statics_values& st = p.statics;
  st.half_column_width = stored(static_cast<real>(in.column_width_sb) / 2);
  st.corbel_depth_h =
      stored(static_cast<real>(in.corbel_height_h1) + static_cast<real>(in.haunch_height_h2) / 2);
  if (in.dynamic_code == dynamic_load) in.load_f = stored(static_cast<real>(in.load_f) + in.load_f);
  // The load is designed downwards whatever its typed sign; the listing
  // marks a sign turned round.
  if (in.load_f < 0) in.load_made_positive = true;
  in.load_f = std::fabs(in.load_f);

  const edge_distance_row edge = edge_distance_for(st.corbel_depth_h);
  st.effective_depth = stored(static_cast<real>(st.corbel_depth_h) - edge.edge_distance);
  st.depth_print_offset = edge.depth_print_offset;
  const real two_a = 2 * static_cast<real>(in.load_distance_a);
  st.limited_depth = st.effective_depth > two_a ? stored(two_a) : st.effective_depth;
  st.lever_arm_z = stored(static_cast<real>(st.limited_depth) * 0.85);
  st.ratio_a_h = stored(static_cast<real>(in.load_distance_a) / st.effective_depth);
  corbel_condition(st);
  st.corbel_moment = stored(static_cast<real>(in.load_f) *
                            (static_cast<real>(in.load_distance_a) + st.half_column_width) / 100);

  set_corbel_section(p, p.section);
  corbel_material_values& m = p.material;
  const float beta_r_before = m.beta_r;
  const float steel_strength_before = m.corbel_steel_strength;
  compute_bending_rect(p.section, m.beta_r, m.corbel_steel_strength);
  m.beta_r = beta_r_before;
  m.corbel_steel_strength = steel_strength_before;

  strut_tie_check(in, m, st);
  st.shear_force_q = stored(static_cast<real>(in.load_f) * st.shear_force_factor);
  compute_shear_beam(st.shear_force_q, p.section, m.tau_012, m.tau_02, m.corbel_steel_strength,
                     p.shear);
  check_shear_stress_limit(m.tau_03, p.shear);
}

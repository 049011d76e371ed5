#include "support_force_tables.h"

#include <array>
#include <cmath>

#include "arithmetic.h"
#include "beam_arithmetic.h"
#include "beam_stability.h"
#include "moment_tables.h"
#include "number_text.h"
#include "report_lines.h"
#include "section_design.h"

namespace {

// The stirrups are designed for a shear 5 % below the one at the support
// axis: the force at the face of the support.
constexpr double shear_at_support_face = 0.95;
// Slab-like: wider than four times its depth and shallower than 0.41 m.
constexpr double slab_width_per_depth = 4;
constexpr double slab_depth_limit = 0.41;  // m
constexpr char slab_stirrup_text[] = "nicht erf. - konstruktiv ausfuehren";
constexpr std::size_t stirrup_column_width = 10;  // characters the minimum table shows
// A stirrup is 2.05 times depth plus width long (two legs, two widths and
// the hooks); its bar area with pi to four places.
constexpr double stirrup_length_factor = 2.05;
constexpr double stirrup_pi = 3.1416;
// Reactions below -1 kN need an anchorage against uplift.
constexpr float uplift_limit = -1;

// Support number, reaction and the two shears times the design factor.
void write_force_columns(const beam_program& program, int i, float reaction, float shear_left,
                         float shear_right) {
  const real factor = program.beam.design_factor;
  start_support_row(program.model, program.result, i);
  report_at(21, using_text("######.##", reaction));
  report_at(31, design_value_text(shear_left, factor));
  report_at(41, design_value_text(shear_right, factor));
}

void raise_governing_forces(beam_values& beam, float shear, float reaction) {
  if (shear > beam.v_gov) beam.v_gov = shear;
  const float magnitude = std::fabs(reaction);
  if (magnitude > beam.reaction_abs_max) beam.reaction_abs_max = magnitude;
}

// The shear design of one side of a support: the span whose section it
// takes, and what it gives with the spacing capped at e_max.
struct side_design {
  int span = 0;
  float as_shear = 0;    // cm2/m
  float e_stirrup = 0;   // cm
  float ds_stirrup = 0;  // mm
  std::string text;
  bool too_high = false;    // tau_0 above tau_03, or zone 3 under 30 cm
  bool needs_none = false;  // a slab-like section that needs no shear reinforcement
};

using support_designs = std::array<side_design, max_beam_supports + 1>;

side_design design_side(beam_program& program, int k, float shear) {
  section_design_data& section = program.section;
  set_span_section(program.model, k, section);
  section.q_design = stored(static_cast<real>(shear) * shear_at_support_face);
  section.n_design = 0;
  section.zone3_invalid = 0;  // the design sets it in zone 3 only
  compute_shear_reinforcement(section, program.working);
  if (section.e_stirrup > section.e_max) section.e_stirrup = section.e_max;
  side_design d;
  d.span = k;
  d.as_shear = section.as_shear;
  d.e_stirrup = section.e_stirrup;
  d.ds_stirrup = section.ds_stirrup;
  d.text = stirrup_text_for(program.model, k, section);
  d.too_high =
      section.shear_above_tau_03 == tau_03_exceeded || section.zone3_invalid == zone3_not_allowed;
  d.needs_none = needs_no_stirrups(program.model, k, section);
  return d;
}

// A side that needs stirrups comes before a slab-like side that needs
// none, whatever the areas; between two of a kind the larger area counts.
bool listed_before(const side_design& candidate, const side_design& listed) {
  if (candidate.needs_none != listed.needs_none) return listed.needs_none;
  return candidate.as_shear > listed.as_shear;
}

// The stirrups of support i. Each side is designed with its own section for
// the larger shear of the maximum and the minimum case; an end support has
// one side. At an inner support the side of the larger shear is designed
// first and the other side is listed in its place when it comes before it
// (it needs strictly more steel, or stirrups where the first needs none).
side_design design_support(beam_program& program, int i, int supports) {
  const side_shears v = side_shears_of(program.result, i);
  const int k = shear_section_span(program.model, program.result, i);
  if (i == 1 || i == supports) return design_side(program, k, support_shear(v.left, v.right));
  const bool left_first = k == i - 1;
  side_design listed = design_side(program, k, left_first ? v.left : v.right);
  const side_design other =
      design_side(program, left_first ? i : i - 1, left_first ? v.right : v.left);
  const bool any_too_high = listed.too_high || other.too_high;
  if (listed_before(other, listed)) listed = other;
  listed.too_high = any_too_high;
  return listed;
}

// The stirrups of support i into the tables' values.
void design_stirrups(beam_program& program, int i, int supports, support_designs& designs) {
  beam_values& beam = program.beam;
  designs[i] = design_support(program, i, supports);
  beam.section_span = static_cast<float>(designs[i].span);
  beam.as_shear_support[i] = designs[i].as_shear;
  beam.stirrup_text[i] = designs[i].text;
  beam.shear_too_high[i] = designs[i].too_high;
}

// The stirrups of the beam's proposal: those of the support with the
// largest area (the first of equal supports). Supports whose slab-like
// sections need none take no part while any support needs stirrups.
void choose_governing_stirrups(beam_program& program, int supports,
                               const support_designs& designs) {
  beam_values& beam = program.beam;
  bool any_needed = false;
  for (int i = 1; i <= supports; ++i) any_needed = any_needed || !designs[i].needs_none;
  for (int i = 1; i <= supports; ++i) {
    const side_design& d = designs[i];
    if (any_needed && d.needs_none) continue;
    if (!(beam.as_shear_support[i] > beam.as_shear_gov)) continue;
    beam.as_shear_gov = beam.as_shear_support[i];
    beam.stirrup_text_gov = beam.stirrup_text[i];
    const real around =
        static_cast<real>(program.model.span_h[d.span]) + program.model.span_b[d.span];
    beam.stirrup_length_per_m =
        stored(around * stirrup_length_factor * (100 / static_cast<real>(d.e_stirrup)));
    beam.stirrup_equiv_area = stirrup_equiv_area_for(d.ds_stirrup, beam.stirrup_length_per_m);
  }
}

void write_maximum_table(beam_program& program, int supports) {
  const beam_result& r = program.result;
  write_table_head(program.texts.ruler_66, program.materials.norm_code,
                   {"MAX. AUFLAGER",
                    "Stuetze",
                    {"max.V", "Vl (KN)", "Vr (KN)"},
                    {"max.Vk", "Vld (KN)", "Vrd (KN)"},
                    54,
                    "erf.as(cm2/m)"});
  support_designs designs;
  for (int i = 1; i <= supports; ++i) {
    write_force_columns(program, i, r.sup_r_largest[i], r.sup_vl_largest[i], r.sup_vr_largest[i]);
    design_stirrups(program, i, supports, designs);
    raise_governing_forces(program.beam, support_shear(r.sup_vl_largest[i], r.sup_vr_largest[i]),
                           r.sup_r_largest[i]);
    report_at(51, using_text("######.##", program.beam.as_shear_support[i]));
    report_line();
  }
  report_line();
  choose_governing_stirrups(program, supports, designs);
}

// The same supports in the case of the smallest reaction, with the
// stirrups designed in the maximum table for both cases; no design here.
void write_minimum_table(beam_program& program, int supports) {
  const beam_result& r = program.result;
  write_table_head(program.texts.ruler_66, program.materials.norm_code,
                   {"MIN. AUFLAGER",
                    "Stuetze",
                    {"min.V", "Vl (KN)", "Vr (KN)"},
                    {"min.Vk", "Vld (KN)", "Vrd (KN)"},
                    55,
                    "max. Buegel"});
  for (int i = 1; i <= supports; ++i) {
    write_force_columns(program, i, r.sup_r_min[i], r.sup_vl_min[i], r.sup_vr_min[i]);
    report_at(55, program.beam.stirrup_text[i].substr(0, stirrup_column_width));
    report_line();
    raise_governing_forces(program.beam, support_shear(r.sup_vl_min[i], r.sup_vr_min[i]),
                           r.sup_r_min[i]);
  }
}

void write_support_note(const beam_program& program, int i, const char* note) {
  report_line(program.texts.ruler_66);
  report_line(using_text("Hinweis Auflager Stuetze ##", static_cast<float>(i)) + note);
}

// A free end cannot lift off a support it does not have.
void write_uplift_notes(const beam_program& program, int supports) {
  const beam_model& m = program.model;
  for (int i = 1; i <= supports; ++i) {
    if (i == 1 && m.beam_support_start == support_free_end) continue;
    if (i == supports && m.beam_support_end == support_free_end) continue;
    if (program.result.sup_r_min[i] < uplift_limit) {
      write_support_note(program, i, " Sicherung gegen abhebende Kraft erf.!");
    }
  }
}

// The stirrups of such a support are printed as if the shear were
// admissible; the note says that the section has to grow.
void write_shear_notes(const beam_program& program, int supports) {
  for (int i = 1; i <= supports; ++i) {
    if (program.beam.shear_too_high[i]) {
      write_support_note(program, i, " Schubspannung zu hoch -> Querschnitt vergroessern !");
    }
  }
}

}  // namespace

void write_support_force_tables(beam_program& program) {
  const int supports = valid_span_count(program.model) + 1;
  write_maximum_table(program, supports);
  write_minimum_table(program, supports);
  write_uplift_notes(program, supports);
  write_shear_notes(program, supports);
}

float support_shear(float shear_left, float shear_right) {
  const float left = std::fabs(shear_left);
  const float right = std::fabs(shear_right);
  return right > left ? right : left;
}

side_shears side_shears_of(const beam_result& result, int support) {
  return {support_shear(result.sup_vl_largest[support], result.sup_vl_min[support]),
          support_shear(result.sup_vr_largest[support], result.sup_vr_min[support])};
}

int shear_section_span(const beam_model& model, const beam_result& result, int support) {
  const int spans = valid_span_count(model);
  if (support == 1) return 1;
  if (support == spans + 1) return spans;
  const side_shears v = side_shears_of(result, support);
  return v.left > v.right ? support - 1 : support;
}

bool needs_no_stirrups(const beam_model& model, int span, const section_design_data& section) {
  const real b = model.span_b[span];
  const real h = model.span_h[span];
  const bool slab_like = b > slab_width_per_depth * h && h < slab_depth_limit;
  return slab_like && section.slab_shear_state == slab_shear_not_needed;
}

std::string stirrup_text_for(const beam_model& model, int span,
                             const section_design_data& section) {
  if (needs_no_stirrups(model, span, section)) return slab_stirrup_text;
  const float whole_spacing = stored(integer_part(section.e_stirrup));
  // GCC 12: a character before a text, not a literal (cmake/gcc12_work_arounds.md).
  return 'o' + number_text(section.ds_stirrup) + " /" + number_text(whole_spacing);
}

float stirrup_equiv_area_for(float ds_stirrup, float stirrup_length_per_m) {
  const real ds_cm = static_cast<real>(ds_stirrup) / 10;
  return stored(ds_cm * ds_cm * stirrup_pi / 4 * stirrup_length_per_m);
}

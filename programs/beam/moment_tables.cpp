#include "moment_tables.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "alternative_spans.h"
#include "beam_arithmetic.h"
#include "beam_stability.h"
#include "number_text.h"
#include "report_lines.h"
#include "section_design.h"

namespace {

constexpr double din_1045_1_design_factor = 1.42;
constexpr double support_width = 0.175;  // m, over which the support moment is rounded
constexpr double top_steel_share = 0.2;  // of the governing span steel, over the supports

// 0.07 % of the concrete area (m2) in cm2, without the proposal's lower bound.
float minimum_steel_area(float concrete_area) {
  return stored(static_cast<real>(concrete_area) * 100 * 100 * 0.14 / 100 / 2);
}

void copy_first_choices(const section_design_data& section, bar_choice_triple& choices) {
  for (std::size_t k = 0; k < choices.size(); ++k) choices[k] = section.tension_choices[k];
}

void design_in_bending(beam_program& program, float moment) {
  program.section.m_design = moment;
  program.section.n_design = 0;
  compute_bending_reinforcement(program.section, program.working);
}

// A design that needs compression steel says so under its row, in the form
// of the shared bending block, with the first compression choice.
void write_compression_steel(section_design_data& section) {
  if (!(section.as1_required > 0)) return;
  propose_tension_bars(section);
  propose_compression_bars(section);
  report_line("Druckzone : erf. AS 1 =" + using_text("####.#", section.as1_required) + " cm2 " +
              " gew.: " + section.compression_choices[0]);
}

// --- Supports --------------------------------------------------------------

// Support i designed for `moment` with every section that carries it (two
// at an inner support between different sections). The section state left
// holds the larger tension and the larger compression area, each worked
// with its own section, so that the row and its compression line list
// both; for the proposals it takes the larger concrete area (minimum
// steel) and the wider working width (least bar count) of the two, so that
// the bars cover both sides. Returns the span whose section needs the
// larger tension area (the first on equal areas).
int design_support_in_bending(beam_program& program, int i, float moment) {
  section_design_data& section = program.section;
  const int first = support_section_span(program.model, i);
  set_support_section(program.model, first, section);
  design_in_bending(program, moment);
  const int second = second_support_section_span(program.model, i);
  if (second == 0) return first;
  const section_design_data first_side = section;
  set_support_section(program.model, second, section);
  design_in_bending(program, moment);
  const section_design_data second_side = section;
  const bool second_tension = second_side.as2_required > first_side.as2_required;
  section = second_tension ? second_side : first_side;
  section.as1_required = std::max(first_side.as1_required, second_side.as1_required);
  section.sec_ac = support_concrete_area(program.model, i);
  section.b_effective = std::max(first_side.b_effective, second_side.b_effective);
  return second_tension ? second : first;
}

void write_support_table(beam_program& program, real factor) {
  const beam_model& model = program.model;
  const beam_result& result = program.result;
  beam_values& beam = program.beam;
  section_design_data& section = program.section;
  write_table_head(program.texts.ruler_66, program.materials.norm_code,
                   {"STUETZMOMENTE",
                    "Stuetze",
                    {"max.MS", "min.MS", "bem.MS"},
                    {"max.MSd", "min.MSd", "bem.MSd"},
                    56,
                    "erf.AS(cm2)"});
  const int supports = valid_span_count(model) + 1;
  for (int i = 1; i <= supports; ++i) {
    start_support_row(model, result, i);
    report_at(21, design_value_text(result.sup_m_max[i], factor));
    report_at(31, design_value_text(result.sup_m_min[i], factor));
    const float moment = m_support_design(result, i, beam.ms_reduction);
    const int j = design_support_in_bending(program, i, moment);
    beam.section_span = static_cast<float>(j);
    beam.as_support[i] = section.as2_required;
    if (moment > beam.m_support_gov) beam.m_support_gov = moment;
    if (beam.as_support[i] > beam.as_support_gov) {
      beam.as_support_gov = beam.as_support[i];
      beam.support_gov_span = static_cast<float>(j);
      beam.support_gov_index = static_cast<float>(i);
      propose_tension_bars(section);
      copy_first_choices(section, beam.support_bar_choices);
      beam.as_min_support = minimum_steel_area(section.sec_ac);
    }
    const real sign = result.sup_m_min[i] > 0 ? 1 : -1;
    report_at(41, design_value_text(moment, sign * factor));
    report_at(51, using_text("######.##", beam.as_support[i]));
    report_line();
    write_compression_steel(section);
  }
  report_line();
}

// --- Spans -----------------------------------------------------------------

void write_span_table(beam_program& program, real factor) {
  const beam_model& model = program.model;
  const beam_result& result = program.result;
  beam_values& beam = program.beam;
  section_design_data& section = program.section;
  write_table_head(program.texts.ruler_66, program.materials.norm_code,
                   {"FELDMOMENTE",
                    "Feld",
                    {"max.MF", "x (m)", "min.MF"},
                    {"max.MFd", "x (m)", "min.MFd"},
                    56,
                    "erf.AS(cm2)"});
  const int spans = valid_span_count(model);
  for (int i = 1; i <= spans; ++i) {
    start_span_row(model, i);
    report_at(21, design_value_text(result.span_m_max[i], factor));
    report_at(31, using_text("######.##", result.span_x_max[i]));
    report_at(41, design_value_text(result.span_m_min[i], factor));
    const float moment = span_moment_magnitude(result, i);
    beam.section_span = static_cast<float>(i);
    set_span_section(model, i, section);
    design_in_bending(program, moment);
    beam.as_span[i] = section.as2_required;
    if (beam.as_span[i] > beam.as_span_gov) {
      beam.as_span_gov = beam.as_span[i];
      beam.span_gov_index = static_cast<float>(i);
      beam.m_span_gov = moment;
      propose_tension_bars(section);
      copy_first_choices(section, beam.span_bar_choices);
      beam.as_min_span = minimum_steel_area(section.sec_ac);
    }
    report_at(51, using_text("######.##", beam.as_span[i]));
    report_line();
    write_compression_steel(section);
  }
}

// Top steel over the supports of at least a fifth of the governing span
// steel. No design runs here: the proposal keeps the width of the last span
// design and takes the concrete area of the governing support's span (the
// larger of its two sections where two designed it).
void apply_top_steel_minimum(beam_program& program) {
  beam_values& beam = program.beam;
  const float fifth = stored(top_steel_share * static_cast<real>(beam.as_span_gov));
  if (!(fifth > beam.as_support_gov)) return;
  beam.as_support_gov = fifth;
  set_support_section(program.model, static_cast<int>(beam.support_gov_span), program.section);
  // The minimum steel of both sections of a support designed with two.
  const int support = static_cast<int>(beam.support_gov_index);
  if (support > 0) program.section.sec_ac = support_concrete_area(program.model, support);
  program.section.as2_required = beam.as_support_gov;
  propose_tension_bars(program.section);
  copy_first_choices(program.section, beam.support_bar_choices);
}

}  // namespace

void write_moment_tables(beam_program& program) {
  program.beam.design_factor = design_factor_for(program.materials);
  const real factor = program.beam.design_factor;
  write_support_table(program, factor);
  write_span_table(program, factor);
  apply_top_steel_minimum(program);
}

float design_factor_for(const material_selection& materials) {
  return stored(materials.norm_code == norm_din_1045_1 ? din_1045_1_design_factor : 1.0);
}

int support_section_span(const beam_model& model, int support) {
  const int spans = valid_span_count(model);
  if (support == 1) return 1;
  if (support == spans + 1) return spans;
  return model.span_h[support - 1] > model.span_h[support] ? support : support - 1;
}

int second_support_section_span(const beam_model& model, int support) {
  const int spans = valid_span_count(model);
  if (support == 1 || support == spans + 1) return 0;
  const int left = support - 1;
  const int right = support;
  const bool same = model.span_b_og[left] == model.span_b_og[right] &&
                    model.span_h_og[left] == model.span_h_og[right] &&
                    model.span_b[left] == model.span_b[right] &&
                    model.span_h[left] == model.span_h[right];
  if (same) return 0;
  return support_section_span(model, support) == left ? right : left;
}

float support_concrete_area(const beam_model& model, int support) {
  const float first = model.span_area[support_section_span(model, support)];
  const int second = second_support_section_span(model, support);
  if (second == 0) return first;
  return std::max(first, model.span_area[second]);
}

void set_support_section(const beam_model& model, int j, section_design_data& section) {
  set_span_section(model, j, section);
  section.sec_bo = section.sec_bu;
  section.sec_do_flange = stored((static_cast<real>(model.span_h[j]) - model.span_h_og[j]) * 100);
}

void set_span_section(const beam_model& model, int i, section_design_data& section) {
  const real web = static_cast<real>(model.span_b[i]) * 100;
  section.sec_ac = model.span_area[i];
  section.sec_bo = stored(static_cast<real>(model.span_b_og[i]) * 100);
  section.sec_do_flange = stored(static_cast<real>(model.span_h_og[i]) * 100);
  section.sec_do_haunch = 0;
  section.sec_b_override = stored(web);
  section.sec_bu = stored(web);
  section.sec_d = stored(static_cast<real>(model.span_h[i]) * 100);
}

float m_support_design(const beam_result& result, int support, float ms_reduction) {
  const float larger =
      std::max(std::fabs(result.sup_m_max[support]), std::fabs(result.sup_m_min[support]));
  const float reduced = stored(static_cast<real>(larger) * ms_reduction);
  const float delta_m_support =
      stored(std::fabs(static_cast<real>(result.sup_r_max[support])) / 8 * support_width);
  if (reduced > delta_m_support) return stored(static_cast<real>(reduced) - delta_m_support);
  return reduced;
}

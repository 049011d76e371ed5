/*
 * Prints the head of the concrete report: system, materials, loads, a text sketch, sections and
 * point loads. Printing is not its only effect. On the way the concrete class and each pair of
 * neighbouring spans may change ms_reduction, and a span that is too shallow puts the deflection
 * marker into the formwork area. The tables share one scheme, a list of columns that each name a
 * span array of the model. The rules at the end are plain functions of the model that can be
 * called without printing.
 */
#include "report_head.h"

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "arithmetic.h"
#include "beam_arithmetic.h"
#include "beam_stability.h"
#include "number_text.h"
#include "report_lines.h"

namespace {

// One heading item or one value column of a table: where it starts.
struct column_text {
  int column;
  const char* text;
};

struct value_column {
  int column;
  const char* pattern;
  // A pointer to member: the column names the array, and the model is supplied only when a row is
  // written. One table writer thus serves all span tables.
  span_array beam_model::*values;
};

// Heading items have their own columns, independent of the value columns below them, so moving one
// calls for moving the other. Items are given from left to right.
void write_heading(const char* title, const std::vector<column_text>& items) {
  report_text(title);
  for (const column_text& item : items) report_at(item.column, item.text);
  report_line();
}

// The row of span i without its line end: label, number, then the values.
void write_span_row(const beam_model& model, const std::vector<value_column>& columns, int i) {
  start_span_row(model, i);
  for (const value_column& c : columns)
    report_at(c.column, using_text(c.pattern, (model.*c.values)[i]));
}

void write_span_table(const beam_model& model, const std::vector<value_column>& columns) {
  // Spans count from 1, and the same index is used in every span array. The number of rows comes
  // from valid_span_count, not from beam_spans directly.
  const int spans = valid_span_count(model);
  for (int i = 1; i <= spans; ++i) {
    write_span_row(model, columns, i);
    report_line();
  }
}

// --- Heading, end supports and materials ---------------------------------

std::string support_name(const beam_values& beam, float code) {
  // The code is stored as a float and becomes an index here. A code outside the name table gives
  // an empty name instead of reading past the table.
  const std::int32_t k = to_whole(code);
  if (k < 0 || k >= static_cast<std::int32_t>(beam.support_type_names.size())) return "";
  return beam.support_type_names[static_cast<std::size_t>(k)];
}

void write_title_and_system(const beam_program& program) {
  const beam_model& model = program.model;
  empty_report_lines(2);
  report_line("D U R C H L A U F T R A E G E R      " + program.materials.norm_name);
  report_line("===============================");
  report_line();
  report_text("Anzahl der Felder   :  ");
  report_number(model.beam_spans);
  report_line(using_text("  mit ###.## m Gesamtlaenge", model.beam_length_total));
  report_line("Traeger Anfang      :   " + support_name(program.beam, model.beam_support_start));
  report_line("Traeger Ende        :   " + support_name(program.beam, model.beam_support_end));
}

// The norm decides which names are printed; with neither norm selected the line is left out.
void write_material_line(const material_selection& m) {
  const char* label = "Material            :   Beton  ";
  if (m.norm_code == norm_din_1045_88) {
    report_line(label + m.concrete_name_b + "   Stahl  " + m.rebar_name_b);
  }
  if (m.norm_code == norm_din_1045_1) {
    report_line(label + m.concrete_name_c + "   Stahl  " + m.rebar_name_c);
  }
}

// --- Loads of the transverse system --------------------------------------

struct transverse_row {
  const char* pattern;
  float beam_model::*value;
};

// Each row couples its text and number pattern with the model field it prints, so the order here
// is the order in the report. Adding a row also means raising the array size.
const std::array<transverse_row, 6> transverse_rows = {{
    {"Achsmass des lasterzeugenden Quersystems            ###.## m", &beam_model::trans_a},
    {"Erhoehungs Faktor Durchlaufwirkung Quersystem       ###.##", &beam_model::trans_f},
    {"Staendige Last Eigengewicht Quersystem              ###.## KN/m2", &beam_model::trans_g1},
    {"Staendige zusaetzliche Last aus Belag etc.          ###.## KN/m2", &beam_model::trans_g2},
    {"Nutzlast des Quersystems                            ###.## KN/m2", &beam_model::trans_q1},
    {"Zuschlag Nutzlast fuer Trennwaende                  ###.## KN/m2", &beam_model::trans_q2},
}};

void write_transverse_loads(const beam_program& program) {
  const beam_model& model = program.model;
  const std::string& ruler = program.texts.ruler_66;
  report_line(ruler);
  report_line("GRUND BELASTUNG AUS QUERSYSTEM");
  report_line(ruler);
  for (const transverse_row& row : transverse_rows) {
    report_line(using_text(row.pattern, model.*row.value));
  }
  report_line(ruler);
  report_line(using_text("Auf den DLT wirken staendige Lasten aus Quersystem ####.## KN/m",
                         model.beam_g_trans));
  report_line(using_text("Auf den DLT wirken Nutzlasten aus Quersystem       ####.## KN/m",
                         model.beam_q_trans));
  report_line(ruler);
  empty_report_lines(5);
}

// --- System data ---------------------------------------------------------

void write_system_table(beam_program& program) {
  const beam_model& model = program.model;
  const std::string& ruler = program.texts.ruler_66;
  report_line(ruler);
  write_heading("SYSTEMDATEN",
                {{16, "Feld"}, {26, "L (m)"}, {36, "Iy (m4) ohne Anteil aus OG (*)"}});
  report_line(ruler);
  const int spans = valid_span_count(model);
  for (int i = 1; i <= spans; ++i) {
    // Rows are written one at a time instead of through write_span_table, because the pair rules
    // run between them.
    write_span_row(
        model,
        {{21, "######.##", &beam_model::span_l}, {31, "######.###### ", &beam_model::span_iy}}, i);
    report_line();
    // Starts with span 2, as the rules compare a span with the one before it. ms_reduction is
    // carried from pair to pair.
    if (i > 1) apply_span_pair_rules(model, i, program.beam.ms_reduction);
  }
}

// --- Cross-sections and minimum depths -----------------------------------

void write_section_table(const beam_program& program) {
  const std::string& ruler = program.texts.ruler_66;
  report_line();
  report_line(ruler);
  write_heading(
      "QUERSCHNITTE",
      {{16, "Feld"}, {23, "B OG"}, {32, "H OG"}, {41, "B (m)"}, {50, "H (m)"}, {58, "EG(kN/m*)"}});
  report_line(ruler);
  write_span_table(program.model, {{21, "###.###", &beam_model::span_b_og},
                                   {30, "###.###", &beam_model::span_h_og},
                                   {39, "###.###", &beam_model::span_b},
                                   {48, "###.###", &beam_model::span_h},
                                   {56, "###.###", &beam_model::span_self_weight}});
}

// Prints a hint for each span that is too shallow, with the full depth required.
void write_minimum_depth_hints(beam_program& program) {
  beam_model& model = program.model;
  const int spans = valid_span_count(model);
  for (int i = 1; i <= spans; ++i) {
    if (!span_too_shallow(model, i)) continue;
    report_line(program.texts.ruler_66);
    report_line(using_text("Hinweis Feld ##", static_cast<float>(i)) +
                " fuer Durchbiegungsbeschraenkung" +
                using_text(" erf.min H=##.## m", h_min_required(model, i)));
    // Replaces the real formwork area. One shallow span is enough to mark the whole beam, and
    // marked_by_deflection recognises the value, so a price row shows the deflection text instead
    // of costs.
    model.beam_formwork_m2 = deflection_marker_area;
  }
}

// --- Loads ---------------------------------------------------------------

void write_line_load_table(const beam_program& program) {
  const std::string& ruler = program.texts.ruler_66;
  report_line();
  report_line(ruler);
  // Groups the columns of the heading below: first the additional loads g and q, then their
  // totals.
  report_line("                         zusaetzliche        Summe Linienlasten");
  write_heading(
      "LINIENLASTEN",
      {{16, "Feld"}, {26, "g (KN/m)"}, {36, "q (KN/m)"}, {46, "g (KN/m)"}, {56, "q (KN/m)"}});
  report_line(ruler);
  write_span_table(program.model, {{21, "######.##", &beam_model::span_g_add},
                                   {31, "######.##", &beam_model::span_q_add},
                                   {41, "######.##", &beam_model::span_g_total},
                                   {51, "######.##", &beam_model::span_q_total}});
  report_line();
}

void write_point_load_table(const beam_program& program) {
  // Without point loads the whole table is dropped, heading included.
  if (program.beam.beam_has_point_loads == 0) return;
  const std::string& ruler = program.texts.ruler_66;
  report_line(ruler);
  write_heading("EINZELLASTEN", {{16, "Feld"}, {26, "G (KN)"}, {36, "Q (KN)"}, {46, "x (m)"}});
  report_line(ruler);
  write_span_table(program.model, {{21, "######.##", &beam_model::span_g_point},
                                   {31, "######.##", &beam_model::span_q_point},
                                   {41, "######.##", &beam_model::span_x_point}});
  report_line();
}

// Limits of the support-moment rules: a moderate and a strong jump of the
// span length, and a jump of the stiffness.
constexpr double moderate_jump = 1.25;
constexpr double moderate_jump_down = 0.8;
constexpr double strong_jump = 1.4;
constexpr double strong_jump_down = 0.7;
// Not a limit but the value ms_reduction takes after a moderate jump.
constexpr double reduced_support_moments = 0.95;

// Span factors of the minimum depth (effective length over span).
constexpr double end_span_alpha = 0.8;
constexpr double inner_span_alpha = 0.6;
constexpr double cantilever_alpha = 2.4;
constexpr double fixed_end_alpha = 0.6;
constexpr double single_span_alpha = 1.0;
constexpr double single_span_fixed_alpha = 0.8;
// The class itself still allows the reduction; only higher classes rule it out.
constexpr double highest_reducing_class = 55;
// A depth may fall short of the required one by this margin before a hint appears.
constexpr double hint_depth_margin = 1.1;

}  // namespace

// ms_reduction must hold its starting value before the call, since the rules write it only when
// one applies. The concrete class rule comes first, the span pairs follow while the system table
// is printed.
void write_report_head(beam_program& program) {
  write_title_and_system(program);
  write_material_line(program.materials);
  apply_concrete_class_rule(program.materials, program.beam.ms_reduction);
  empty_report_lines(2);
  write_transverse_loads(program);
  write_system_table(program);
  write_text_sketch(program.model);
  write_section_table(program);
  write_minimum_depth_hints(program);
  write_line_load_table(program);
  write_point_load_table(program);
}

// Draws the beam as a line of '=' with span numbers above and support marks and numbers below. All
// spans are drawn equally wide, whatever their lengths.
void write_text_sketch(const beam_model& model) {
  const int n = valid_span_count(model);
  if (n == 0) return;
  // Whole columns per span, rounded down so that the beam never exceeds 56 columns. Three spans
  // get 18 each, 54 together. The return above keeps n = 0 out of this division.
  const long w = static_cast<long>(integer_part(56.0L / n));
  const bool fixed_start = model.beam_support_start == support_fixed;
  const bool fixed_end = model.beam_support_end == support_fixed;
  report_line(" ");
  for (int k = 1; k <= n; ++k) {
    // The middle of span k: with a width of 18, columns 9, 27 and 45.
    report_at(static_cast<long double>((k - 1) * w) + static_cast<long double>(w) / 2, "");
    report_number(static_cast<float>(k));
  }
  report_line("Feld");
  if (fixed_start) report_at(1, "#");
  // Fills columns 2 to n x w + 1, so the marks of fixed ends fit directly beside it in columns 1
  // and n x w + 2. With three spans the line ends in column 55 and the mark stands in 56.
  report_at(2, std::string(static_cast<std::size_t>(n * w), '='));
  if (fixed_end) report_at(n * w + 2, "#");
  report_line(" ");
  // Hinged ends are marked under the first and last '=', inner supports at each span boundary,
  // here columns 19 and 37 for three spans. A fixed end already has its '#', and a free end stays
  // unmarked.
  if (model.beam_support_start == support_hinged) report_at(2, "^");
  for (int k = 1; k < n; ++k) report_at(k * w + 1, "^");
  if (model.beam_support_end == support_hinged) report_at(n * w + 1, "^");
  report_line(" ");
  // There is one support more than there are spans.
  for (int k = 1; k <= n + 1; ++k) {
    report_at((k - 1) * w, "");
    report_number(static_cast<float>(k));
  }
  report_line("Stuetze");
}

// Picks the class that belongs to the selected norm. With neither norm the class stays 0 and
// ms_reduction is left alone, as it is for class 55 and below.
void apply_concrete_class_rule(const material_selection& materials, float& ms_reduction) {
  float concrete_class = 0;
  if (materials.norm_code == norm_din_1045_88) concrete_class = materials.concrete_class_b;
  if (materials.norm_code == norm_din_1045_1) concrete_class = materials.concrete_class_c;
  if (concrete_class > highest_reducing_class) ms_reduction = stored(ms_reduction_full);
}

void apply_span_pair_rules(const beam_model& model, int i, float& ms_reduction) {
  const real l_prev = model.span_l[i - 1];
  const float l = model.span_l[i];
  const real i_prev = model.span_iy[i - 1];
  const float iy = model.span_iy[i];
  // The products with 0.8, 1.4 and 0.7 are compared as 32-bit values, those
  // with 1.25 as they come.
  if (l > moderate_jump * l_prev) ms_reduction = stored(reduced_support_moments);
  if (stored(moderate_jump_down * l_prev) > l) ms_reduction = stored(reduced_support_moments);
  // A stiffness jump overrides the 0.95 of a moderate length jump, and it counts even between
  // equal spans: after 0.010 m4 the limits are 0.0125 and 0.008.
  if (iy > moderate_jump * i_prev) ms_reduction = stored(ms_reduction_full);
  if (stored(moderate_jump_down * i_prev) > iy) ms_reduction = stored(ms_reduction_full);
  if (l > stored(strong_jump * l_prev)) ms_reduction = stored(ms_reduction_full);
  if (stored(strong_jump_down * l_prev) > l) ms_reduction = stored(ms_reduction_full);
}

// Changes slender_alpha only for a first or last span whose outer end is free or fixed. With a
// hinged end the caller's value stays, so it must be set beforehand. Free ends are tested before
// fixed ones.
void slenderness_factor(const beam_model& model, int i, float& slender_alpha) {
  const bool first = i == 1;
  const bool last = static_cast<float>(i) == model.beam_spans;
  if (first && model.beam_support_start == support_free_end) {
    slender_alpha = stored(cantilever_alpha);
  } else if (last && model.beam_support_end == support_free_end) {
    slender_alpha = stored(cantilever_alpha);
  } else if (first && model.beam_support_start == support_fixed) {
    slender_alpha = stored(fixed_end_alpha);
  } else if (last && model.beam_support_end == support_fixed) {
    slender_alpha = stored(fixed_end_alpha);
  }
}

float slender_alpha_of_span(const beam_model& model, int i) {
  // Starts from the inner span, then end spans get 0.8, which slenderness_factor may replace
  // according to the support.
  float slender_alpha = stored(inner_span_alpha);
  if (i == 1 || static_cast<float>(i) == model.beam_spans) {
    slender_alpha = stored(end_span_alpha);
    slenderness_factor(model, i, slender_alpha);
  }
  if (model.beam_spans == 1) {
    const bool fixed =
        model.beam_support_start == support_fixed || model.beam_support_end == support_fixed;
    slender_alpha = stored(fixed ? single_span_fixed_alpha : single_span_alpha);
  }
  return slender_alpha;
}

float h_min_required(const beam_model& model, int i) {
  const float l_eff = stored(static_cast<real>(slender_alpha_of_span(model, i)) * model.span_l[i]);
  return stored(static_cast<real>(l_eff) / 30 + 0.03);
}

// A depth of 0.20 m is accepted up to a required 0.22 m: 0.21 m gives no hint, 0.23 m does. Both
// sides are compared as stored values.
bool span_too_shallow(const beam_model& model, int i) {
  return h_min_required(model, i) > stored(hint_depth_margin * static_cast<real>(model.span_h[i]));
}

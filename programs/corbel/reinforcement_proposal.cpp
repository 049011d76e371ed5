/*
 * Chooses the remaining reinforcement of the corbel from stepped tables and writes it to the open
 * listing. A wall corbel gets a stirrup mat and corner bars selected by its loop steel; a column
 * corbel gets the loop choices found earlier, followed by enclosing and corbel stirrups selected
 * by shear stirrup, width and depth. Both ways need the loop search and the shear design done
 * before, and both end in the connection-element alternative. The wall way raises the stored loop
 * steel in place, so a second run would raise it again.
 */
#include "reinforcement_proposal.h"

#include <array>

#include "arithmetic.h"
#include "connection_element.h"
#include "corbel_arithmetic.h"
#include "number_text.h"
#include "text_files.h"
#include "tie_loop_search.h"

namespace {

// Stirrup mats of a wall corbel per metre, by the raised loop steel. A rule
// without corner bars keeps those of the rules before it. The area in each
// text lies above the range that selects the mat.
struct stirrup_mat_rule {
  // Compared with a 32-bit steel value in higher precision: a steel of 1.8 is held as about
  // 1.79999995 and does not pass the limit 1.8.
  double above;  // cm2/m, strict
  const char* stirrup_text;
  float stirrup_ds;         // mm
  float stirrup_spacing;    // cm
  const char* corner_text;  // nullptr: unchanged
  float corner_ds;          // mm
};

// Taken without any test, so its limit of 0 is not read; it gives every field a value before the
// rules are tried.
constexpr stirrup_mat_rule start_mat = {
    0, "Vertikale Buegel o6/15 = 1.88 cm2/m", 6, 15, "je Ecke 1 Eisen o8", 8};

// The limits must rise, because the last rule passed wins and because a rule without corner bars
// relies on the rules before it having been applied. Above 20 cm2/m the last row puts the
// choose-by-hand text and its marker values in place of a real mat.
constexpr std::array<stirrup_mat_rule, 8> stirrup_mat_rules = {{
    {1.8, "Vertikale Buegel o6/10 = 2.83 cm2/m", 6, 10, nullptr, 0},
    {2.8, "Vertikale Buegel o8/15 = 3.35 cm2/m", 8, 15, "je Ecke 1 Eisen o10", 10},
    {3.3, "Vertikale Buegel o8/10 = 5.03 cm2/m", 8, 10, nullptr, 0},
    {5, "Vertikale Buegel o10/10 = 7.85 cm2/m", 10, 10, "je Ecke 1 Eisen o12", 12},
    {7.8, "Vertikale Buegel o12/10 = 11.3 cm2/m", 12, 10, "je Ecke 1 Eisen o14", 14},
    {11, "Vertikale Buegel o14/10 = 15.4 cm2/m", 14, 10, "je Ecke 1 Eisen o16", 16},
    {15, "Vertikale Buegel o16/10 = 20.1 cm2/m", 16, 10, "je Ecke 1 Eisen o20", 20},
    {20, manual_choice_text, choose_by_hand_ds, choose_by_hand_spacing, manual_choice_text,
     choose_by_hand_ds},
}};

void take_mat(const stirrup_mat_rule& rule, corbel_proposal_values& proposal) {
  proposal.vertical_stirrup_text = rule.stirrup_text;
  proposal.vertical_stirrup_ds = rule.stirrup_ds;
  proposal.vertical_stirrup_spacing = rule.stirrup_spacing;
  // Keeps the corner bars already in the proposal. A steel of 3.5 passes 1.8, 2.8 and 3.3: the mat
  // ends as o8/10, while the corner bars stay at the o10 set by the 2.8 rule.
  if (rule.corner_text == nullptr) return;
  proposal.corner_bar_text = rule.corner_text;
  proposal.corner_bar_ds = rule.corner_ds;
}

// The stirrup lines with "(Pos.3)" and "(Pos.4)" in one column.
struct enclosing_stirrup_row {
  float ds;  // mm
  const char* text;
};
constexpr std::array<enclosing_stirrup_row, 3> enclosing_stirrup_rows = {{
    {10, "horizontale Umfassungsbuegel o 10        (Pos.3)"},
    {8, "horizontale Umfassungsbuegel o 8         (Pos.3)"},
    {6, "horizontale Umfassungsbuegel o 6         (Pos.3)"},
}};

struct corbel_stirrup_row {
  float count;
  float ds;  // mm
  const char* line;
};
constexpr std::array<corbel_stirrup_row, 4> corbel_stirrup_rows = {{
    {4, 12, "    und   4 vertikale konstruktive Konsolbuegel o 12 (Pos.4)"},
    {2, 12, "    und   2 vertikale konstruktive Konsolbuegel o 12 (Pos.4)"},
    {2, 10, "    und   2 vertikale konstruktive Konsolbuegel o 10 (Pos.4)"},
    {2, 8, "    und   2 vertikale konstruktive Konsolbuegel o 8  (Pos.4)"},
}};

// Comparing floats for equality works here because the diameters are whole numbers set by
// choose_column_corbel_stirrups. A new diameter there needs a row in the table, otherwise the
// listing shows a count with no text after it.
const char* enclosing_stirrup_text(float ds) {
  for (const enclosing_stirrup_row& row : enclosing_stirrup_rows) {
    if (row.ds == ds) return row.text;
  }
  return "";
}

// Count and diameter must match together, since o 12 occurs with both 2 and 4 pieces. The four
// rows cover the four pairs choose_column_corbel_stirrups can set.
const char* corbel_stirrup_line(float count, float ds) {
  for (const corbel_stirrup_row& row : corbel_stirrup_rows) {
    if (row.count == count && row.ds == ds) return row.line;
  }
  return "";
}

// Expects choose_wall_corbel_mat to have filled both texts; they start empty and would leave bare
// lines under the headings.
void write_wall_corbel_proposal(const corbel_proposal_values& proposal) {
  write_line(result_channel, "    Bewehrungs - Vorschlag zu SCHLAUFEN :       (Pos.4)");
  write_line(result_channel, "    " + std::string(37, '-'));
  write_line(result_channel, "    " + proposal.vertical_stirrup_text);
  write_line(result_channel, " ");
  write_line(result_channel, "    Bewehrungs - Vorschlag zu LAENGSEISEN :     (Pos.5)");
  write_line(result_channel, "    " + std::string(39, '-'));
  write_line(result_channel, "    " + proposal.corner_bar_text);
}

// All four alternatives are written for top and bottom without a test, so an empty choice still
// prints its label.
void write_loop_item(const corbel_loop_values& l) {
  write_line(result_channel, "    Bewehrungs - Vorschlag zu  SCHLAUFEN :       (Pos.1)");
  write_line(result_channel, "    " + std::string(38, '-'));
  const char* const or_label = "              oder  : ";
  write_line(result_channel, "    gewaehlt, oben  : " + l.top_loop_choice_1);
  write_line(result_channel, or_label + l.top_loop_choice_2);
  write_line(result_channel, or_label + l.top_loop_choice_3);
  write_line(result_channel, or_label + l.top_loop_choice_4);
  write_line(result_channel, " ");
  write_line(result_channel, "    gewaehlt, unten : " + l.bottom_loop_choice_1);
  write_line(result_channel, or_label + l.bottom_loop_choice_2);
  write_line(result_channel, or_label + l.bottom_loop_choice_3);
  write_line(result_channel, or_label + l.bottom_loop_choice_4);
  write_line(result_channel, " ");
}

void column_corbel_proposal(corbel_program& p) {
  corbel_proposal_values& proposal = p.proposal;
  write_loop_item(p.loops);
  proposal.enclosing_stirrup_count =
      enclosing_stirrup_count_for(p.statics.corbel_depth_h, p.shear.shear_stirrup_spacing);
  choose_column_corbel_stirrups(p.shear.shear_stirrup_diameter, p.input.corbel_width_kb, proposal);
  write_line(result_channel, "    sowie" + number_item(proposal.enclosing_stirrup_count) +
                                 enclosing_stirrup_text(proposal.enclosing_stirrup_ds));
  if (p.shear.stirrup_lock_torsion == torsion_lock_advised) {
    write_line(result_channel, "    Empfehlung: Alle Buegel als Torsions - Buegel ausfuehren!");
  }
  write_line(result_channel,
             corbel_stirrup_line(proposal.corbel_stirrup_count, proposal.corbel_stirrup_ds));
}

}  // namespace

// Takes the larger of the loop steel and half the shear steel, then adds 10 %. Loop steel 2.0 with
// shear steel 5.0 gives 2.5 and, raised, 2.75, which selects the o6/10 mat.
float raised_wall_loop_steel(float loop_steel_required, float shear_as) {
  const float half_shear = stored(static_cast<real>(shear_as) / 2);
  const float required = loop_steel_required < half_shear ? half_shear : loop_steel_required;
  return stored(static_cast<real>(required) * 1.1);
}

void choose_wall_corbel_mat(float raised_steel, corbel_proposal_values& proposal) {
  take_mat(start_mat, proposal);
  for (const stirrup_mat_rule& rule : stirrup_mat_rules) {
    if (static_cast<real>(raised_steel) > rule.above) take_mat(rule, proposal);
  }
}

// One stirrup more than the whole spacings that fit into h, but at least 2, at least 3 above 30 cm
// and at least 4 above 50 cm. With h = 55 and a spacing of 25 the division gives 2 + 1 = 3, which
// is lifted to 4. The spacing is a divisor and must be above 0.
float enclosing_stirrup_count_for(float corbel_depth_h, float stirrup_spacing) {
  float count = stored(
      integer_part(static_cast<real>(corbel_depth_h) / static_cast<real>(stirrup_spacing)) + 1);
  if (corbel_depth_h > 50 && count < 4) count = 4;
  if (corbel_depth_h > 30 && count < 3) count = 3;
  if (count < 2) count = 2;
  return count;
}

void choose_column_corbel_stirrups(float ds, float kb, corbel_proposal_values& proposal) {
  // The width alone can force the heaviest set: a shear stirrup of 8 mm with KB = 45 still gets
  // o10 enclosing stirrups and two o12. Four pieces need KB above 59.
  if (ds > 10 || kb >= 40) {
    proposal.enclosing_stirrup_ds = 10;
    proposal.corbel_stirrup_count = kb > 59 ? 4 : 2;
    proposal.corbel_stirrup_ds = 12;
  } else if (ds <= 10 && ds > 6) {
    proposal.enclosing_stirrup_ds = 8;
    proposal.corbel_stirrup_count = 2;
    proposal.corbel_stirrup_ds = 10;
  } else {
    // Reached only for KB below 40 with a shear stirrup of 6 mm or less.
    proposal.enclosing_stirrup_ds = 6;
    proposal.corbel_stirrup_count = 2;
    proposal.corbel_stirrup_ds = 8;
  }
}

void corbel_reinforcement_proposal(corbel_program& p) {
  if (is_wall_corbel(p.input)) {
    // The raised steel replaces the stored value, so the mat choice and the connection-element
    // step after it both find the raised one. The column way leaves the value as it was.
    p.loops.loop_steel_required =
        raised_wall_loop_steel(p.loops.loop_steel_required, p.shear.shear_as);
    choose_wall_corbel_mat(p.loops.loop_steel_required, p.proposal);
    write_wall_corbel_proposal(p.proposal);
  } else {
    column_corbel_proposal(p);
  }
  connection_element_alternative(p);
}

// The general part of the listing: title, support geometry, horizontal
// design with dowels and sleeves, beam-end reinforcement with its text
// sketch and bar proposal, material, and the heading of the proposals.
#include "bar_proposals.h"
#include "bearing_arithmetic.h"
#include "bearing_listing.h"
#include "corrected_input_mark.h"
#include "listing_output.h"
#include "number_text.h"

namespace {

constexpr float no_loop_row_leg_length = 999;  // cm: loops chosen by hand

// Factor on the leg length by concrete strength betaR (MN/m2): tested in
// this order, the last true test wins; none keeps 1.0.
struct leg_length_rule {
  bool below;   // true: betaR below the bound; false: above it
  float bound;  // MN/m2
  double factor;
};
constexpr leg_length_rule leg_length_rules[] = {
    {true, 24, 1.1}, {true, 21, 1.25}, {true, 18, 1.45}, {false, 30, 0.85}};

float leg_length_factor_for(float beta_r) {
  float factor = stored(1.0);
  for (const leg_length_rule& rule : leg_length_rules) {
    if (rule.below ? beta_r < rule.bound : beta_r > rule.bound) factor = stored(rule.factor);
  }
  return factor;
}

void write_head(const bearing_values& b) {
  listing_line("LMW - BAULAGER   Auflager von Position: " + b.support_designation);
  listing_line("==============");
  listing_line(" ");
  listing_line("Lagerbemessung Geometrie");
  listing_line("========================");
  listing_line(
      using_text("    Balken/Auflager - Breite im Auflagerbereich #### cm", b.support_width));
  listing_line(
      using_text("    Balken/Auflager - Laenge im Auflagerbereich #### cm", b.support_length));
  listing_line(using_text("    Max. Lager - Breite (b) betraegt ##### mm", b.max_bearing_width));
  listing_line(using_text("    Max. Lager - Laenge (a) betraegt ##### mm", b.max_bearing_length));
  listing_line(" ");
}

// Concrete and steel of the active standard.
void write_material_line(const material_selection& m) {
  if (m.norm_code == norm_din_1045_1) {
    listing_line("    Material    :   Beton  " + m.concrete_name_c + "   Stahl  " + m.rebar_name_c);
  }
  if (m.norm_code == norm_din_1045_88) {
    listing_line("    Material    :   Beton  " + m.concrete_name_b + "   Stahl  " + m.rebar_name_b);
  }
}

// Two sleeve products for the dowel, each line built from its pieces.
void write_sleeve_alternatives(const bearing_values& b) {
  const float d = b.dowel_diameter;
  listing_text("    Alternativ: Mueller Huelse");
  if (b.dowel_count > 1) listing_text("n");
  listing_text(" DH");
  if (d < 17) listing_line("19 Dorn o16 36cm in HWR o70x200");
  if (d > 16 && d < 21) listing_line("23 Dorn o20 36cm in HWR o80x200");
  if (d > 20 && d < 26) listing_line("27 Dorn o25 40cm in HWR o80x230");
  if (d > 25) listing_line("33 Dorn o28 40cm in HWR o80x230mm");
  listing_text("    Alternativ: Pfeifer Huelse");
  if (b.dowel_count > 1) listing_text("n");
  listing_text(" Rd");
  if (d < 17) listing_text("16");
  if (d > 16 && d < 21) listing_text("20");
  if (d > 20) listing_text("30");
  listing_line(" Typ 682 mit Gewindestange 8.8");
}

void write_horizontal_design(bearing_program& program) {
  bearing_values& b = program.bearing;
  listing_line("Ergebnisse Horizontalbemessung");
  listing_line("==============================");
  listing_text(
      using_text("    vorh.  horizontale Auflagerkraft von k####.## KN", b.horizontal_load));
  listing_line(with_corrected_mark(
      using_text("  d####.## KN", stored(1.4 * static_cast<long double>(b.horizontal_load))),
      b.horizontal_load_corrected));
  listing_line("    kann durch folgende Massnahme aufgenommen werden:");
  if (b.dowel_diameter == friction_only_code) {
    listing_line("    Baulager Reibung ist ausreichend !");
    listing_line("    ----------------------------------");
    listing_line("    Nur zulaessig fuer nicht staendige Lasten !");
    listing_line("");
    b.dowel_count = 0;  // no dowel in any later output
    return;
  }
  listing_line("   " + number_item(b.dowel_count) +
               "* Querkraft-Dorn mit D=" + number_item(b.dowel_diameter) + "mm erforderlich.");
  listing_line("    =============================================");
  write_material_line(program.materials);
  if (b.dowel_diameter < 29) write_sleeve_alternatives(b);
}

// One dimension line of a beam end: its template, the value and the piece
// of the side view that stands beside it.
struct dimension_row {
  const char* pattern;
  float bearing_values::*value;  // cm
  const char* sketch;
};

// One area line: its label of 40 characters and the required area.
struct area_row {
  const char* label;
  float bearing_values::*area;  // cm2
};

// The block of a beam end: title, the first two rows of the side view
// (columns 51 to 60), the dimensions, the extra " " lines without
// horizontal load and the required areas.
struct beam_end_block {
  const char* title;
  const char* title_rule;  // 36 characters, then 24 of the sketch
  dimension_row dimensions[3];
  std::size_t dimension_count;
  int blank_lines_without_h;
  area_row areas[3];
  std::size_t area_count;
};

constexpr char sketch_rule[] = "              ##########";
constexpr char sketch_second_row[] =
    "                                    "
    "              #";
constexpr area_row loop_row = {"    Horizontale Schlaufen  mit erf. AS =",
                               &bearing_values::loop_area};
constexpr area_row stirrup_row = {"    Vertikale Buegel       mit erf. AS =",
                                  &bearing_values::stirrup_area};

// A bracket open to the right.
const beam_end_block plain_end = {
    "Traegerauflager",
    "===============                     ",
    {{"    Traegerhoehe am Auflager= ####", &bearing_values::beam_height, "             #"},
     {"    Laenge des Auflagers    = ####", &bearing_values::support_length,
      "             ##########"}},
    2,
    2,
    {loop_row, stirrup_row},
    2};

// Top edge, nib face, the step of the notch, its face and the bottom edge.
const beam_end_block notched_end = {
    "Ausgeklinkte Traegerenden",
    "=========================           ",
    {{"    Traegerhoehe am Auflager= ####", &bearing_values::beam_height, "             ####"},
     {"    Hoehe der Ausklinkung   = ####", &bearing_values::notch_height, "                # "},
     {"    Laenge der Ausklinkung  = ####", &bearing_values::support_length,
      "                #######"}},
    3,
    1,
    {loop_row,
     stirrup_row,
     {"    empfohlen Schraegeisen mit erf. AS =", &bearing_values::inclined_bar_area}},
    3};

void write_beam_end(const beam_end_block& block, const bearing_values& b) {
  listing_line(" ");
  listing_line(block.title);
  listing_line(std::string(block.title_rule) + sketch_rule);
  listing_line(sketch_second_row);
  for (std::size_t i = 0; i < block.dimension_count; ++i) {
    const dimension_row& row = block.dimensions[i];
    listing_line(using_text(row.pattern, b.*row.value) + " cm" + row.sketch);
  }
  listing_line(" ");
  if (b.horizontal_load == 0) {
    for (int i = 0; i < block.blank_lines_without_h; ++i) listing_line(" ");
  }
  for (std::size_t i = 0; i < block.area_count; ++i) {
    const area_row& row = block.areas[i];
    listing_line(std::string(row.label) + using_text("###.# cm2", b.*row.area));
  }
  listing_line(" ");
}

void write_bar_proposal(bearing_values& b) {
  b.loop_proposal = "Schlaufen manuel waehlen";
  b.loop_leg_length = no_loop_row_leg_length;
  b.leg_length_factor = stored(1.0);
  if (const bar_proposal_row* row = loop_proposal_for(b.loop_area)) {
    b.loop_proposal = row->text;
    b.loop_leg_length = row->base_leg_length;
  }
  b.stirrup_proposal = "Buegel manuel waehlen";
  if (const bar_proposal_row* row = stirrup_proposal_for(b.stirrup_area)) {
    b.stirrup_proposal = row->text;
  }
  listing_line("    Vorschlag :");
  listing_line("    " + b.loop_proposal + " und " + b.stirrup_proposal);
  if (!(b.loop_leg_length < no_loop_row_leg_length)) return;
  b.leg_length_factor = leg_length_factor_for(b.beta_r);
  b.loop_leg_length = stored(static_cast<long double>(b.loop_leg_length) * b.leg_length_factor);
  // Leg of the loop: support length, 9 cm, the anchorage length and the notch.
  const float leg =
      stored(static_cast<long double>(b.support_length) + 9 + b.loop_leg_length + b.notch_height);
  listing_text(using_text("      Schenkel >#### cm", leg));
  listing_line(b.notch_height > 0 ? "    + 2 bis 3 weitere Buegel alle 10 cm" : " ");
}

void write_closing_lines(const material_selection& m) {
  listing_line("    ==========================================================");
  write_material_line(m);
  listing_line(" ");
  listing_line(" ");
  listing_line("Lagerbemessung analog DIN 4141-15 / DIN EN 1337-3 Vorschlaege");
  listing_line("=============================================================");
}

}  // namespace

void write_general_part(bearing_program& program) {
  bearing_values& b = program.bearing;
  write_head(b);
  if (b.horizontal_load > 0) write_horizontal_design(program);
  listing_line(" ");
  write_beam_end(b.notch_height == 0 ? plain_end : notched_end, b);
  write_bar_proposal(b);
  write_closing_lines(program.materials);
  b.general_part_written = general_part_done_code;
  b.first_proposal_code = first_proposal_open_code;
}

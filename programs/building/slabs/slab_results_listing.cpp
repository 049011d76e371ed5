/*
 * Writes the listing of one floor's flat slab and, on the way, runs the calculations it reports:
 * strip analysis, bending design at three points, punching at the supports, collapse reinforcement
 * and price. The working values sit in the shared building_program and are overwritten from point
 * to point and support to support, so results needed later are copied out at once. The floor's own
 * results go through the member pointers of floor_slab_fields. The order of the blocks matters,
 * since the price reads steel masses left by the reinforcement points and the punching checks.
 */
#include "slab_results_listing.h"

#include <string>

#include "bending_design.h"
#include "bending_result_block.h"
#include "building_arithmetic.h"
#include "building_listing.h"
#include "collapse_reinforcement.h"
#include "floor_slab_fields.h"
#include "number_text.h"
#include "punching_check.h"
#include "punching_result.h"
#include "slab_check_points.h"
#include "slab_depth_iteration.h"
#include "slab_mesh.h"
#include "slab_price.h"
#include "slab_strip_analysis.h"
#include "strip_tables.h"

namespace {

const std::string slab_box_edge = "          #######################";
const std::string slab_box_side = "          #                     #";

void write_slab_box(float depth) {
  listing_line(slab_box_edge + "         ");
  listing_line(slab_box_side + using_text(" ###cm", depth));
  listing_line(slab_box_edge);
}

// The depth line sets the floor's final depth: the depth reached in m when
// the iteration raised it, else the entered depth.
void write_depth_lines(building_program& p, const floor_slab_fields& f) {
  const slab_working_values& s = p.slab;
  building_values& b = p.building;
  const bool raised = b.*f.slab_h_corrected;
  listing_line(using_text("Deckendicke                  h =##### cm", s.slab_h), raised);
  if (raised) {
    // The working depth is in cm, the floor's result in m: 22 becomes 0.22. The entered depth in
    // the other branch is copied without conversion.
    b.*f.slab_h_result = stored(wide(s.slab_h) / 100);
    listing_line(slab_depth_reason_text(s.slab_h_reason));
  } else {
    b.*f.slab_h_result = b.*f.slab_h_entered;
  }
  if (s.slab_h_bound == slab_depth_raised) {
    listing_line("*** Nachweise der Decke nicht erfuellt: Deckendicke um 200 cm erhoeht ***");
  }
}

void write_slab_head(const building_program& p) {
  const slab_working_values& s = p.slab;
  const building_values& b = p.building;
  if (s.slab_hv > 0) {
    listing_line(using_text("Pilzkopf Verstaerkung Hoehe  h =##### cm", s.slab_hv) +
                 using_text(" und Breite >##### cm", s.head_bv_min));
  } else {
    listing_line("OHNE Pilzkopf Verstaerkung");
  }
  listing_line(using_text("Max. Stuetzenabstand Y / X  ####.## m ", b.axis_y_max) +
               using_text("   / ####.## m", b.axis_a1));
  listing_line(using_text("Gesamt Deckenlast          #####.## KN/m2", s.slab_load_total));
}

// Bending design, proposal and their blocks of one design point.
void design_and_write_point(building_program& p, float point) {
  // Set first, because the proposal and its printing choose their branch by it.
  p.slab.design_point = point;
  // The section values are shared by the three points, so this input is set to zero again before
  // each design.
  p.section.n_design = 0;
  compute_bending_reinforcement(p.section, p.working);
  // Stands between design and output because it raises as2_required to the minimum; written
  // earlier, the bending block would be handed the unraised value.
  propose_slab_mesh(p);
  write_bending_result(p.section, p.materials);
  write_slab_mesh(p);
}

// The points must run span, support, beside: the span restarts the mesh maxima, the other two
// enlarge them, and the last one prints the combined proposal. Each section is set before its box
// is drawn, as the box of the first and third point shows sec_d.
void write_reinforcement_points(building_program& p) {
  const slab_working_values& s = p.slab;
  // The spacing is kept in m and the laying lengths are in cm: 7.2 m gives 720, hence 72 cm on
  // each side and 144 cm together.
  const float largest = stored(wide(p.building.axis_max) * 100);
  const support_bar_lengths lengths = support_bar_lengths_for(largest);

  set_slab_section(p, design_point_span, s.m_span_slab);
  listing_line(" ");
  listing_line(" ");
  listing_line("Max. BIEGEBEWEHRUNG in jedem FELD durchlaufend");
  listing_line("Nachfolgende Momentenbeiwerte nach Heft 240");
  listing_line(p.building.ruler_67);
  write_slab_box(p.section.sec_d);
  listing_line(using_text("                 ##### cm", largest));
  design_and_write_point(p, design_point_span);

  set_slab_section(p, design_point_support, s.m_support_slab);
  listing_line(" ");
  listing_line("Max. STUETZBEWEHRUNG ueber alle AUFLAGER (auch ueber Randstuetzen)");
  listing_line(
      using_text("rechte und linke Seite, zusammen###### cm Verlegelaenge", lengths.total));
  listing_line(p.building.ruler_67);
  // Over the support the box shows slab and thickening together, for example 24 + 15 = 39 cm.
  write_slab_box(stored(wide(s.slab_h) + s.slab_hv));
  listing_line(using_text("             je##### cm rechts und links ueber Auflager", lengths.side));
  design_and_write_point(p, design_point_support);

  set_slab_section(p, design_point_beside, s.m_support_side);
  listing_line(" ");
  listing_line("Anschliessende STUETZBEWEHRUNG rechts + links neben allen Auflagern");
  listing_line(p.building.ruler_67);
  write_slab_box(p.section.sec_d);
  listing_line(using_text("          Streifen mit je##### cm neben Auflager", lengths.side));
  design_and_write_point(p, design_point_beside);
}

// "+ Pilzkopf " over a thickening, three blanks without.
std::string head_text(const slab_working_values& s) {
  return s.slab_hv > 0 ? "+ Pilzkopf " : "   ";
}

std::string support_load_text(const punching_values& c) {
  return using_text(" Vk =######.## kN Auflagerlast", c.punch_load);
}

std::string sizes_text(float sy, float sx) {
  return number_item(stored(wide(sy) * 100)) + "/" + number_item(stored(wide(sx) * 100)) + "cm ";
}

// A thickening's width: each block's correction may widen it, none
// narrows it below the minimum of the floor.
void keep_widest_head(building_program& p, float& widest) {
  if (p.punching.punch_head_bv > widest) widest = p.punching.punch_head_bv;
}

// The punching block of the support just set, after `blank_lines` blank
// lines and its title with the support load; the stirrup mass of the
// support.
float write_support_block(building_program& p, int blank_lines, const std::string& title,
                          float& widest) {
  // The check comes before any output, since the title's load and the block below are read from
  // p.punching.
  check_punching(p);
  for (int i = 0; i < blank_lines; ++i) listing_line(" ");
  listing_line(title + support_load_text(p.punching));
  listing_line(p.building.ruler_67);
  write_punching_result(p);
  keep_widest_head(p, widest);
  // Handed back so that the caller can store it under its own support before the next check reuses
  // p.punching.
  return p.punching.punch_stirrup_kg;
}

}  // namespace

// The floor of 50 cm applies below a spacing of 500 cm: 400 would give 40 and returns 50 and 100.
// At 500 both branches agree, so the lengths do not jump.
support_bar_lengths support_bar_lengths_for(float largest_spacing) {
  const float tenth = stored(wide(largest_spacing) * 0.1);
  if (tenth < 50) return {50, 100};
  return {tenth, stored(wide(tenth) + tenth)};
}

// Checks inner columns, edge columns and walls one after the other on the same p.punching. Depth
// and head width are prepared up front, each set_..._support call puts in its support, and
// write_support_block checks and prints it. The stirrup masses are stored per support for the
// price.
void write_slab_punching(building_program& p, building_floor floor) {
  const floor_slab_fields& f = floor_slab_fields_of(floor);
  building_values& b = p.building;
  slab_working_values& s = p.slab;
  punching_values& c = p.punching;
  const bool with_head = s.slab_hv > 0;
  float widest = 0;
  if (with_head) {
    // The minimum width in cm becomes m (120 gives 1.2) and is also the starting value of the
    // widest head.
    c.punch_head_bv = stored(wide(s.head_bv_min) / 100);
    widest = c.punch_head_bv;
  }
  // With 24 cm of slab and a 15 cm thickening this is 34 cm; without a thickening it is just the
  // slab depth.
  c.punch_depth = stored(wide(s.slab_h) + wide(s.slab_hv) * 2 / 3);
  if (has_inner_columns(p.strip)) {
    // The full 39 cm of the same example replaces the 34. This function does not set it back, so
    // the edge columns and walls that follow start from it too.
    c.punch_depth = stored(wide(s.slab_h) + s.slab_hv);
    set_inner_column_support(p);
    s.stirrup_kg_inner = write_support_block(
        p, 1, "INNENSTUETZEN" + sizes_text(b.col_inner_sy, b.col_inner_sx) + head_text(s), widest);
  }
  set_edge_column_support(p);
  s.stirrup_kg_edge = write_support_block(
      p, 2, "RANDSTUETZEN" + sizes_text(b.col_outer_sy, b.col_outer_sx) + head_text(s), widest);
  // Here the columns stabilise the building, so no wall is checked and the listing says so
  // instead.
  if (walls_are_columns(b)) {
    b.walls_none = building_without_walls;
    listing_line(" ");
    listing_line(" ");
    listing_line("KEINE WANDSCHEIBEN VORHANDEN.");
    listing_line("Die Gebaeudestabilisation erfolgt ueber Stuetzen.");
    listing_line(b.ruler_67);
  } else {
    derive_wall_lengths(p);
    set_wall_support(p);
    // True when an entered wall side is longer than the length used for the check, for example 3.0
    // m against 1.5 m. The title then adds "angesetzt", and the sizes it prints are the lengths
    // used, not the entered ones.
    const bool limited = b.wall_sx > s.wall_len_x || b.wall_sy > s.wall_len_y;
    const float wall_end_kg =
        write_support_block(p, 2,
                            std::string("WANDSCHEIBEN") + (limited ? " angesetzt" : " ") +
                                sizes_text(s.wall_len_y, s.wall_len_x),
                            widest);
    // The block covers one wall end, and a wall counts with two: 3.5 kg becomes 7 kg.
    s.stirrup_kg_walls = stored(2 * wide(wall_end_kg));
  }
  // The last block may have left a smaller width than an earlier one, so the widest is put back
  // before the floor's result is taken.
  if (with_head) c.punch_head_bv = widest;
  b.*f.head_bv = c.punch_head_bv;
}

void write_slab_results(building_program& p, building_floor floor) {
  const floor_slab_fields& f = floor_slab_fields_of(floor);
  building_values& b = p.building;
  // An earlier analysis leaves the direction at 2, which would skip the Y pass and reuse its old
  // moments; 0 makes both passes run.
  p.strip.strip_direction = 0;
  // Makes the strip analysis print its tables, which therefore stand ahead of the floor's heading.
  p.strip.strip_print = strip_tables_wanted;
  analyse_slab_strips(p, floor);
  listing_line("   ");
  listing_line(f.heading);
  listing_line(b.ruler_67);
  write_depth_lines(p, f);
  write_slab_head(p);
  write_strip_summary(p);
  write_reinforcement_points(p);
  write_slab_punching(p, floor);
  write_collapse_reinforcement(p);
  // Needs mesh_steel_kg_m2 from the third design point and the stirrup masses from the punching
  // blocks, so it cannot move up.
  compute_slab_price(p);
  b.*f.slab_price_m2 = p.mesh.slab_price_m2;
  // This steel mass already contains the allowances for cutting and laps, unlike mesh_steel_kg_m2.
  b.*f.slab_steel_kg_m2 = p.price_work.price_qty_steel;
}

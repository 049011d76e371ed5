/*
 * Turns the bending reinforcement of one design point into a square mesh for each face plus bars
 * for the rest, and keeps the texts and steel masses in p.mesh. The two lookups pick the sections,
 * propose_slab_mesh files them by design point, and write_slab_mesh prints what was filed. State
 * is carried from call to call: the span point has to come first because it restarts the mesh
 * maxima, and the combined summary is complete once the point beside the supports has been
 * proposed.
 */
#include "slab_mesh.h"

#include "building_arithmetic.h"
#include "building_listing.h"
#include "number_text.h"

const mesh_section_row slab_mesh_sections[6] = {{6.36}, {5.24}, {4.24}, {3.35}, {2.57}, {1.88}};

const bar_arrangement_row slab_bar_arrangements[21] = {
    {"o40/8", 157.13}, {"o40/10", 125.67}, {"o32/7", 114.86}, {"o28/6", 102.67}, {"o28/8", 76.97},
    {"o28/10", 61.58}, {"o25/10", 49.09},  {"o28/15", 41.05}, {"o25/15", 32.72}, {"o20/10", 31.42},
    {"o20/15", 20.94}, {"o16/10", 20.11},  {"o16/15", 13.4},  {"o14/15", 10.26}, {"o12/15", 7.54},
    {"o10/15", 5.24},  {"o10/20", 3.93},   {"o8/15", 3.35},   {"o8/20", 2.51},   {"o6/15", 1.88},
    {"o6/20", 1.41},
};

namespace {

// Steel of a mesh or bar section, kg per m2 of slab: 0.785 kg per cm2 and
// metre, both directions (x 2).
constexpr double steel_per_section = 0.785 * 2;

// Bars over a support reach over half the span, all bars are lapped.
constexpr double bar_length_share_support = 0.5;
constexpr double bar_lap_share = 0.75;

// A mesh as the listing names it: its section x 100, with the sign blank,
// without a trailing blank (1.88 gives " 188").
std::string mesh_name(float section) { return number_text(stored(100 * wide(section))); }

// Over and beside the supports the main reinforcement lies on top, so the faces swap places
// against the span text.
std::string support_text(const slab_mesh_values& m) {
  return "Vorschlag: unten Matte Q" + mesh_name(m.mesh_other_face) + " A  oben Matte Q" +
         mesh_name(m.mesh_main_face) + " A + " + m.bar_text;
}

float larger(float a, float b) { return b > a ? b : a; }

}  // namespace

float slab_mesh_for(float need) {
  float chosen = stored(slab_mesh_sections[0].section);
  for (const mesh_section_row& row : slab_mesh_sections) {
    if (need < stored(row.section)) chosen = stored(row.section);
  }
  return chosen;
}

std::string slab_bars_for(float need) {
  std::string chosen = "999";
  for (const bar_arrangement_row& row : slab_bar_arrangements) {
    if (need < stored(row.section)) chosen = row.text;
  }
  return chosen;
}

void propose_slab_mesh(building_program& p) {
  section_design_data& s = p.section;
  slab_mesh_values& m = p.mesh;
  // 0.07 % of the section on each face, at least 1 cm2/m.
  s.as_min = stored(wide(p.slab.slab_h) * 100 * 0.14 / 100 * 0.5);
  // A depth of 20 cm gives 1.4 cm2/m; 14 cm gives 0.98 and is lifted to 1.
  if (s.as_min < 1) s.as_min = 1;
  // Raised in the shared section values, so the meshes below and the bending block written
  // afterwards work with the same figure.
  if (s.as2_required < s.as_min) s.as2_required = s.as_min;

  // The opposite face carries at least a fifth of the main reinforcement.
  const long double fifth = 0.2 * wide(s.as2_required);
  // With as2_required 10 and as1_required 0 both faces need 2.0 and get mesh 2.57.
  m.mesh_need_other = s.as1_required < fifth ? stored(fifth) : s.as1_required;
  m.mesh_other_face = slab_mesh_for(m.mesh_need_other);
  m.mesh_need_main = stored(fifth);
  m.mesh_main_face = slab_mesh_for(m.mesh_need_main);
  // The mesh actually chosen is deducted, not the fifth: 10 - 2.57 leaves 7.43, for which "o12/15"
  // (7.54) is found. A mesh larger than the whole requirement makes this negative and still yields
  // the smallest bars.
  m.bar_need = stored(wide(s.as2_required) - m.mesh_main_face);
  m.bar_text = slab_bars_for(m.bar_need);

  const float point = p.slab.design_point;
  if (point == design_point_span) {
    m.mesh_text_span = "Vorschlag: oben Matte Q" + mesh_name(m.mesh_other_face) +
                       " A  unten Matte Q" + mesh_name(m.mesh_main_face) + " A + " + m.bar_text;
    // Plain assignment, not a maximum: this drops the values of a slab designed before.
    m.mesh_top_max = m.mesh_other_face;
    m.mesh_bottom_max = m.mesh_main_face;
    m.bar_text_span = m.bar_text;
    // Taken from the whole as2_required, not from bar_need: 10 cm2/m gives 11.775 kg/m2 here and
    // half of that at a support point.
    m.bar_kg_span = stored(wide(s.as2_required) * steel_per_section * bar_lap_share);
  } else if (point == design_point_support || point == design_point_beside) {
    const float bar_kg =
        stored(wide(s.as2_required) * steel_per_section * bar_length_share_support * bar_lap_share);
    if (point == design_point_support) {
      m.mesh_text_support = support_text(m);
      m.bar_text_support = m.bar_text;
      m.bar_kg_support = bar_kg;
    } else {
      m.mesh_text_beside = support_text(m);
      m.bar_kg_beside = bar_kg;
    }
    // The opposite face is the bottom one here, hence the crossed pairing with the maxima.
    m.mesh_bottom_max = larger(m.mesh_bottom_max, m.mesh_other_face);
    m.mesh_top_max = larger(m.mesh_top_max, m.mesh_main_face);
  }

  // Rebuilt at each point from the fields of all three, so before the third point it still mixes
  // in whatever the later points' fields held.
  m.mesh_summary_top = "Vorschlag: OBEN  Matte Q" + mesh_name(m.mesh_top_max) +
                       " A + Zulagen Stuetzbewehrung # " + m.bar_text_support;
  m.mesh_summary_bottom = "           UNTEN Matte Q" + mesh_name(m.mesh_bottom_max) +
                          " A + Zulagen Feldbewehrung # " + m.bar_text_span;
  m.mesh_steel_kg_m2 = stored(wide(m.bar_kg_span) + m.bar_kg_support + m.bar_kg_beside +
                              wide(m.mesh_top_max) * steel_per_section +
                              wide(m.mesh_bottom_max) * steel_per_section);
}

void write_slab_mesh(const building_program& p) {
  const slab_mesh_values& m = p.mesh;
  const float point = p.slab.design_point;
  if (point == design_point_span) listing_line(m.mesh_text_span);
  if (point == design_point_support) listing_line(m.mesh_text_support);
  if (point == design_point_beside) {
    const std::string rule(65, '=');
    const long double steel = 1.1 * wide(m.mesh_steel_kg_m2);
    listing_line(m.mesh_text_beside);
    listing_line("");
    listing_line(rule);
    listing_line(m.mesh_summary_top);
    listing_line(m.mesh_summary_bottom);
    // The mass per m3 divides by the depth in metres: 22 kg/m2 on a 20 cm slab is 110 kg/m3.
    listing_line(using_text("           Fuer Kalkulation ca. ##### kg BSt/m2", stored(steel)) +
                 using_text(" =##### kg BSt/m3", stored(steel / (wide(p.slab.slab_h) / 100))));
    listing_line(rule);
  }
  listing_line(" ");
}

#include "punching_result.h"

#include <string>

#include "building_arithmetic.h"
#include "building_listing.h"
#include "number_text.h"
#include "punching_check.h"
#include "punching_stirrups.h"
#include "section_geometry.h"

namespace {

// Outer perimeter: v_Rd,ct,a = 0.15 / 0.18 of v_Rd,ct (German annex).
constexpr double outer_resistance_ratio = 0.8333333333333334;

// The share of the full circle that reaches the slab at an edge column, by
// row: first, second, further, added, and the outer perimeter.
constexpr double edge_share_first = 0.6;
constexpr double edge_share_second = 0.65;
constexpr double edge_share_further = 0.7;
constexpr double edge_share_added = 0.6;
constexpr double edge_share_outer = 0.8;

void write_head(building_program& p) {
  punching_values& c = p.punching;
  section_design_data& s = p.section;
  listing_line(" ");
  listing_line("DURCHSTANZBEMESSUNG  " + p.materials.norm_name);
  listing_line(std::string(19, '='));
  listing_line("Material    :   Beton  " + p.materials.concrete_name_c + "   Stahl  " +
               p.materials.rebar_name_c);
  s.work_bo = cut_to_one_decimal(s.work_bo);
  s.work_do = cut_to_one_decimal(s.work_do);
  s.b_effective = cut_to_one_decimal(s.b_effective);
  c.punch_depth = cut_to_one_decimal(c.punch_depth);
  s.h_effective = cut_to_one_decimal(s.h_effective);
  listing_line("Querschnitt : Bo/Ho/Bu/H/d' =" + number_item(s.work_bo) + "/" +
               number_item(s.work_do) + "/" + number_item(s.b_effective) + "/" +
               number_item(c.punch_depth) + "/" + number_item(s.h_effective) + " cm");
  listing_line(using_text("Belastung   :   vorh. Vd         =######.##", c.punch_ved) + "  KN");
  listing_line("");
  listing_line(using_text("Einwirkende Querkraft      v Ed  =######.## KN/m2", c.punch_v_ed));
  listing_line(using_text("Querkrafttragfaehigkeit    v Rdc =######.## KN/m2", c.punch_v_rdct));
  listing_line(
      using_text("Rundschnitt Lasteinleitung u     =######.## m", stored(wide(c.punch_u1) / 100)));
}

// Perimeter (m) of a row at `distance` effective depths from the column
// face, with its share at an edge column.
float row_perimeter_at(const building_program& p, long double distance, double edge_share) {
  const punching_values& c = p.punching;
  long double u = (wide(c.punch_c_mean) * 0.5 + distance * wide(p.section.h_effective) / 100) * 2 *
                  wide(p.section.pi_value);
  if (is_edge_column(c)) u *= edge_share;
  return stored(u);
}

// The two lines that name row k, its distance from the column face (cm)
// and its area (cm2).
void write_row_head(float k, long double distance, float area, float d) {
  listing_line(number_text(k) + ". Bewehrungreihe");
  listing_line(using_text(" bei###### cm vom Stuetzenanschnitt", stored(distance * d)) +
               using_text(" mit######.## cm2", area));
}

// Row k from the third on: 0.5 d + (k - 1) x 0.75 d from the face.
void write_further_row(building_program& p, float k, double edge_share) {
  const long double distance = (wide(k) - 1) * 0.75 + 0.5;
  const float area = p.punching.punch_asw;
  write_row_head(k, distance, area, p.section.h_effective);
  propose_further_row_stirrups(p, row_perimeter_at(p, distance, edge_share), area);
}

// Distance (effective depths) of the perimeter outside the last row: 1.5 d
// beyond it.
long double outer_distance(const punching_values& c) {
  return (wide(c.punch_rows) - 1) * 0.75 + 0.5 + 1.5;
}

// Steps 17 and 18: rows are added while the shear stress on the outer
// perimeter exceeds its resistance, up to the limit of rows. False when
// the limit stopped them.
bool add_rows_to_outer_perimeter(building_program& p) {
  punching_values& c = p.punching;
  const float d = p.section.h_effective;
  for (;;) {
    c.punch_u_out = row_perimeter_at(p, outer_distance(c), edge_share_outer);
    c.punch_v_out = stored(wide(c.punch_beta) * c.punch_ved / (wide(c.punch_u_out) * d / 100));
    if (!(outer_resistance_ratio * wide(c.punch_v_rdct) < c.punch_v_out)) return true;
    if (c.punch_rows >= punch_rows_limit) return false;
    c.punch_rows = stored(wide(c.punch_rows) + 1);
    write_further_row(p, c.punch_rows, edge_share_added);
  }
}

// Step 20: the thickening must reach beyond the outer perimeter.
void check_thickening_width(building_program& p) {
  punching_values& c = p.punching;
  const slab_working_values& slab = p.slab;
  if (!(slab.slab_hv > 0)) return;
  const float needed =
      stored(2 * (wide(c.punch_c_mean) + outer_distance(c) * wide(p.section.h_effective) / 100));
  if (needed > wide(slab.head_bv_min) / 100) {
    listing_line(using_text("Korrektur: Pilzkopf Verstaerkung Hoehe##### cm", slab.slab_hv) +
                 using_text(" und Breite >##### cm", stored(wide(needed) * 100)));
    c.punch_head_bv = needed;
  } else {
    c.punch_head_bv = stored(wide(slab.head_bv_min) / 100);
  }
}

}  // namespace

void write_punching_result(building_program& p) {
  punching_values& c = p.punching;
  c.punch_stirrup_kg = 0;
  write_head(p);
  if (c.punch_reinf_needed == 0) {
    listing_line("Keine Durchstanzbewehrung erforderlich.");
    return;
  }
  if (c.punch_failed == punching_code_yes) {
    listing_line("*** Durchstanznachweis nicht erfuellt: Deckendicke zu gering ***");
    return;
  }
  listing_line(using_text("Grundbewehrungsmenge       A sw  =######.## cm2", c.punch_asw));
  listing_line("");
  listing_line("Es sind mindestens" + number_item(c.punch_rows) + "Bewehrungsreihen erforderlich:");
  const float d = p.section.h_effective;
  const float first_area = stored(2.5 * wide(c.punch_asw));
  write_row_head(1, 0.5, first_area, d);
  propose_first_row_stirrups(p, row_perimeter_at(p, 0.5, edge_share_first), first_area);
  const float second_area = stored(1.4 * wide(c.punch_asw));
  write_row_head(2, 1.25, second_area, d);
  propose_second_row_stirrups(p, row_perimeter_at(p, 1.25, edge_share_second), second_area);
  for (int k = 3; k <= static_cast<int>(c.punch_rows); ++k) {
    write_further_row(p, static_cast<float>(k), edge_share_further);
  }
  if (add_rows_to_outer_perimeter(p)) {
    listing_line("Keine weitere Bewehrungreihe erforderlich.  ");
    listing_line(
        using_text("Benoetigt werden ca. ####.## kg BSt fuer Schubbuegel.", c.punch_stirrup_kg));
  } else {
    listing_line("*** Durchstanznachweis nicht erfuellt: mehr als 50 Bewehrungsreihen ***");
  }
  check_thickening_width(p);
}

#include "punching_stirrups.h"

#include "arithmetic.h"
#include "building_arithmetic.h"
#include "building_listing.h"
#include "number_text.h"
#include "punching_check.h"

namespace {

// Steel of one stirrup estimated from its diameter and the slab depth, kg.
constexpr double steel_unit_weight = 78.5;

// Effective depth in m as the proposals take it.
float depth_m(const building_program& p) { return stored(wide(p.section.h_effective) / 100); }

void choose_diameter(punching_values& c, float leg_area, float pi) {
  c.stirrup_ds_req = stored(checked_sqrt(4 * wide(leg_area) / pi) * 10);
  c.stirrup_ds = stirrup_diameter_for(c.stirrup_ds_req);
  c.stirrup_ds_text = stirrup_diameter_text(c.stirrup_ds);
}

// The proposal line and the stirrups' steel; no thickening at a wall end.
void write_and_weigh(building_program& p) {
  punching_values& c = p.punching;
  listing_line(" Vorschlag" + number_item(c.stirrup_count) + "Stueck 2-schnittige Buegel o" +
               c.stirrup_ds_text + " alle" + number_item(stored(100 * wide(c.stirrup_spacing))) +
               "cm");
  const float hv = is_wall_end(c) ? 0.0f : p.slab.slab_hv;
  c.punch_stirrup_kg = stored(wide(c.punch_stirrup_kg) + wide(c.stirrup_count) * c.stirrup_ds /
                                                             1000 * (wide(p.slab.slab_h) + hv) /
                                                             100 * 4 * steel_unit_weight);
}

// Rows after the first: the count of 2-legged stirrups of the first row's
// diameter for the area, the spacing capped by zone and limit, the count
// along p.
void propose_outer_row(building_program& p, float perimeter, float area, double quake_cap,
                       double cap, double limit) {
  punching_values& c = p.punching;
  const float d = depth_m(p);
  c.row_perimeter = perimeter;
  c.row_area = area;
  // Two legs of the first row's bar carry the row's area.
  const long double ds_cm = wide(c.stirrup_ds) / 10;
  const long double bar_area = wide(p.section.pi_value) * ds_cm * ds_cm / 4;  // cm2
  c.stirrup_count = stored(integer_part(wide(area) / bar_area * 0.5) + 1);
  c.stirrup_spacing = stored(wide(perimeter) / c.stirrup_count);
  const float most = stored((p.section.quake_zone >= 2 ? quake_cap : cap) * d);
  if (c.stirrup_spacing > most) c.stirrup_spacing = most;
  c.stirrup_spacing = stored(integer_part(100 * wide(c.stirrup_spacing)) / 100);
  if (c.stirrup_spacing > limit) c.stirrup_spacing = stored(limit);
  c.stirrup_count = stored(integer_part(wide(perimeter) / c.stirrup_spacing) + 1);
  write_and_weigh(p);
}

}  // namespace

float stirrup_diameter_for(float required_mm) {
  for (const float ds : stirrup_diameters) {
    if (ds > required_mm) return ds;
  }
  return no_bar_fits;
}

std::string stirrup_diameter_text(float diameter) { return digits_of(diameter); }

void propose_first_row_stirrups(building_program& p, float perimeter, float area) {
  punching_values& c = p.punching;
  const float d = depth_m(p);
  c.row_perimeter = perimeter;
  c.row_area = area;
  if (d < 0.25) {
    c.stirrup_count = stored(integer_part(wide(perimeter) / d));
    c.stirrup_spacing = stored(integer_part(wide(d) * 100) / 100);
  } else {
    c.stirrup_count = stored(integer_part(4 * wide(perimeter)));
    c.stirrup_spacing = stored(0.25);
  }
  for (;;) {
    const float leg_area = stored(wide(area) / c.stirrup_count * 0.5);
    choose_diameter(c, leg_area, p.section.pi_value);
    if (!(c.stirrup_ds_req > 8 && c.stirrup_spacing > 0.125)) break;
    c.stirrup_spacing = stored(wide(c.stirrup_spacing) - 0.05);
    c.stirrup_count = stored(integer_part(wide(perimeter) / c.stirrup_spacing) + 1);
  }
  write_and_weigh(p);
}

void propose_second_row_stirrups(building_program& p, float perimeter, float area) {
  propose_outer_row(p, perimeter, area, 1.5, 2.5, 0.5);
}

void propose_further_row_stirrups(building_program& p, float perimeter, float area) {
  propose_outer_row(p, perimeter, area, 2.0, 3.0, 0.75);
}

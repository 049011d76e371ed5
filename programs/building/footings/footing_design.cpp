/*
 * Sizes the footings under inner columns, edge columns and walls, then turns the results into
 * quantities and a price. The entry point first fixes the soil pressure, the widenings and the
 * moment factor in the shared building values. Each kind of footing then fills its own working
 * record, passes it to the common design and copies steel and dimensions back to the building.
 * Pricing reads only these stored results, so it has to come last.
 */
#include "footing_design.h"

#include "arithmetic.h"
#include "building_arithmetic.h"
#include "footing_listing.h"
#include "price_block.h"
#include "single_footing.h"
#include "slabs/slab_check_points.h"

namespace {

// Steel of one footing (kg): the bars of both directions with 0.785 kg per
// m and cm2, times an allowance for laps and anchorage.
float footing_steel(const single_footing_values& f, double allowance) {
  const long double a = f.footing_a;
  const long double b = f.footing_b;
  return stored(a * b * (wide(f.footing_as_a) / a + wide(f.footing_as_b) / b) * 0.785 * allowance);
}

// The permanent load acts as a vertical force alone, so its horizontal force and moment are
// cleared. The factor scales the live moment but not the live horizontal force.
void set_live_loads(single_footing_values& f, float ng, float nq, float hq, float mq,
                    long double moment_factor) {
  f.footing_ng = ng;
  f.footing_hg = 0;
  f.footing_mg = 0;
  f.footing_nq = nq;
  f.footing_hq = hq;
  f.footing_mq = stored(wide(mq) * moment_factor);
}

// From earthquake zone 2 the live moments take the factor of the building.
long double moment_factor(const building_values& b, float quake_zone) {
  // With walls the building's factor is 1, so column moments stay unreduced even from zone 2.
  return quake_zone >= 2 ? wide(b.quake_moment_factor) : 1;
}

void design_inner_footing(building_program& p) {
  building_values& b = p.building;
  const float quake_zone = p.section.quake_zone;
  single_footing_values f;
  f.footing_title = "INNEN STUETZEN";
  set_column_footing(b, b.col_inner_sx_final, b.col_inner_sy_final, b.found_h_inner, f);
  set_live_loads(f, b.n_inner_gk_eg, b.n_inner_qk_eg, b.col_inner_v_eg, b.col_inner_m_eg,
                 moment_factor(b, quake_zone));
  design_single_footing(p, f);
  b.footing_steel_inner = footing_steel(f, 1.25);
  // The stored x and y are the footing's sides a and b, not fixed plan axes: when the load
  // direction is the width, a lies along Y.
  b.footing_inner_x = f.footing_a;
  b.footing_inner_y = f.footing_b;
  b.footing_inner_h = f.footing_h;
}

void design_edge_footing(building_program& p) {
  building_values& b = p.building;
  single_footing_values f;
  f.footing_title = "RAND STUETZEN";
  set_column_footing(b, b.col_outer_sx_final, b.col_outer_sy_final, b.found_h_outer, f);
  set_live_loads(f, b.n_edge_gk_eg, b.n_edge_qk_eg, b.col_outer_v_eg, b.col_outer_m_eg,
                 moment_factor(b, p.section.quake_zone));
  design_single_footing(p, f);
  b.footing_steel_outer = footing_steel(f, 1.25);
  b.footing_outer_x = f.footing_a;
  b.footing_outer_y = f.footing_b;
  b.footing_outer_h = f.footing_h;
}

void design_wall_footing(building_program& p) {
  building_values& b = p.building;
  const float quake_zone = p.section.quake_zone;
  single_footing_values f;
  f.footing_title = "WAENDE";
  // Overwrites the shared pressure and does not restore it, so walls must follow the columns,
  // which would otherwise be designed with the raised value.
  b.soil_pressure_allow = b.soil_pressure_raised;
  set_wall_footing(b, quake_zone, f);
  // The wall's moment factor holds whatever the building's is.
  set_live_loads(f, b.n_wall_gk_eg, b.n_wall_qk_eg, b.wall_v_eg, b.wall_m_eg,
                 quake_zone >= 2 ? 0.833333 : 1);
  design_single_footing(p, f);
  b.footing_steel_wall = footing_steel(f, 2.5);
  b.footing_wall_x = f.footing_a;
  b.footing_wall_y = f.footing_b;
  b.footing_wall_h = f.footing_h;
}

}  // namespace

void set_column_footing(const building_values& b, float sx, float sy, float thickness,
                        single_footing_values& f) {
  f.footing_corrected = 0;
  // Side a takes the Y dimension when the load acts along the width, otherwise X. The larger
  // widening of a building without walls thus goes to side a.
  const bool y_along_a = b.load_direction == load_direction_width;
  f.footing_col_a = y_along_a ? sy : sx;
  f.footing_col_b = y_along_a ? sx : sy;
  f.footing_a = stored(wide(f.footing_col_a) + b.footing_add_a);
  f.footing_b = stored(wide(f.footing_col_b) + b.footing_add_b);
  f.footing_h = thickness;
}

void set_wall_footing(const building_values& b, float quake_zone, single_footing_values& f) {
  f.footing_corrected = 0;
  const bool y_along_a = b.load_direction == load_direction_width;
  const float length = y_along_a ? b.wall_sy_final : b.wall_sx_final;
  const float thickness = y_along_a ? b.wall_sx_final : b.wall_sy_final;
  // A wall 5 m long and 0.25 m thick has the ratio 20, so (20 + 7) / 10 = 2.7 gives k = 2. Below
  // zone 1 the widening is 0.2 + 0.2 = 0.4 m and side b becomes 0.65 m. The thickness is a divisor
  // and must not be 0.
  const long double k = integer_part((wide(length) / thickness + 7) / 10);
  const float widening = stored(k / 10 + (quake_zone >= 1 ? 0.5 : 0.2));
  f.footing_a = stored(wide(length) + 0.1);
  f.footing_b = stored(wide(thickness) + widening);
  f.footing_col_a = length;
  f.footing_col_b = thickness;
  f.footing_h = b.found_h_inner;
}

void price_footings(building_program& p) {
  building_values& b = p.building;
  price_work_values& w = p.price_work;
  const long double n = b.other_column_count;
  const long double walls = b.wall_count;
  const long double ao = b.footing_outer_x, bo = b.footing_outer_y, ho = b.footing_outer_h;
  const long double ai = b.footing_inner_x, bi = b.footing_inner_y, hi = b.footing_inner_h;
  const long double aw = b.footing_wall_x, bw = b.footing_wall_y, hw = b.footing_wall_h;
  // One third of the columns count as edge columns and two thirds as inner ones, without rounding:
  // 12 columns give 4 and 8. Concrete and steel below use the same split.
  const long double formwork =
      2 * (ao + bo) / 3 * n * ho + 2 * (ai + bi) * 2 / 3 * n * hi + 2 * (aw + bw) * walls * hw;
  w.price_qty_formwork = stored(formwork * 1.05);
  const long double concrete =
      ao * bo / 3 * n * ho + ai * bi * 2 / 3 * n * hi + aw * bw * walls * hw;
  w.price_qty_concrete = stored(concrete * 1.05);
  w.price_qty_steel =
      stored(wide(b.footing_steel_outer) / 3 * n + wide(b.footing_steel_inner) * 2 / 3 * n +
             wide(b.footing_steel_wall) * walls);
  // Laps and waste.
  b.footings_steel_kg = stored(wide(w.price_qty_steel) * 1.1 * 1.15);
  // The price uses the increased steel weight; 1000 kg in price_qty_steel become 1265 kg.
  b.footings_price = price_parts(w, p.prices, b.footings_steel_kg);
}

void footing_design(building_program& p) {
  building_values& b = p.building;
  // A soil pressure of 0 skips the design, but pricing and its listing still run on the stored
  // sizes.
  if (b.soil_pressure_allow != 0) {
    const float quake_zone = p.section.quake_zone;
    // Keeps the input value, because soil_pressure_allow may hold the raised pressure on return.
    b.soil_pressure_entered = b.soil_pressure_allow;
    long double raised = b.soil_pressure_allow;
    if (quake_zone == 1) raised *= 1.2;
    if (quake_zone >= 2) raised *= 1.5;
    b.soil_pressure_raised = stored(raised);
    b.quake_moment_factor = 1;
    b.footing_add_b = stored(0.1);
    b.footing_add_a = stored(0.1);
    // The footing bending design works in N/cm2.
    p.working.beta_r = stored(100 * wide(p.materials.beta_r_c));
    p.working.beta_s = p.materials.f_yk;
    if (!has_walls(b)) {
      // The columns carry the horizontal loads: the raised pressure, and
      // footings widened with the number of storeys.
      b.soil_pressure_allow = b.soil_pressure_raised;
      b.quake_moment_factor = stored(0.833333);
      // With 4 in og_count, side b grows by 0.4 + 0.3 = 0.7 m and side a by 1.4 m.
      b.footing_add_b = stored(wide(b.og_count) / 10 + 0.3);
      b.footing_add_a = stored(2 * wide(b.footing_add_b));
    }
    if (has_inner_columns(p.strip)) design_inner_footing(p);
    design_edge_footing(p);
    if (has_walls(b)) design_wall_footing(p);
  }
  price_footings(p);
  write_footing_price(p);
}

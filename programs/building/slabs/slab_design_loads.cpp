#include "slab_design_loads.h"

#include "building_arithmetic.h"

namespace {

// Unit weight of reinforced concrete, kN/m3.
constexpr double concrete_weight = 25;

// Over the supports at least the moment of an inner column's load over
// an eighth of a metre.
constexpr double support_moment_per_column_load = 0.125;

// Each design moment: the first product unless the second is strictly
// larger.
float larger_product(double factor_1, float moment_1, double factor_2, float moment_2) {
  const float first = stored(factor_1 * wide(moment_1));
  const float second = stored(factor_2 * wide(moment_2));
  return second > first ? second : first;
}

}  // namespace

float slab_total_load(const slab_working_values& slab, float partition_load,
                      bool with_partition_load) {
  long double total = wide(slab.slab_finish) + slab.slab_live;
  if (with_partition_load) total += partition_load;
  return stored(total + wide(slab.slab_h) / 100 * concrete_weight);
}

void derive_design_moments(slab_working_values& slab, float m_support, float m_span) {
  slab.m_support_slab = larger_product(2.1, m_support, 1.25, m_span);
  slab.m_support_side = larger_product(1.4, m_support, 1.25, m_span);
  // The continuous bottom steel is designed for the column strip's span
  // value, as the top steel is for the largest support value.
  slab.m_span_slab = larger_product(1.25, m_span, 0.5, m_support);
}

float support_point_moment(const slab_working_values& slab) {
  const float least = stored(wide(slab.col_load_inner) * support_moment_per_column_load);
  return least > slab.m_support_slab ? least : slab.m_support_slab;
}

void derive_column_factors(slab_working_values& slab, const strip_values& strip) {
  slab.col_factor_inner = 1;
  if (strip.strip_spans_mean == 2) slab.col_factor_inner = stored(1.25);
  if (strip.strip_spans_mean >= 3) slab.col_factor_inner = stored(1.15);
  // An edge column is relieved only where the strips of both directions
  // continue over the next support; at the end of a single span it carries
  // the whole end reaction.
  const bool continuous_both_ways = strip.strip_spans_x >= 2 && strip.strip_spans_y >= 2;
  slab.col_factor_edge = continuous_both_ways ? stored(0.85) : 1;
}

void derive_column_loads(building_program& p, const floor_slab_fields& floor) {
  building_values& b = p.building;
  slab_working_values& s = p.slab;
  derive_column_factors(s, p.strip);
  // The edge columns on the end faces of the X direction stand between
  // outer and middle bays: every edge column takes half the largest Y
  // spacing.
  const float spacing = b.axis_y_max;
  // An area load times the load area of an inner or an edge column with
  // its continuity factor, evaluated from the left.
  const auto inner = [&](long double load) {
    return stored(load * b.axis_y_max * b.axis_a1 * s.col_factor_inner);
  };
  const auto edge = [&](long double load) {
    return stored(load * (wide(spacing) + b.col_outer_sy) / 2 * b.axis_a1 * s.col_factor_edge);
  };
  s.col_load_inner = inner(s.slab_load_total);
  s.col_load_edge = edge(s.slab_load_total);

  const long double g = wide(s.slab_finish) + wide(s.slab_h) / 100 * concrete_weight;
  long double q = s.slab_live;
  if (floor.with_partition_load) q += b.partition_load;
  b.*floor.col_inner_gk = inner(g);
  b.*floor.col_inner_qk = inner(q);
  b.*floor.col_edge_gk = edge(g);
  b.*floor.col_edge_qk = edge(q);
  b.*floor.slab_gk = stored(g);
  b.*floor.slab_qk = stored(q);
}

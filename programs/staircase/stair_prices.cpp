#include "stair_prices.h"

#include "flight_loads.h"
#include "stored_value.h"

namespace {

constexpr double concrete_weight_t_m3 = 2.5;  // t/m3, for the element weight

// Both side faces of the flight, each as high as the slab plus one riser.
real side_faces(const staircase_values& s) {
  return 2 * (static_cast<real>(s.stair_thickness) + s.riser_general) * s.flight_slope_length;
}

// Precast reinforcement by the steel weight, with the lap and waste
// factor of the variant.
float precast_rebar(const staircase_values& s, const unit_prices& prices, double factor) {
  return stored(static_cast<real>(prices.price_precast_rebar_t) *
                (static_cast<real>(s.stair_rebar_weight) / 1000) * factor);
}

// Piece, weight, concrete and reinforcement, added in this order.
float precast_total(const staircase_values& s) {
  return stored(static_cast<real>(s.precast_piece_cost) + s.precast_weight_cost +
                s.precast_concrete_cost + s.precast_rebar_cost);
}

}  // namespace

void price_in_situ(staircase_values& s, const section_design_data& section,
                   const unit_prices& prices) {
  s.stair_formwork_area = s.flight_slope_length;  // the underside
  s.stair_formwork_area = stored(s.stair_formwork_area + side_faces(s));
  s.stair_formwork_area =
      stored((s.stair_formwork_area + static_cast<real>(s.riser_general) * s.riser_count) * 1.05);
  s.stair_concrete_volume =
      stored(static_cast<real>(s.stair_weight) / reinforced_concrete_weight * 1.05);
  // Top steel twice (both directions), the bottom steel once, + 40 % for
  // the cross bars and laps, 0.785 kg per cm2 and metre of bar.
  s.stair_rebar_weight = stored((2 * static_cast<real>(s.top_steel_area) + section.as2_required) *
                                1.4 * s.flight_slope_length * 0.785);
  s.stair_rebar_weight = stored(static_cast<real>(s.stair_rebar_weight) * 1.1 * 1.25);

  // The in-situ formwork costs 20 % more than the plain area.
  s.insitu_formwork_cost =
      stored(static_cast<real>(prices.price_formwork_m2) * s.stair_formwork_area * 1.2);
  s.insitu_concrete_cost =
      stored(static_cast<real>(prices.price_concrete_m3) * s.stair_concrete_volume);
  s.insitu_rebar_cost =
      stored(static_cast<real>(prices.price_rebar_t) * s.stair_rebar_weight / 1000);
  s.insitu_total_cost = stored(static_cast<real>(s.insitu_formwork_cost) + s.insitu_concrete_cost +
                               s.insitu_rebar_cost);
}

void price_precast_variant_1(staircase_values& s, const unit_prices& prices) {
  s.precast_piece_cost = prices.price_precast_piece;
  s.precast_weight_cost = stored(static_cast<real>(prices.price_precast_t) *
                                 s.stair_concrete_volume * concrete_weight_t_m3);
  s.precast_concrete_cost =
      stored(static_cast<real>(prices.price_precast_m3) * s.stair_concrete_volume);
  // The formed faces at 60 % of the in-situ formwork price.
  s.precast_concrete_cost =
      stored(s.precast_concrete_cost +
             static_cast<real>(prices.price_formwork_m2) * s.stair_formwork_area * 0.6);
  s.precast_rebar_cost = precast_rebar(s, prices, 1.1);
  s.precast_total_cost = precast_total(s);
}

void price_precast_variant_2(staircase_values& s, const unit_prices& prices) {
  // Treads and risers over the steps and the two landing edges, and the
  // side faces.
  float surface = stored((static_cast<real>(s.tread_general) + s.riser_general) *
                         (static_cast<real>(s.riser_count) + 2));
  surface = stored(surface + side_faces(s));
  s.finished_surface_area = stored(static_cast<real>(surface) * 1.05);
  s.precast_concrete_cost =
      stored(s.precast_concrete_cost +
             static_cast<real>(prices.price_formwork_m2) * s.finished_surface_area * 0.6);
  s.precast_rebar_cost = precast_rebar(s, prices, 1.2);
  s.precast_total_cost = precast_total(s);
}

float precast_percentage(float precast_total, float insitu_total) {
  if (insitu_total == 0) return 0;
  return stored(static_cast<real>(precast_total) / insitu_total * 100);
}

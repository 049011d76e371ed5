// The values of the price comparison and of the steel and timber
// alternatives, which run once, after pass 333, on the state that pass
// leaves. Prices in the currency of "preise.dat"; 32-bit values, formed in
// long double and rounded once where they are stored.
#pragma once

#include "steel_profile_sizing.h"
#include "timber_beam_sizing.h"

// In-situ costs of the three passes and the precast costs of the beam as
// entered. price_insitu_total itself is a beam value: it travels on in
// "TQ-DLT.bkb".
struct concrete_costs {
  float cost_formwork_p1 = 0;
  float cost_concrete_p1 = 0;
  float cost_rebar_p1 = 0;
  float cost_formwork_p2 = 0;
  float cost_concrete_p2 = 0;
  float cost_rebar_p2 = 0;
  float cost_total_p2 = 0;
  float cost_formwork_p3 = 0;
  float cost_concrete_p3 = 0;
  float cost_rebar_p3 = 0;
  float cost_total_p3 = 0;
  float precast_rebar_factor = 0;  // 1, or 1.3 for more than one piece (laps at the joints)
  float cost_precast_pieces = 0;
  float cost_precast_weight = 0;
  float cost_precast_concrete = 0;
  float cost_precast_rebar = 0;
  float cost_precast_total = 0;
};

// The steel and timber alternatives: girder counts, quantities and prices.
struct alternative_values {
  float pieces_limit = 0;
  float span_length_factor = 0;

  float steel_girder_count = 0;
  float steel_weight_sum = 0;     // kg/m, HEA x 3 + HEB x 2 + HEM x 1
  float steel_weight_points = 0;  // 6 when every family has a proposal
  bool steel_met = false;         // a proposal of every family within the girder bound
  float steel_kg_per_m = 0;
  float steel_kg_total = 0;
  float steel_cost_total = 0;

  float timber_girder_count = 0;
  bool timber_met = false;         // a section within the girder bound
  float timber_weight_per_m = 0;   // kN/m
  float timber_weight_total = 0;   // kN
  float timber_m3_per_m = 0;
  float timber_m3_total = 0;
  float timber_cost_total = 0;

  steel_sizing steel;
  timber_sizing timber;
  steel_section_tables steel_tables;
};

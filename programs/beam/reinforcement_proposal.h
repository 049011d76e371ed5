// The last block of the concrete report: the reinforcement proposal with a
// text picture of the governing section, the guide quantities of concrete
// and reinforcing steel, and a verdict on the steel per cubic metre.
#pragma once

#include <string>

#include "beam_program.h"

// Quantities of the proposal, each rounded once where it is stored.
struct reinforcement_quantities {
  float as_min = 0;                 // cm2, the larger minimum of support and span section
  float as_main_max = 0;            // cm2, the larger of support and span steel
  float as_web = 0;                 // cm2, web steel right and left together
  float as_support_horizontal = 0;  // cm2, horizontal steel at the support
  float beam_rebar_kg = 0;          // kg, reinforcing steel of the whole beam
  float rebar_span_factor = 0;      // 1.05, 1 or 0.95 by the number of spans
  float concrete_m3_per_m = 0;      // m3/m
  float rebar_kg_per_m = 0;         // kg/m
  float rebar_kg_per_m3 = 0;        // kg/m3 of concrete
};

reinforcement_quantities reinforcement_quantities_of(const beam_program& program);

// The verdict on the steel per m3 of concrete: below 50, above 200 up to
// 250, above 250; none (empty) from 50 to 200.
std::string rebar_rate_verdict(float rebar_kg_per_m3);

// Settles as_min of the section data and beam_rebar_kg, and writes the block.
void write_reinforcement_proposal(beam_program& program);

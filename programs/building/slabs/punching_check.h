// Punching of the flat slab at an inner column, an edge column or the end
// of a wall plate (DIN 1045-1, 10.5): the design shear stress on the
// critical perimeter against the resistance without shear reinforcement,
// and, where reinforcement is needed, its basic amount and the number of
// its rows.
#pragma once

#include "building_program.h"

// At most this many rows of punching reinforcement are proposed.
inline constexpr float punch_rows_limit = 50;

// The kind of supported area, told by the load-increase factor.
bool is_edge_column(const punching_values& punching);
bool is_wall_end(const punching_values& punching);

// Edge distance d1 (cm) of the reinforcement for a slab depth D (cm): 8 %
// of D rounded to whole cm within 5 to 15, then 4 for D <= 25 and 3 for
// D <= 20 (the punching check's own rule).
float punching_edge_distance(float depth);

// Coefficient k of the resistance: for an inner column with u0 / d < 4 it
// falls to (0.1 u0 / d + 0.6) x 0.12, else 0.12.
float punching_coefficient(float u0, float d, bool inner_column);

// Factor c1 of the minimum resistance by the effective depth d (cm): 0.0525,
// 0.0475, 0.0425, 0.0375 over 1.5 for d up to 60, 70, 80 and beyond.
double minimum_resistance_factor(float d);

// The verdict on punch_v_ed against punch_v_rdct: no reinforcement up to
// v_Rd,ct; reinforcement up to 1.4 x 1.05 v_Rd,ct; above, punch_failed 111
// (the slab is too thin), otherwise punch_failed 0.
void judge_punching_stress(punching_values& punching);

// The check on the state of `program` (inputs in program.punching, fck
// concrete_class_work, fyk beta_s). Sets d1_edge, h_effective and pi_value
// (3.141593) of the section values and the results of program.punching.
// punch_failed ends 111 when the slab is too thin, otherwise 0; punch_rows
// and punch_asw are set only when reinforcement is needed.
void check_punching(building_program& program);

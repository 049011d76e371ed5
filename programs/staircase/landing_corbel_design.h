// The landing corbel: one corbel designed for both ends of the flight (the
// longer length, the smaller height) as a strut-and-tie model with a
// horizontal tie and an inclined concrete strut, under the service support
// force raised by 1.1; tie steel per metre and a proposal of vertical
// stirrups.
#pragma once

#include "staircase_values.h"

// Vertical stirrups by the tie steel needed: the first row whose limit the
// area stays strictly below; none fits from 7.8 cm2/m on.
struct landing_stirrup_row {
  float limit;       // cm2/m, compared as a 32-bit value
  const char* text;  // as the listing prints it
  float diameter;    // mm
  float spacing;     // cm
};
extern const landing_stirrup_row landing_stirrup_table[3];
extern const landing_stirrup_row landing_stirrup_by_hand;  // "bitte manuel waehlen !", 99, 9

const landing_stirrup_row& landing_stirrup_for(float tie_steel);

// h (cm) of the completed corbels as the design will take it, worked on
// copies: the refusal reads it before any result is written.
float planned_landing_corbel_depth(const staircase_values& stair);

// Sets both corbel lengths to the longer and both heights to the smaller
// one (in place; a restarted pass starts from them) and computes every
// landing_* value from support_force, stair_concrete_class and beta_s
// (MN/m2). Needs h' = h - 5 above 0: the input refusal sees to it.
void design_landing_corbel(staircase_values& stair, float beta_s);

// The two verdicts of the listing, stored nowhere: the corbel condition
// (a / h' up to 1.0) and a strut stress strictly below 1.01 x the allowed.
bool landing_corbel_condition_met(const staircase_values& stair);
bool landing_strut_sufficient(const staircase_values& stair);

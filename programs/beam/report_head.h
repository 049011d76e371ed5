// The head of the beam report: standard, span count, end supports,
// materials, the loads of the transverse system, the system data with a text
// sketch, the cross-sections with the minimum-depth hints, and the tables of
// line and point loads. On the way it settles the support-moment factor
// ms_reduction and marks a pass with a too shallow span (formwork 99999).
#pragma once

#include "beam_program.h"

void write_report_head(beam_program& program);

// The text sketch of the system: span numbers, beam line with "#" at a
// fixed end, hinge line with "^" at hinged ends and inner supports, and the
// support numbers; w = integer part of 56 / n columns per span.
void write_text_sketch(const beam_model& model);

// ms_reduction after the material line: 1.0 for a concrete class above 55
// in the active standard.
void apply_concrete_class_rule(const material_selection& materials, float& ms_reduction);

// ms_reduction after the system row of span i (2..n), from the lengths and
// stiffnesses of spans i - 1 and i: six strict tests in order, each that
// holds overwriting the factor (0.95 for a moderate length jump, 1.0 for a
// stiffness jump or a strong length jump).
void apply_span_pair_rules(const beam_model& model, int i, float& ms_reduction);

// Effective-length factor of span i for the minimum depth: 0.8 for an end
// span or 0.6 for an inner one, then slenderness_factor, then the single
// span's own 1.0 or 0.8.
float slender_alpha_of_span(const beam_model& model, int i);

// End conditions of an end span, first that holds: a cantilever 2.4, a
// fixed outer end 0.6; otherwise slender_alpha stays.
void slenderness_factor(const beam_model& model, int i, float& slender_alpha);

// Minimum depth (m) for the deflection limit: slender_alpha L / 30 + 0.03.
float h_min_required(const beam_model& model, int i);

// A hint is due when h_min_required exceeds 1.1 h (the product as float).
bool span_too_shallow(const beam_model& model, int i);

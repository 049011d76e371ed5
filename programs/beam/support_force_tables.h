// The support reactions and the shears beside every support, in the case of
// the largest and of the smallest reaction, with the stirrups designed at
// every support by the shared shear design for the larger shear of both;
// uplift notes and notes on a shear stress the section cannot carry. Leaves
// v_gov for the hand-over file and the governing stirrups and reaction for
// the proposal.
#pragma once

#include <string>

#include "beam_program.h"

void write_support_force_tables(beam_program& program);

// Magnitude of the larger shear beside a support; the right one wins only
// when strictly larger.
float support_shear(float shear_left, float shear_right);

// Magnitudes of the shears just left and just right of a support that its
// stirrups are designed for: on each side the larger of the case of the
// largest reaction and the case of the smallest.
struct side_shears {
  float left;   // kN
  float right;  // kN
};
side_shears side_shears_of(const beam_result& result, int support);

// The span whose section designs the stirrups of a support first: span 1
// at the first support, the last span at the last, else the span of the
// larger side shear (the right one on equal magnitudes). An inner support
// is designed with the other side's section and shear as well, and the
// other side is listed when it needs strictly more steel, or stirrups
// where the first side is slab-like and needs none.
int shear_section_span(const beam_model& model, const beam_result& result, int support);

// True for a slab-like section (b > 4 h and h < 0.41 m, both strict) whose
// design just made needs no shear reinforcement (slab state 111).
bool needs_no_stirrups(const beam_model& model, int span, const section_design_data& section);

// Stirrups as the tables print them: the slab text where the section needs
// none (needs_no_stirrups), else "o" diameter " /" whole spacing, from the
// design just made with its spacing capped at e_max.
std::string stirrup_text_for(const beam_model& model, int span, const section_design_data& section);

// Stirrup steel per metre of beam as a bar area (cm2): the bar area of
// ds mm times the stirrup length per metre.
float stirrup_equiv_area_for(float ds_stirrup, float stirrup_length_per_m);

// The support and span moments of the beam report, each section designed in
// bending by the shared section design, and the governing values of the
// pass: largest support moment and steel, the governing span (largest span
// steel) with its moment, and the bar choices of both.
#pragma once

#include "beam_program.h"

void write_moment_tables(beam_program& program);

// 1.0 under DIN 1045-88; 1.42 under DIN 1045-1, whose listing shows design
// forces. It multiplies printed moments and shears only: every design works
// with the characteristic envelope.
float design_factor_for(const material_selection& materials);

// The span whose section designs support i first: the end span at an end
// support, else the shallower neighbour (the left one on equal depths).
int support_section_span(const beam_model& model, int support);

// The other neighbour of an inner support between two different sections
// (flange width or depth, web width or total depth differ), whose section
// designs the support as well; 0 where one section designs it (an end
// support, or equal sections on both sides).
int second_support_section_span(const beam_model& model, int support);

// The larger concrete area (m2) of the sections that design support i.
float support_concrete_area(const beam_model& model, int support);

// Section hand-over of a support of span j. The hogging moment puts the top
// flange in tension, so the web is the compression width, handed over as
// the override width; the web part below the flange stands in the flange's
// place.
void set_support_section(const beam_model& model, int j, section_design_data& section);

// Section hand-over of span i: the top flange as flange, the web as width.
void set_span_section(const beam_model& model, int i, section_design_data& section);

// Support moment to design with: the larger envelope value times
// ms_reduction, less the rounding over a support 0.175 m wide,
// |R max| / 8 x 0.175, when the moment is larger than that rounding.
float m_support_design(const beam_result& result, int support, float ms_reduction);

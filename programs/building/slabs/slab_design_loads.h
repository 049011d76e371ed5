// Loads of the flat slab being designed: its total area load, the design
// moments of its three design points from the strip moments (the flat-slab
// coefficients of DAfStb Heft 240), and the loads it hands to one inner
// and one edge column.
#pragma once

#include "building_program.h"
#include "floor_slab_fields.h"

// Self weight (25 kN/m3) + finish + live, with the partition load where the
// floor carries it.
float slab_total_load(const slab_working_values& slab, float partition_load,
                      bool with_partition_load);

// From the governing strip moments Ms (support) and Mf (span), each a
// 32-bit product, the larger by strict comparison: over the supports
// 2.1 Ms or 1.25 Mf, beside them 1.4 Ms or 1.25 Mf, in the span 1.25 Mf or
// 0.5 Ms (the column strip's field value, carried by the continuous bottom
// steel).
void derive_design_moments(slab_working_values& slab, float m_support, float m_span);

// The moment the depth iteration designs over the supports: the design
// moment, but at least the inner column's load times 1/8 m.
float support_point_moment(const slab_working_values& slab);

// Continuity factors of the column loads. Inner columns by the mean span
// count: 1 for one span, 1.25 for two, 1.15 for three or more. Edge
// columns 0.85 when the strips of both directions have two or more spans,
// otherwise 1.
void derive_column_factors(slab_working_values& slab, const strip_values& strip);

// The column loads from this slab (col_load_inner, col_load_edge), the
// floor's characteristic column loads and its slab loads. An edge column
// carries half the largest Y spacing and half its own size: the columns on
// the end faces of the X direction stand between outer and middle bays.
void derive_column_loads(building_program& program, const floor_slab_fields& floor);

// The listing body of the ground slab program: the report head with the
// system and the input, and the laying-length line.
#pragma once

#include "ground_slab_values.h"
#include "section_design_data.h"

// System line of a wall type in the report head.
struct wall_type_line {
  float wall_type;
  const char* text;            // the whole line, or the template before the overhang
  const char* after_overhang;  // nullptr: no overhang in the line
};
extern const wall_type_line wall_type_lines[5];

// Report head: title, system, sketch of the section and the input values.
void write_report_head(const ground_slab_values& slab, const section_design_data& section);

// "Erf. min. Verlegelaenge der Bewehrung ###.## m" and an empty line.
void write_laying_length(const ground_slab_values& slab);

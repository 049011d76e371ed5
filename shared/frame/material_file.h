// Reader of the material file "material.dat" (15 lines):
//   1, 2  free text           3  standard line ("-1" anywhere: DIN 1045-1)
//   4/5   DIN 1045-88 concrete key       6/7   DIN 1045-88 reinforcing steel
//   8/9   DIN 1045-1 concrete key        10/11 DIN 1045-1 reinforcing steel
//   12/13 structural steel key           14/15 timber key
// (each key after a label line that is read and dropped).
#pragma once

#include <string>

#include "line_texts.h"
#include "material_selection.h"

// Reads "material.dat" on file number 2 (which must be free) and sets every
// field of `materials`; line 3 goes into `lines.line_buffer`. A missing or short
// file is reported read by read and leaves the defaults of the clamps.
// Closes file number 2 before it returns.
void read_material_file(material_selection& materials, frame_line_texts& lines);

// The steps of the reader, one group each, on the key already stored:
// clamp, then the row whose key equals the key exactly, else the group's
// default row, whose key then replaces the key (and the computed shear
// limits of the concrete groups).
void choose_norm(material_selection& materials, const std::string& standard_line);
void set_concrete_grade_b(material_selection& materials);
void set_rebar_grade_b(material_selection& materials);
void set_concrete_grade_c(material_selection& materials);
void set_rebar_grade_c(material_selection& materials);
void set_steel_grade(material_selection& materials);
void set_timber_grade(material_selection& materials);

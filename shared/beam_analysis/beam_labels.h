// Labels of the end spans and end supports in the beam tables. The caller
// writes the text ahead of the span or support number, without a line end;
// inner spans and supports and hinged ends get an empty text.
#pragma once

#include <string>

#include "beam_model.h"
#include "beam_result.h"

// "Kragarm links" for a first span over a free start, "Kragarm rechts" for a
// last span over a free end (the first rule that holds wins), else "".
std::string print_span_label(const beam_model& model, int span);

// "freies Ende" for a free end support, "Einspannung" for a fixed one, else
// "". The last support is beam_supports as the analysis set it.
std::string print_support_label(const beam_model& model, const beam_result& result, int support);

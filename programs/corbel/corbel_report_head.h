// The head of the corbel listing: corbel type and system picture, corbel
// length, the result files, fire-resistance note, system data and the
// corbel condition with its verdict.
#pragma once

#include <string>

#include "corbel_program.h"

// 1 column corbel with haunch, 2 without, 3 wall corbel with haunch,
// 4 without (a negative haunch matches no type and stays 1).
float corbel_type_of(const corbel_input& input);

// The highest fire-resistance class whose minimum dimensions both the width
// KB and the depth h reach (11, 12, 17, 24 cm for R30 to R120); " " below.
std::string fire_resistance_note_for(float corbel_width_kb, float corbel_depth_h);

// Replaces "kv-konso.jpg", opens cover and listing and writes the head.
// Sets corbel_type, corbel_length, fire_resistance_note and, once more,
// corbel_condition from the stored a/h'.
void write_corbel_report_head(corbel_program& program);

// The CAD hand-over file "kv_konta.aus": the governing plate design of a
// run for a CAD program outside the suite, 31 lines of labels and values,
// the numbers in their plain text with one blank after them.
#pragma once

#include "contact_plate_program.h"

inline constexpr char cad_handover_file_name[] = "kv_konta.aus";

inline constexpr float angled_end_code = 111;     // stud_end_code
inline constexpr float straight_end_code = 112;   // stud_end_code
inline constexpr float through_bored_code = 111;  // studs bored through, welded on both sides
inline constexpr float not_bored_code = 112;

// The write decision of a pass. Pass 1 always writes and its weight becomes
// cad_file_weight; passes 2 and 3 write only a plate not lighter than the
// one in the file (also a pass 3 whose file gave no suspended system type:
// a missing "KP1max.wll" must not replace the governing KP2 plate), and
// take its weight; a single design (pass 0) writes and keeps the weight.
bool cad_write_due(contact_plate_values& plate);

// Line 11: the weight in kg to one decimal, from floor((w + 0.05) x 10).
float cad_weight_value(float plate_weight);
// Line 23: the edge distance as floor(e + 0.4) (0.4, not 0.5).
float cad_edge_distance_value(float stud_edge_distance);
// Lines 25 and 27: the axis distance of `count` studs along a plate side,
// the 32-bit quotient rounded down.
float cad_axis_distance_value(float plate_side, float stud_edge_distance, float count);

// Takes the write decision and, when due, writes the whole file on file
// number 2 and closes it; sets stud_end_code. A file that cannot be opened
// gives its error screen and one for each line, and the run goes on.
void write_cad_handover_file(contact_plate_program& program);

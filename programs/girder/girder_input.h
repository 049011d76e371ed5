// The input file "kv_kipps.inp" of the girder program and the refusal of
// input that makes the design meaningless.
#pragma once

#include <string>
#include <vector>

#include "girder_program.h"
#include "input_refusal.h"

inline constexpr char girder_input_name[] = "kv_kipps.inp";

// How the girder refuses its input: "kv_kipps.inp", its closing line and
// every result file a run rewrites (cover, listing, sketch, system picture).
const input_refusal_values& girder_refusal();

// Reads the head (position number, title) and the eleven values, each after
// its label line: Bo, Ho, HVo, B, Bu, Hu, HVu, H (cm), L (m), Mk (kNm),
// Vk (kN), into program.typed (with lines and labels) and into the values
// the steps correct. Nothing after line 27 is read. Faulty lines are
// gathered into program.faults and read 0.
void read_girder_input(girder_program& program);

// German lines naming each typed value (program.typed) that the girder is
// not designed with, in line order: a negative flange or haunch dimension
// (no rule corrects it; the polygon would overlap itself), a flange width
// other than 0 below the web (B, or the 10 cm web where B is 0), a flange or
// haunch depth above 0 and below 1 cm (the listing prints whole cm), a web B
// below 10 cm, a total depth H below 20 cm or below the depths of the
// flanges that have a width (the plausibility step would design a wider or
// deeper girder than typed; B or H left 0 take the program's web and
// derived depth), and a span L not above 0 (every load and the deflection
// divide by it). Bounds formed from typed values are decided on the decimals
// typed. Empty when the input can be designed.
std::vector<std::string> meaningless_girder_input_lines(const girder_program& program);

// Step 2 with its guards: a missing or unreadable input file is refused
// before it is opened, the faulty lines of the input file and
// "material.dat" right after reading, then meaningless values.
void read_and_check_girder_input(girder_program& program);

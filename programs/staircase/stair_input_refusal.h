// Refusal of staircase input that makes the design meaningless, always
// before any result file is written. Each check gives the German message
// lines naming the refused values with their listing labels (each fits the
// 80 screen columns after the message indent); empty when the input can be
// designed.
#pragma once

#include <string>
#include <vector>

#include "flight_geometry.h"
#include "input_readers.h"
#include "input_refusal.h"
#include "staircase_program.h"
#include "staircase_values.h"

// How the staircase refuses its input: "kv_trepp.inp", its closing line and
// the result files a refusal removes (cover, listing, sketch, CAD hand-over
// file).
const input_refusal_values& stair_refusal();

// After reading, in line order: a length or a rise of 0 or less (the even
// division would never give positive values; the loads divide by L), a
// riser count outside 3 to 100 (zero divisors of the completion, a profile
// without inner risers, endless resets), a count within the range that is
// not whole (the flight would be divided by 16.4 and listed with 16
// risers), and a negative tread, riser, corbel height or length, finish or
// soffit load (the completion would take a negative tread or riser for an
// open one, a negative corbel length for none, and a negative load would
// lighten the flight), each named by its line as read.
std::vector<std::string> meaningless_input_lines(const staircase_program& program);

// After the first completion: a set that even division cannot complete,
// or a completed tread length or riser height below the smallest normal
// 32-bit number.
std::vector<std::string> incomplete_profile_lines(const staircase_values& stair,
                                                  const flight_completion& completion);

// After the first completion: a landing corbel whose depth h, as its design
// will take it (the smaller corbel height, else the mean landing
// thickness), leaves no h' = h - 5 cm above 0 (a/h' divides by it, and a
// negative h' would pass the corbel condition).
std::vector<std::string> shallow_corbel_lines(const staircase_values& stair);

// After the first loads, when a load, force or moment is not finite: the
// length and the three loads.
std::vector<std::string> infinite_load_lines(const staircase_values& stair);

// The typed values of "kv_konta.inp" that the program refuses rather than
// design something other than what was typed. The answers take their named
// choices only: the input mode 0 (this file) or 1 (the canopy's load
// hand-over files), the stud end g (straight) or w (angled) in any letter
// case, or an empty line that lets the anchorage decide, and automatic
// dimensioning 1 (yes) or 0 (no). The stud counts are whole and at most
// 100. A section width or depth other than 0 is at least 100 mm, and a stud
// diameter other than 0 one of the diameters made (by its magnitude): the
// design would otherwise take a larger section or a 12 mm stud. 0 leaves
// either to the design's default. In input mode 1 the design takes every
// other value from the hand-over files, so only the mode itself is checked.
#pragma once

#include <string>

#include "contact_plate_program.h"
#include "input_faults.h"

// The stud end's answers: "g", "w" or empty (answer_word of the text, so in
// any letter case), and the words that list them.
inline constexpr char straight_answer[] = "g";
inline constexpr char angled_answer[] = "w";
inline constexpr char stud_end_choices[] = "zulaessig sind g (gerade) und w (abgewinkelt)";
bool is_stud_end_choice(const std::string& answer);

// The faults of "kv_konta.inp", each on the line of the value it refuses;
// none when the file may be designed.
input_faults typed_input_faults(const typed_input_lines& typed);

// Refuses the file when a fault is found, every message on its line and in
// line order (exit 2, result files removed); otherwise sets the stud end of
// a design from the file to its answer.
void refuse_or_take_typed_input(contact_plate_program& program);

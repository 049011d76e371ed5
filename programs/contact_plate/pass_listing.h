// The listing around the blocks of the passes: the cover and listing files
// opened after the first design, the lines between the passes, and the
// empty print that ends each block.
#pragma once

#include "contact_plate_program.h"

inline constexpr char choose_kp2_line[] =
    "Bitte massgebende Berechnung fuer Kontaktplatte KP2 auswaehlen!";

// Before the block of a pass: below pass 2 (pass 1, or pass 0 of a design
// from the input file) the cover file is written and the listing opened
// with its line " "; pass 2 adds " ", " ", the KP2 request, 63 "=", " ",
// " "; pass 3 adds " ", " ".
void open_pass_listing(const contact_plate_program& program);

// After the block of a pass: a line end with no text, which ends a line the
// sketch left open and otherwise makes an empty line.
void end_pass_block();

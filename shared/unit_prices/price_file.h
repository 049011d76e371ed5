// Layout of the unit-price file "preise.dat" (199 lines):
//   line 1, 2   free text, skipped
//   line 3      title of the price list
//   then the 94 numbers P1..P94, each alone on its line after one label
//   line; the numbers that open a group of the list (P2, P5, P31, P38,
//   P42, P68, P75, P80) stand after two label lines (group heading and
//   item label). So P1 is on line 5 and P94 on line 199.
#pragma once

#include <array>
#include <string>

#include "input_faults.h"

inline constexpr int price_number_count = 94;

// P1..P94 at their own index (p[20] is P20); index 0 is unused.
using price_numbers = std::array<float, price_number_count + 1>;

// File number on which the price file is read.
inline constexpr int price_file_number = 2;

inline constexpr char price_file_name[] = "preise.dat";

// Reads the whole file in order, from its first line to its last, and
// closes it. Every read that fails (past the end) is reported by the read
// itself and leaves its number at 0 and the title empty. A missing file is
// noted, to be named once for the run (missing_data_files.h); neither it nor
// a file that is there but cannot be read is opened: every number 0.
void read_price_file(price_numbers& numbers, std::string& title);

// The faults of a price file that is there, for the program to refuse with
// those of its input file: a file that cannot be read (no read permission,
// a folder of its name), a value line that is not one number or is empty
// (named with its line and label line, as a key line of "material.dat" is),
// a file that ends before its last number, and a factor, price or
// surcharged price below 0 (price_value_checks.h). A price of 0.00 from a
// wrong line, or a negative one, would pass unseen into a cost estimate. A
// missing file is no fault here: it is noted as read_price_file notes it,
// and the run goes on with prices of 0.
void gather_price_file_faults(input_faults& faults);

// Checks of the numbers of a price file that read as numbers: a factor or a
// price below 0 turns the sign of a cost estimate, and so does a grade
// surcharge that takes its base price below 0. A surcharge below 0 is a
// discount and stands as long as the price it forms does not.
#pragma once

#include <array>
#include <string>

#include "input_faults.h"
#include "input_readers.h"
#include "price_file.h"

// The numbers as the checked reading took them, P1..P94 at their own index.
// A number whose line was refused (not one number, empty, past the end) has
// read_cleanly false and is not judged here: it reads 0 and would give
// false messages about the surcharges of its base.
using read_price_numbers = std::array<labelled_number, price_number_count + 1>;

// Gathers, as faults of `file_name` (the name as the folder holds it), every
// factor or price below 0 on its line, and every surcharge whose price
// (base + surcharge, on the decimals typed) is below 0, on the base price's
// line (the first of the two) naming the surcharge's line.
void gather_price_value_faults(const std::string& file_name, const read_price_numbers& numbers,
                               input_faults& faults);

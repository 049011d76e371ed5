// The refusal of stud counts no plate carries: more than 100 studs per row
// or rows (their absolute values, which the design takes) would make the
// layout and the sketch run through hundreds of millions of studs.
#pragma once

#include <string>
#include <vector>

#include "contact_plate_values.h"

inline constexpr float largest_stud_count = 100;  // per row, and rows

// The words of the two counts in the message.
inline constexpr char studs_per_row_words[] = "Bolzen je Reihe";
inline constexpr char stud_rows_words[] = "Anzahl Bolzenreihen";

// The message for one count above 100, "<words> 101 ist unzulaessig: erlaubt
// sind hoechstens 100." (a negative one: "... erlaubt ist ein Betrag von
// hoechstens 100."); empty when it may be designed.
std::string excess_stud_count_line(const char* words, float count);

// One message line per refused count; empty when both may be designed.
std::vector<std::string> excess_stud_count_lines(const contact_plate_values& plate);

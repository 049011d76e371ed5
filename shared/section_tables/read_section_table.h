// The one reader of the steel section tables, shared by the canopy's profile
// search and the beam's steel sizing. When to read is the caller's choice:
// the canopy reads all six files at every search, the beam reads its three
// wide-flange tables once per run and keeps them.
#pragma once

#include "section_table.h"

// Fills `table` from the file of `series`. The table is made anew, all 0, at
// every call, so nothing of an earlier read survives. The file is opened by
// its bare name on file number 3 and closed again; each record is one read
// statement of its numbers in column order, and the wide-flange Wy of a row
// is derived right after its record. Prints nothing.
//
// The programs read only tables that their check has passed
// (section_table_check.h), so none of the failures below shows in a run.
// Failures go to the run-time error router, and the reading goes on:
// - missing file: error 53 for the open, then error 52 for each record;
//   all rows stay 0;
// - short file: error 62 for each record that is not complete; a record cut
//   short keeps the numbers read before the end, its other columns stay 0;
// - a read statement is abandoned at its first failing number and the next
//   record follows;
// - numbers after the last record are ignored.
// A wide-flange row without a fibre distance (a row left at 0) gets a quiet
// NaN as its Wy: no floating-point trap, no error screen.
void read_section_table(section_series series, section_table& table);

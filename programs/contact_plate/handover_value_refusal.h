// The sizes and counts of a load hand-over file that a pass refuses before
// it designs them. The file is the canopy's, so nothing in it is corrected
// with a mark in the listing: a value the design would not take as written
// is refused, naming the file and its line. The bounds are those of the same
// value typed into "kv_konta.inp":
// - section width and depth (lines 3, 4): not negative, and other than 0 at
//   least 100 mm (0 takes the 100 mm);
// - plate height and width (lines 10, 11), stud length (15) and plate
//   thickness (17): not negative (typed, a negative is taken by its
//   magnitude with a mark, which a hand-over value cannot carry);
// - studs per row and rows (lines 13, 14): at most 100 by their magnitude.
#pragma once

#include <string>
#include <vector>

#include "wll_file.h"

// The messages for the refused values of `record`, read from `file_name`,
// in line order: "Lastdatei KP2max.wll, Zeile 3: Querschnittsbreite -300 mm
// ist unzulaessig: sie darf nicht negativ sein."; none when the pass may be
// designed.
std::vector<std::string> refused_handover_value_lines(const wll_record& record,
                                                      const std::string& file_name);

// Refuses the run before the pass designs when a value of the file is
// refused: every message on the refusal screen of the file, the result files
// removed, an early end. Returns when the pass may be designed.
void refuse_unusable_handover_values(const wll_record& record, const std::string& file_name);

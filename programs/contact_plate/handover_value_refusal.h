// The values of a load hand-over file that the contact plate refuses before
// it designs them. The file is the canopy's, so nothing in it is corrected
// with a mark in the listing: every number must be one the canopy can write,
// and a value the design would not take as written is refused, naming the
// file and its line:
// - system type (line 2): 1 to 6;
// - section width and depth (lines 3, 4): as typed into "kv_konta.inp", not
//   negative, and other than 0 at least 100 mm (0 takes the 100 mm);
// - loads, eccentricity, load distance, stud diameter and projection (lines
//   5 to 9, 12, 16): not negative (the canopy writes magnitudes and its own
//   constants);
// - plate height and width (lines 10, 11) and plate thickness (17): not
//   negative (typed, a negative is taken by its magnitude with a mark, which
//   a hand-over value cannot carry);
// - studs per row and rows (lines 13, 14): not negative, at most 100;
// - stud length (line 15), the canopy's section depth less 100 mm: above 0;
// - stud end (line 18): g, w or empty, as typed into "kv_konta.inp";
// - automatic dimensioning (line 19): above 0 (the canopy writes 1).
// A refused value that the canopy formed from its own input names that
// input line of "kv_vorda.inp" too.
#pragma once

#include <string>
#include <vector>

#include "input_faults.h"
#include "wll_file.h"

// A fault of a load hand-over file's line as the refusal shows it: the file
// has no label lines, so the file and the line name the value ("Lastdatei
// KP2max.wll, Zeile 3: ..." or, for a line that does not hold a number,
// "Lastdatei KP2max.wll, Zeile 3 (Querschnittsbreite [mm]): ...").
std::string handover_fault_message(const input_fault& fault);

// Adds the refused values of `record`, read from `file_name`, to `faults` in
// line order, each on its line without a label: "Querschnittsbreite -300 mm
// (Breite des Fertigteilquerschnitts, kv_vorda.inp Zeile 25) ist
// unzulaessig: sie darf nicht negativ sein."; none when the pass may be
// designed. Only lines that read cleanly are looked at: a faulty line reads
// 0, which says nothing of what the file holds.
void add_refused_handover_values(const wll_record& record, const std::string& file_name,
                                 const wll_clean_lines& clean, input_faults& faults);

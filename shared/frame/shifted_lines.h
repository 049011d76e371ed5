// A file shifted by one line (a line deleted or inserted above its values)
// puts label lines where numbers belong, and every later value line would be
// refused on its own, each with advice that does not help. The shift is
// named once, at its first line:
// - the value lines that take a number are looked at in line order (the
//   lines read as a text, and headings, are passed over);
// - the shift is found at the first of them that holds no number where the
//   next two hold none either, while the lines one above those two hold
//   numbers (a line deleted above) or the lines one below them and below the
//   first do (a line inserted above; the first line's own value moved below
//   it too, so that a typo just above a deleted line is no shift of its
//   own). Where label and value lines alternate both hold: then a file that
//   ends before its last line has lost one, any other has one more;
// - that line is named with the cause, "Zeile N: "<text>" ist keine Zahl -
//   hier steht eine Bezeichnung: oberhalb ist eine Zeile geloescht." (or
//   "eingefuegt."), and the later faults of what the file's value and text
//   lines hold are left out: they are the shift's. A fault above the shift,
//   the file's end, a line too many and a byte 26 stay.
// A plain typo, with numbers on the value lines after it, keeps its own
// message. A correct file holds a number on every such line, so nothing is
// ever found in it.
#pragma once

#include "input_faults.h"

// The faults as the refusal shows them: each shifted file named once.
input_faults named_once_at_shifts(const input_faults& faults);

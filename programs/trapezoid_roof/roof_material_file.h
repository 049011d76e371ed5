// "material.dat" in the roof program, which uses none of its values: the
// file is read as the frame always read it, a missing or short file with an
// error screen per read and the default rows, line 3 whatever it says; only
// an entry of its name that is no readable file (a folder, a FIFO, a
// dangling link, a file without read permission, two entries of the name) is
// refused by name, like every program refuses it.
#pragma once

#include "input_faults.h"
#include "line_texts.h"
#include "material_selection.h"

// Reads "material.dat" leniently, or gathers "Die Datei material.dat kann
// nicht gelesen werden." into `faults` for an entry that is there and no
// readable file (then nothing is read, and the run is refused with the
// input file's faults).
void read_roof_material_file(material_selection& materials, frame_line_texts& lines,
                             input_faults& faults);

// The roof program's listing body, lines 2 to 37 of "ergebnis.003": the
// inputs, the area loads, the proposed sheet and the support line loads.
// Written to result_channel between open_result_files and
// close_result_file.
#pragma once

#include "roof_values.h"

void write_roof_listing(const roof_values& roof);

// The CAD hand-over file "kv_lager.aus", written once per run.
#pragma once

#include "bearing_program.h"

// Writes the file for the first proposal, or for the no-solution block,
// and leaves cad_file_code = 222.
void bearing_cad_export(bearing_program& program);

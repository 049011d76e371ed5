#include "bearing_cad_export.h"

// The file's lines are not written yet; the code keeps the hand-over to
// one per run.
void bearing_cad_export(bearing_program& program) {
  program.bearing.cad_file_code = cad_file_written_code;
}

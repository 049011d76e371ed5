#include "alternatives.h"

#include "result_files.h"
#include "text_files.h"

// The alternatives are not sized yet: the report part holds only the footer
// that close_result_file appends, the one footer of the final listing.
void alternative_materials_estimate(beam_program& program) {
  open_file(alternatives_part_file_name, file_mode::writing, result_channel);
  close_result_file(program.texts, program.project);
}

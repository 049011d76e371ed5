#include "price_comparison.h"

#include "text_files.h"

// The comparison itself is not written yet: its report part stays empty, so
// that the assembly joins it as it will join the full one.
void concrete_cost_comparison(beam_program& /*program*/) {
  open_file(price_part_file_name, file_mode::writing, result_channel);
  close_file(result_channel);
}

#include "beam_report.h"

// The report blocks are not written yet: the pass listing holds what
// open_pass_listing wrote, and the governing values stay 0.
void write_pass_report(beam_program& /*program*/) {}

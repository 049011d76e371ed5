#include "system_sketch.h"

// The sketch is not drawn yet: no screen, no image, no key pause.
void beam_system_sketch(beam_program& /*program*/) {}

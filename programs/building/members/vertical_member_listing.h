// The listing block of one designed column or wall.
#pragma once

#include "building_program.h"

// "SYMMETRISCH BEWEHRTE " + member_title: materials, section, loads
// (characteristic and design values), eccentricity, longitudinal steel and
// bars, stirrups. `bound_reached`: the section grew member_restart_limit
// times without meeting its limits, and the block says so.
void write_vertical_member_block(const building_program& program, bool bound_reached);

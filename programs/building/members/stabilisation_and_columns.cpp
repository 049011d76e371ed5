/*
 * Runs the steps in dependency order, since pricing reads the ground-floor sizes and steel that
 * the design runs keep.
 */
#include "stabilisation_and_columns.h"

#include "horizontal_loads.h"
#include "member_design_runs.h"

void stabilisation_and_columns(building_program& program) {
  building_values& b = program.building;
  compute_quake_mass(b);
  compute_horizontal_loads(b, program.section.quake_zone);
  write_horizontal_loads(b, program.section.quake_zone);
  run_member_designs(program);
  price_members(program);
}

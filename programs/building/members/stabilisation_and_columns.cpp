#include "stabilisation_and_columns.h"

#include "horizontal_loads.h"
#include "member_design_runs.h"

void stabilisation_and_columns(building_program& program) {
  building_values& b = program.building;
  // The vertical loads of the storeys come here, up to the slab loads of
  // the earthquake mass.
  compute_quake_mass(b);
  // The section "STATISCHES SYSTEM" and the vertical-load tables come here.
  compute_horizontal_loads(b, program.section.quake_zone);
  write_horizontal_loads(b, program.section.quake_zone);
  run_member_designs(program);
  price_members(program);
}

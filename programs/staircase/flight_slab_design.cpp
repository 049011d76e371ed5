/*
 * Copies the strip's dimensions and forces into the shared section data, then runs the design
 * steps on it. Bending comes first because mesh_selection reads the required steel areas of the
 * same pass.
 */
#include "flight_slab_design.h"

#include "bar_proposals.h"
#include "bending_design.h"
#include "mesh_selection.h"
#include "shear_design.h"
#include "stored_value.h"

void design_flight_slab(staircase_program& program) {
  section_design_data& section = program.section;
  const staircase_values& stair = program.stair;
  section.sec_ac = stair.stair_thickness;  // m2 per metre of width
  section.m_design = stair.stair_moment;
  section.q_design = stair.support_force;
  section.sec_bo = 0;
  section.sec_do_flange = 0;
  section.sec_d = stored(static_cast<real>(stair.stair_thickness) * 100);
  section.sec_b_override = strip_width_cm;
  // Without a moment, the mesh and bar fields keep what they held before.
  if (section.m_design != 0) {
    section.n_design = 0;
    compute_bending_reinforcement(section, program.working);
    propose_tension_bars(section);
    propose_compression_bars(section);
    mesh_selection(program.stair, section);
  }
  if (section.q_design != 0) compute_shear_reinforcement(section, program.working);
}

/*
 * Turns the finished member forces into the records of the contact-plate program. One start record
 * is filled and then reused: moment, shear and horizontal force are overwritten before each write,
 * while the plate and stud values stay. The system type, the sheet's span factor and the forces
 * must be final before the call.
 */
#include "load_handover_files.h"

#include <cmath>

#include "canopy_arithmetic.h"
#include "canopy_system.h"

namespace {

// Magnitude of a product rounded to its 32-bit value first.
float magnitude_of(long double product) { return std::fabs(stored(product)); }

// Horizontal force at KP2 from the sheet, kN, formed left to right.
float sheet_horizontal_force(const canopy_values& c, const canopy_design_values& d) {
  const long double a = c.bay_spacing;
  // No roof load enters, so MAX and MIN get the same force: a = 5 m and a factor of 1 give 1.625
  // kN.
  return magnitude_of(a * 0.5 * d.sheet.sheet_span_factor * 0.65);
}

}  // namespace

wll_record handover_start_record(const canopy_values& canopy, const std::string& position_number) {
  wll_record r;
  r.wll_title = wll_title_text + position_number;
  r.canopy_system_type = canopy.canopy_system_type;
  r.precast_section_width = canopy.precast_section_width;
  r.precast_section_depth = canopy.precast_section_depth;
  r.wll_eccentricity = 0;
  r.wll_load_distance = 0;
  // A section of 220 mm gives 120 mm, one of 300 mm is cut from 200 to 150 mm, and a width left at
  // 0 ends at 100 mm.
  r.wll_plate_width = stored(static_cast<long double>(canopy.precast_section_width) - 100);
  if (r.wll_plate_width > 150) r.wll_plate_width = 150;
  if (r.wll_plate_width < 100) r.wll_plate_width = 100;
  // Uses the width after its limits: 100 mm gives 150 mm, 150 mm gives 225 mm, cut to 200 mm.
  r.wll_plate_height = stored(1.5 * static_cast<long double>(r.wll_plate_width));
  if (r.wll_plate_height > 200) r.wll_plate_height = 200;
  r.wll_stud_diameter = 12;
  r.wll_studs_per_row = 2;
  r.wll_stud_rows = 2;
  r.wll_stud_length =
      stored(static_cast<long double>(canopy.precast_section_depth) - stud_length_allowance);
  r.wll_stud_projection = 0;
  r.wll_plate_thickness = 12;
  // GCC 12: a one-letter text assigned as a character (cmake/gcc12_work_arounds.md).
  r.wll_end_type = 'w';
  r.wll_auto = 1;
  return r;
}

void write_load_handover_files(const canopy_values& canopy, const canopy_design_values& design,
                               const std::string& position_number) {
  const member_force_values& f = design.forces;
  wll_record record = handover_start_record(canopy, position_number);

  record.wll_moment = std::fabs(f.am2_max);
  record.wll_shear = std::fabs(f.av2_max);
  record.wll_horizontal_force = sheet_horizontal_force(canopy, design);
  write_wll_file(kp2_max_file_name, record);

  // Wind suction can turn these negative; the file receives the magnitude only.
  record.wll_moment = std::fabs(f.am2_min);
  record.wll_shear = std::fabs(f.av2_min);
  record.wll_horizontal_force = sheet_horizontal_force(canopy, design);
  write_wll_file(kp2_min_file_name, record);

  // compute_member_forces sets the rod forces for types 4 to 6 only, so a free canopy has no KP1
  // loads.
  if (!is_suspended_system(canopy.canopy_system_type)) return;
  // The rod's anchor: moment of the vertical force at a lever of 0.5 m.
  record.wll_moment = magnitude_of(0.5 * static_cast<long double>(f.av1_max));
  record.wll_shear = std::fabs(f.av1_max);
  record.wll_horizontal_force = std::fabs(f.ah1_max);
  write_wll_file(kp1_max_file_name, record);
}

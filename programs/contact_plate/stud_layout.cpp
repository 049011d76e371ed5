#include "stud_layout.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "arithmetic.h"
#include "plate_arithmetic.h"
#include "stud_anchorage.h"

namespace {

constexpr float replacement_stud_diameter = 12;  // mm

constexpr float smallest_count = 2;  // studs per row and rows

constexpr real plate_grid = 10;  // mm, plate sizes are whole centimetres

// Smallest distance of the outer stud axis from the side face of the
// precast element, mm.
constexpr real min_stud_to_section_edge = 60;

// Bending roller of an angled end: 4 d below 20 mm, 7 d from 20 mm on.
constexpr float roller_change_diameter = 20;  // mm

// Step 1: a standard diameter and at least 2 x 2 studs.
void correct_studs(contact_plate_values& plate) {
  if (!is_standard_stud_diameter(plate.stud_diameter)) {
    plate.stud_diameter = replacement_stud_diameter;
  }
  if (plate.studs_per_row < smallest_count) plate.studs_per_row = smallest_count;
  if (plate.stud_rows < smallest_count) plate.stud_rows = smallest_count;
}

// Steps 3 and 4, formed from the plate as it is: the concrete beside it,
// the edge distance (3 d beside a narrow margin, and at least so far that
// the outer stud axis lies 60 mm from the side face) and the distance of
// the outer stud axis from the side face before that 60 mm rule. A plate
// that the layout has made wider than its section keeps the edge distance
// it was widened for: its margin is negative, and each edge distance
// formed from it would want a wider plate still. Its margin and distance
// to the side face are formed all the same, so that the shear proof sees
// the plate as listed; the design cycle stops with such a plate.
void form_edge_distances(contact_plate_values& plate) {
  const real d = wide(plate.stud_diameter);
  plate.plate_side_margin = stored((wide(plate.section_width) - wide(plate.plate_width)) / 2);
  const real margin = wide(plate.plate_side_margin);
  const float edge_distance = stored(margin < d ? 3 * d : 2 * d);
  plate.stud_to_section_edge = stored(margin + wide(edge_distance));
  if (plate.plate_width > plate.section_width) return;
  plate.stud_edge_distance = edge_distance;
  if (wide(plate.stud_to_section_edge) < min_stud_to_section_edge) {
    plate.stud_edge_distance = stored(min_stud_to_section_edge - margin);
  }
}

// Step 5: 4 d, widened to the bending roller of an angled end, so that the
// loop of one stud clears the next.
void form_axis_distance(contact_plate_values& plate) {
  plate.stud_axis_distance = stored(4 * wide(plate.stud_diameter));
  if (is_angled_end(plate.stud_end_type)) {
    plate.bending_roller_diameter = bending_roller_of(plate.stud_diameter);
    if (plate.stud_axis_distance < plate.bending_roller_diameter) {
      plate.stud_axis_distance = plate.bending_roller_diameter;
    }
  }
}

// Studs that fit along a plate side: one more than the axis distances
// between the outer studs.
float studs_fitting(float plate_side, const contact_plate_values& plate) {
  return stored(integer_part((wide(plate_side) - 2 * wide(plate.stud_edge_distance)) /
                             wide(plate.stud_axis_distance)) +
                1);
}

// Two studs need two edge distances and one axis distance; the plate is cut
// on a 10 mm grid, so that length is rounded up to it (96 mm gives 100).
float smallest_plate_for_two_studs(const contact_plate_values& plate) {
  const real two_studs = 2 * wide(plate.stud_edge_distance) + wide(plate.stud_axis_distance);
  return stored(std::ceil(two_studs / plate_grid) * plate_grid);
}

// Step 7 for one direction: a plate too small for two studs is enlarged to
// min_plate_size (never made smaller), and two studs count as fitting.
// True when the plate grew.
bool hold_two_studs(float& plate_side, float& fitting, float min_plate_size) {
  if (!(fitting < smallest_count)) return false;
  fitting = smallest_count;
  if (!(plate_side < min_plate_size)) return false;
  plate_side = min_plate_size;
  return true;
}

// Steps 10 to 12, on the plate as step 7 left it.
void form_stud_forces(contact_plate_values& plate) {
  const real outer_edges = 2 * wide(plate.stud_edge_distance);
  const real half_column_distance = (wide(plate.plate_width) - outer_edges) / 2;
  const real eccentricity_factor = wide(plate.load_eccentricity) / half_column_distance + 1;
  plate.stud_shear_force =
      stored(wide(plate.load_shear) / wide(plate.stud_count) * eccentricity_factor);
  const real tension_studs = wide(plate.stud_count) / 2;
  plate.stud_tension_force =
      stored((wide(plate.load_horizontal) + wide(plate.tension_from_moment)) / tension_studs *
                 eccentricity_factor +
             wide(plate.load_shear) / tension_studs * wide(plate.load_distance) /
                 (wide(plate.plate_height) - outer_edges));
}

}  // namespace

bool is_standard_stud_diameter(float stud_diameter) {
  return std::find(standard_stud_diameters.begin(), standard_stud_diameters.end(), stud_diameter) !=
         standard_stud_diameters.end();
}

float bending_roller_of(float stud_diameter) {
  const real factor = stud_diameter < roller_change_diameter ? 4 : 7;
  return stored(factor * wide(stud_diameter));
}

void lay_out_studs(contact_plate_values& plate) {
  for (;;) {
    correct_studs(plate);
    plate.stud_count = stored(wide(plate.stud_rows) * wide(plate.studs_per_row));
    const real d_cm = wide(plate.stud_diameter) / 10;
    plate.stud_area_total = stored(d_cm * d_cm * pi_value / 4 * wide(plate.stud_count));
    form_edge_distances(plate);
    form_axis_distance(plate);
    plate.min_plate_size = smallest_plate_for_two_studs(plate);
    plate.studs_fit_per_row = studs_fitting(plate.plate_width, plate);
    plate.stud_rows_fit = studs_fitting(plate.plate_height, plate);
    const bool wider =
        hold_two_studs(plate.plate_width, plate.studs_fit_per_row, plate.min_plate_size);
    const bool higher =
        hold_two_studs(plate.plate_height, plate.stud_rows_fit, plate.min_plate_size);
    // A plate that grew is laid out again as it now is: a narrower margin
    // beside it may call for a larger edge distance and a wider plate.
    // Each round widens it to a larger multiple of 10 mm, and the rounds
    // end at the section width, beyond which the edge distance stays.
    if (wider || higher) continue;
    // Counts that do not fit are lowered and the grid laid out again
    // (rows only once the studs per row fit).
    if (plate.studs_per_row > plate.studs_fit_per_row && plate.studs_per_row > smallest_count) {
      plate.studs_per_row = plate.studs_fit_per_row;
      continue;
    }
    if (plate.stud_rows > plate.stud_rows_fit && plate.stud_rows > smallest_count) {
      plate.stud_rows = plate.stud_rows_fit;
      continue;
    }
    form_stud_forces(plate);
    return;
  }
}

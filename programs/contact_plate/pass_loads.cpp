/*
 * Copies one hand-over record into the working values of the plate. A table pairs members of the
 * record with the values they set and one loop walks it; the title and the stud end type are
 * assigned by name beside it. Whatever is not named here keeps its value from the pass before.
 */
#include "pass_loads.h"

#include <array>
#include <utility>

namespace {

// The numbers of the record and the values they become, in file order.
using number_mapping = std::pair<float wll_record::*, float contact_plate_values::*>;

// The size must equal the number of rows: a missing row would leave null member pointers for the
// loop to dereference.
constexpr std::array<number_mapping, 17> handover_numbers = {{
    {&wll_record::canopy_system_type, &contact_plate_values::canopy_system_type},
    {&wll_record::precast_section_width, &contact_plate_values::section_width},
    {&wll_record::precast_section_depth, &contact_plate_values::section_depth},
    {&wll_record::wll_moment, &contact_plate_values::load_moment},
    {&wll_record::wll_shear, &contact_plate_values::load_shear},
    {&wll_record::wll_horizontal_force, &contact_plate_values::load_horizontal},
    {&wll_record::wll_eccentricity, &contact_plate_values::load_eccentricity},
    {&wll_record::wll_load_distance, &contact_plate_values::load_distance},
    {&wll_record::wll_plate_height, &contact_plate_values::plate_height},
    {&wll_record::wll_plate_width, &contact_plate_values::plate_width},
    {&wll_record::wll_stud_diameter, &contact_plate_values::stud_diameter},
    {&wll_record::wll_studs_per_row, &contact_plate_values::studs_per_row},
    {&wll_record::wll_stud_rows, &contact_plate_values::stud_rows},
    {&wll_record::wll_stud_length, &contact_plate_values::stud_length},
    {&wll_record::wll_stud_projection, &contact_plate_values::stud_projection},
    {&wll_record::wll_plate_thickness, &contact_plate_values::plate_thickness},
    {&wll_record::wll_auto, &contact_plate_values::auto_input},
}};

}  // namespace

void take_handover_values(const wll_record& record, contact_plate_values& plate) {
  plate.wll_title = record.wll_title;
  // The design changes some of these in place, plate_thickness for one, so the copy has to come
  // before it in each pass.
  for (const auto& [from, to] : handover_numbers) plate.*to = record.*from;
  plate.stud_end_type = record.wll_end_type;
}

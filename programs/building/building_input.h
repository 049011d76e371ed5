// The input file "KV_Decke.inp" of the building program: the head, then 39
// values, each after a label line (value p on file line 2p + 5), each
// corrected right after it is read.
#pragma once

#include <array>

#include "building_program.h"

inline constexpr char building_input_name[] = "KV_Decke.inp";

// How a value is corrected right after reading. A typed value (not 0) that
// the corrections or the grid rules change is marked in the input listing.
// A negative size, count or height is corrected only until the check after
// reading refuses it (building_input_refusal.h); the loads are taken by
// their magnitude.
enum class input_correction {
  none,
  at_least_one,            // below 1 becomes 1
  not_negative,            // below 0 becomes 0
  negative_to_least_size,  // below 0 becomes 0.15; 0 up to 0.15 stays as read
  at_least_least_size,     // below 0.15 becomes 0.15
  top_storey_height,       // below 0 becomes 0; above 0 and below 1 becomes 1
  absolute_value,
};

struct building_input_value {
  float* target;
  input_correction correction;
};

// The 39 values in the order of the file, bound to their places in the
// program state (the earthquake zone is the section design's field).
std::array<building_input_value, building_input_count> building_input_values(
    building_program& program);

// A value after its correction.
float corrected_input(float value, input_correction correction);

// Grid rules, directly after mid_axis_count: no Y spacing at all gives one
// middle spacing of 1 m; middle spacings need at least one; without outer
// spacings two middle spacings become the outer ones.
void apply_grid_rules(building_values& building);

// Storey rules, directly after og_count: no upper floors have no height,
// and upper floors without height do not exist.
void apply_storey_rules(building_values& building);

// Reads the head and the 39 values from the open-able "KV_Decke.inp" on
// file number 2 with their corrections and rules, then closes file 2; keeps
// the values as typed in program.typed_input and notes the corrected ones
// in program.building.corrected. A file that ends early or a value line
// that is not one number is gathered into program.faults and reads 0, which
// the corrections and rules then take like any other value.
void read_input_values(building_program& program);

// A value of "KV_Decke.inp" as typed.
const labelled_number& typed_input(const building_program& program, input_at at);

// Step 4: refuses a missing or unreadable input file before it is opened,
// the faulty lines of the input file and "material.dat" after reading, then
// input that cannot be designed.
void read_building_input(building_program& program);

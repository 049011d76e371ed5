// Support for the bearing program's tests: a support described by its
// largest bearing size and loads, and the outcome of every trial of a run.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "bearing_values.h"
#include "listing_test_support.h"
#include "program_data_files.h"

// The material file of the bearing tests: B 55 and BSt 500 under DIN
// 1045-88.
inline const material_choice bearing_materials = {
    standard::din_1045_88, "55", "500", "30", "503", "235", "311"};

// A bearing_values with the largest size W x L (mm), the vertical load (kN)
// and the rotation class (rad, also as the saved class).
inline bearing_values support_of(float max_width, float max_length, float vertical_load,
                                 float rotation_class = 0) {
  bearing_values bearing;
  bearing.max_bearing_width = max_width;
  bearing.max_bearing_length = max_length;
  bearing.vertical_load = vertical_load;
  bearing.rotation_class = rotation_class;
  bearing.rotation_class_saved = rotation_class;
  bearing.dowel_diameter = 0;  // no horizontal force unless a test sets one
  return bearing;
}

// A bearing of b x a (mm) of a type at a thickness, on a support of the
// largest size W x L under a load; the side ratio L / W as the trial sets it.
inline bearing_values trial_bearing(float type_code, float thickness, float width, float length,
                                    float max_width = 1000, float max_length = 1000,
                                    float vertical_load = 0, float rotation_class = 0) {
  bearing_values bearing = support_of(max_width, max_length, vertical_load, rotation_class);
  bearing.bearing_type_code = type_code;
  bearing.bearing_thickness = thickness;
  bearing.bearing_width = width;
  bearing.bearing_length = length;
  bearing.length_width_ratio = static_cast<float>(static_cast<long double>(max_length) / max_width);
  return bearing;
}

// The state a trial ends in.
struct trial_record {
  float type_code = 0;
  float thickness = 0;  // mm
  std::string outcome;  // "dropped", "failed", "accepted"
  float width = 0;      // mm, b
  float length = 0;     // mm, a
  float allowable_stress = 0;
  float allowable_force = 0;
  float utilisation_percent = 0;
  float rotation_class = 0;
  float rotation_reduction_code = 0;
};

// The 18 trials that the thickness limits let through, in trial order
// ("31@10": type 31 at 10 mm).
inline const std::vector<std::string> trials_not_dropped = {
    "31@10", "3@10",  "11@10", "12@10", "40@10", "1@10", "41@10", "2@10",  "31@20",
    "11@20", "12@20", "40@20", "1@20",  "41@20", "2@20", "2@40",  "42@40", "42@60"};

// "31@10" for type 31 at 10 mm.
inline std::string trial_name(float type_code, float thickness) {
  return std::to_string(static_cast<int>(type_code)) + "@" +
         std::to_string(static_cast<int>(thickness));
}

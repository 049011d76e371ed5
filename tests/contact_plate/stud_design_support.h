// The values of one pass for the stud design: the input of a pass and the
// material values of C 30/37 of DIN 1045-1 (class number 30: k 40, tau 1
// 0.9 N/mm2; betaR 38 MN/m2).
#pragma once

#include "contact_plate_values.h"

struct pass_input {
  float section_width, section_depth;
  float moment, shear, horizontal, eccentricity, distance;
  float height, width;
  float diameter, per_row, rows, length, projection;
  const char* end_type;
  float auto_input;
};

inline contact_plate_values pass_values(const pass_input& in) {
  contact_plate_values plate;
  plate.concrete_class = 30;
  plate.proof_beta_r = 38;
  plate.section_width = in.section_width;
  plate.section_depth = in.section_depth;
  plate.load_moment = in.moment;
  plate.load_shear = in.shear;
  plate.load_horizontal = in.horizontal;
  plate.load_eccentricity = in.eccentricity;
  plate.load_distance = in.distance;
  plate.plate_height = in.height;
  plate.plate_width = in.width;
  plate.stud_diameter = in.diameter;
  plate.studs_per_row = in.per_row;
  plate.stud_rows = in.rows;
  plate.stud_length = in.length;
  plate.stud_projection = in.projection;
  plate.stud_end_type = in.end_type;
  plate.auto_input = in.auto_input;
  return plate;
}

#include "wall_enlargement.h"

#include "wall_arithmetic.h"

namespace {

constexpr double enlargement_step = 0.01;  // m

}  // namespace

check_outcome lengthen_heel(wall_values& wall, pass_kind pass) {
  if (pass == pass_kind::last_pass) return check_outcome::not_met;
  wall.heel_length_l2 = stored(wide(wall.heel_length_l2) + enlargement_step);
  wall.heel_corrected = value_corrected;
  return check_outcome::restart;
}

check_outcome thicken_wall(wall_values& wall, pass_kind pass) {
  if (pass == pass_kind::last_pass) return check_outcome::not_met;
  const float thicker_foot = stored(wide(wall.foot_height_h1) + enlargement_step);
  // A stem needs some height above the base slab.
  if (thicker_foot >= wall.height_h) return check_outcome::wall_height_reached;
  wall.foot_height_h1 = thicker_foot;
  wall.wall_thickness_d = stored(wide(wall.wall_thickness_d) + enlargement_step);
  wall.thickness_corrected = value_corrected;
  return check_outcome::restart;
}

#include "wall_enlargement.h"

#include "wall_arithmetic.h"

namespace {

constexpr double enlargement_step = 0.01;  // m

// The base slab grows on a centimetre grid whose 32-bit sums drift by a few
// units of the last place (0.10 plus forty steps is 0.49999982): a new
// height reaches the wall height when it lies above H less half a step.
bool reaches_wall_height(float foot_height, float height) {
  return wide(foot_height) + enlargement_step > wide(height) - enlargement_step / 2;
}

}  // namespace

check_outcome lengthen_heel(wall_values& wall, pass_kind pass) {
  if (pass == pass_kind::last_pass) return check_outcome::not_met;
  wall.heel_length_l2 = stored(wide(wall.heel_length_l2) + enlargement_step);
  wall.heel_corrected = true;
  return check_outcome::restart;
}

check_outcome thicken_wall(wall_values& wall, pass_kind pass) {
  if (pass == pass_kind::last_pass) return check_outcome::not_met;
  // A stem needs some height above the base slab.
  if (reaches_wall_height(wall.foot_height_h1, wall.height_h)) {
    return check_outcome::wall_height_reached;
  }
  wall.foot_height_h1 = stored(wide(wall.foot_height_h1) + enlargement_step);
  wall.wall_thickness_d = stored(wide(wall.wall_thickness_d) + enlargement_step);
  wall.thickness_corrected = true;
  return check_outcome::restart;
}

#include "rotation_class.h"

#include <cmath>

#include "bearing_arithmetic.h"

namespace {

// Every bound is compared as a 32-bit value: a rotation clamped to the
// largest bound then equals it and is not clamped again.
struct rotation_bound {
  float up_to;           // rad or degrees; the bound belongs to its class
  float rotation_class;  // rad
};

// Tested from the largest bound down; the last bound not below the
// rotation gives the class.
const rotation_bound radian_bounds[] = {
    {stored(0.05), stored(0.05)},   {stored(0.035), stored(0.035)}, {stored(0.025), stored(0.025)},
    {stored(0.015), stored(0.015)}, {stored(0.01), stored(0.01)},   {stored(0.005), stored(0.005)},
};
const rotation_bound degree_bounds[] = {
    {stored(2.865), stored(0.05)},  {stored(2.004), stored(0.035)},
    {stored(1.432), stored(0.025)}, {stored(0.8594), stored(0.015)},
    {stored(0.573), stored(0.01)},  {stored(0.2865), stored(0.005)},
};

const float per_mille_above = 4;
const float radians_up_to = stored(0.099);  // exactly 0.099 counts as radians

// The class of a rotation in radians or degrees; false when the rotation
// lies above the largest bound and must be clamped first.
template <std::size_t n>
bool class_of(float rotation, const rotation_bound (&bounds)[n], float& rotation_class) {
  for (const rotation_bound& bound : bounds) {
    if (rotation <= bound.up_to) rotation_class = bound.rotation_class;
  }
  return rotation <= bounds[0].up_to;
}

}  // namespace

void classify_rotation(bearing_values& bearing) {
  // A negative rotation would pass every bound and get the smallest class:
  // its magnitude is classified.
  float& rotation = bearing.rotation_angle;
  rotation = std::fabs(rotation);
  if (rotation > per_mille_above) rotation = stored(static_cast<long double>(rotation) / 1000);

  float rotation_class = 0;
  if (rotation <= radians_up_to) {
    if (!class_of(rotation, radian_bounds, rotation_class)) {
      rotation = radian_bounds[0].up_to;  // between 0.05 and 0.099 rad: taken as 0.05
      class_of(rotation, radian_bounds, rotation_class);
    }
  } else if (!class_of(rotation, degree_bounds, rotation_class)) {
    rotation = degree_bounds[0].up_to;  // between 2.865 and 4 degrees: taken as 2.865
    class_of(rotation, degree_bounds, rotation_class);
  }
  if (rotation == 0) rotation_class = 0;
  bearing.rotation_class = rotation_class;
  bearing.rotation_class_saved = rotation_class;
}

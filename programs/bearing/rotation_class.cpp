#include "rotation_class.h"

#include <cmath>

#include "bearing_arithmetic.h"

namespace {

// Every bound is compared as a 32-bit value, so that a typed 0.05 or 2.865
// equals its bound and belongs to the largest class.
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

template <std::size_t n>
float class_of(float rotation, const rotation_bound (&bounds)[n]) {
  float rotation_class = bounds[0].rotation_class;  // beyond the largest bound
  for (const rotation_bound& bound : bounds) {
    if (rotation <= bound.up_to) rotation_class = bound.rotation_class;
  }
  return rotation_class;
}

}  // namespace

rotation_reading read_rotation(float typed) {
  // A negative rotation would pass every bound and get the smallest class:
  // its magnitude is read.
  const float magnitude = std::fabs(typed);
  // A per-mille value is radians once divided; reading 100 per mille as
  // 0.1 degree would design a tenth of a radian as the smallest class.
  if (magnitude > per_mille_above) {
    return {rotation_unit::per_mille, stored(static_cast<long double>(magnitude) / 1000)};
  }
  if (magnitude <= radians_up_to) return {rotation_unit::radians, magnitude};
  return {rotation_unit::degrees, magnitude};
}

bool rotation_within_classes(const rotation_reading& reading) {
  return reading.unit == rotation_unit::degrees ? reading.rotation <= degree_bounds[0].up_to
                                                : reading.rotation <= radian_bounds[0].up_to;
}

void classify_rotation(bearing_values& bearing) {
  const rotation_reading reading = read_rotation(bearing.rotation_angle);
  bearing.rotation_angle = reading.rotation;
  float rotation_class = reading.unit == rotation_unit::degrees
                             ? class_of(reading.rotation, degree_bounds)
                             : class_of(reading.rotation, radian_bounds);
  if (reading.rotation == 0) rotation_class = 0;
  bearing.rotation_class = rotation_class;
  bearing.rotation_class_saved = rotation_class;
}

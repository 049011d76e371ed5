#include "beam_span_moment.h"

#include "beam_arithmetic.h"

namespace {

// Moment at x from the end moment, the left shear and the line load.
real moment_under_line_load(real m_left, real v, real x, real w) {
  return m_left + v * x - x * x * w / 2.0;
}

// A candidate counts only strictly inside the span: a zero-shear point at a
// support (a cantilever's lies at its free end) gives no span moment.
bool inside(const span_moment_value& value, float l) { return value.x > 0 && value.x < l; }

}  // namespace

span_moment_value span_moment(float v_left, float w, float point, float a, float l, float m_left,
                              float m_right) {
  const real v = v_left;
  // Zero shear before the point load (or without one), by the line load alone.
  const auto before_point = [&] {
    span_moment_value value;
    value.x = stored(v / w);
    value.m = stored(moment_under_line_load(m_left, v, value.x, w));
    return value;
  };
  // Zero shear behind the point load.
  const auto behind_point = [&] {
    span_moment_value value;
    value.x = stored((v - point) / w);
    const real x = value.x;
    value.m = stored(moment_under_line_load(m_left, v, x, w) - point * (x - a));
    return value;
  };
  // The shear changes sign at the point load itself.
  const auto at_point = [&] {
    span_moment_value value;
    value.x = a;
    value.m = stored(moment_under_line_load(m_left, v, value.x, w));
    return value;
  };

  span_moment_value result;
  if (w == 0 && point == 0) {
    // No load: the moment line is straight; its mean stands at mid-span.
    result.x = stored(static_cast<real>(l) / 2.0);
    result.m = stored((static_cast<real>(m_left) + m_right) / 2.0);
  } else if (w == 0) {
    // Point load alone: the extreme is under the load.
    result.x = a;
    result.m = stored(m_left + v * a);
  } else if (point == 0) {
    result = before_point();
  } else {
    // Shear just left and just right of the point load.
    const float v1 = stored(v - static_cast<real>(w) * a);
    const float v2 = stored(static_cast<real>(v1) - point);
    if (v1 >= 0 && v2 <= 0) {
      // A downward point load that takes the shear from positive to negative,
      // or to exactly 0 on one side: the largest moment stands under it.
      result = at_point();
    } else if (v1 < 0 && v2 < 0) {
      result = before_point();
    } else if (v1 > 0 && v2 > 0) {
      result = behind_point();
    } else {
      // An upward point load lifts the shear through 0: the moment is least
      // under the load and greatest at one of the zero-shear points beside it.
      const span_moment_value left = before_point();
      const span_moment_value right = behind_point();
      if (inside(left, l) && (!inside(right, l) || left.m >= right.m)) return left;
      if (inside(right, l)) return right;
      return {};
    }
  }
  if (!inside(result, l)) return {};
  return result;
}

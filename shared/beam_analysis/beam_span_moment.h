// Span moment of one span in one load case, taken where the shear force
// vanishes strictly inside the span (or at the point load, where the shear
// changes sign); a span whose shear does not vanish inside gets 0 at x = 0.
#pragma once

struct span_moment_value {
  float x = 0;  // m, from the span's left support
  float m = 0;  // kNm, sagging positive
};

// v_left: shear at the left end (kN); w: line load (kN/m); point: point load
// (kN) at a (m); l: span length (m); m_left, m_right: end moments (kNm).
span_moment_value span_moment(float v_left, float w, float point, float a, float l, float m_left,
                              float m_right);

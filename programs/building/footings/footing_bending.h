// Bending design of a footing slab for its bottom reinforcement (DIN 1045,
// parabola-rectangle block, safety factor 1.75): the required steel of a
// moment over a width.
#pragma once

struct footing_bending_result {
  float as = 0;         // cm2, required steel
  bool failed = false;  // the section is too thin: the caller raises the thickness
};

// M in kNm (its magnitude counts), d effective depth in m, w width in m;
// beta_r in N/cm2, beta_s in MN/m2. With M' = 1.75 |M| in N cm and
// K = w d^2 beta_r (d in cm):
//   M' <= 9.85 K: the depth x of the compression zone by a search;
//   M' <= 27.5 K: x by the closed formula of the second range;
//   M' <= 33.8 K: x by the formula of the third range;
//   above: failure.
// M' = 0 needs no steel. A search that does not settle within its bound,
// and an area that is not a finite number, count as failures.
footing_bending_result footing_bending_design(float m, float d, float w, float beta_r,
                                              float beta_s);

#include "torsion_constant.h"

#include "arithmetic.h"

namespace {

using real = long double;

float stored(real value) { return static_cast<float>(value); }

// Torsion coefficients of a rectangle (St.-Venant, b / t table of the
// handbooks); 0.333 from a ratio of 20 on, not 1/3.
struct torsion_coefficient_row {
  double side_ratio_from;
  double eta;
};
constexpr torsion_coefficient_row torsion_coefficient_rows[] = {
    {1.25, 0.171}, {1.5, 0.196}, {2, 0.229},  {3, 0.263},  {4, 0.281},
    {6, 0.299},    {8, 0.306},   {10, 0.313}, {20, 0.333},
};
constexpr double torsion_coefficient_default = 0.14;

// eta x a x c^3 in m4 for sides a and c in cm.
real rectangle_piece(float eta, real a_cm, real c_cm) {
  return eta * (a_cm / 100) * checked_pow(c_cm / 100, 3);
}

}  // namespace

float torsion_coefficient(float side_ratio) {
  float eta = stored(torsion_coefficient_default);
  for (const torsion_coefficient_row& row : torsion_coefficient_rows) {
    if (side_ratio >= row.side_ratio_from) eta = stored(row.eta);
  }
  return eta;
}

void torsion_constant_table(girder_program& program) {
  const section_design_data& s = program.section;
  const girder_values& g = program.girder;
  buckling_values& k = program.buckling;
  const float Ho = s.sec_do_flange;
  const float HVo = s.sec_do_haunch;
  const float B = s.sec_bu;
  const float Bu = s.sec_b_override;
  k.It = 0;
  k.t_top_mean = 0;
  k.t_bottom_mean = 0;
  if (Ho > 0) {
    k.t_top_mean = stored(Ho + static_cast<real>(HVo) / 2);
    k.side_ratio = stored(static_cast<real>(g.top_width) / k.t_top_mean);
    k.torsion_eta = torsion_coefficient(k.side_ratio);
    k.It = stored(rectangle_piece(k.torsion_eta, g.top_width, k.t_top_mean));
  }
  if (g.Hu > 0) {
    k.t_bottom_mean = stored(g.Hu + static_cast<real>(g.HVu) / 2);
    k.side_ratio = stored(static_cast<real>(Bu) / k.t_bottom_mean);
    k.torsion_eta = torsion_coefficient(k.side_ratio);
    k.It = stored(k.It + rectangle_piece(k.torsion_eta, Bu, k.t_bottom_mean));
  }
  // The web in m: its height to the first power, its width cubed.
  k.torsion_web_height =
      stored(static_cast<real>(program.deflection.girder_depth_m) -
             static_cast<real>(k.t_top_mean) / 100 - static_cast<real>(k.t_bottom_mean) / 100);
  k.side_ratio = stored(static_cast<real>(k.torsion_web_height) * 100 / B);
  k.torsion_eta = torsion_coefficient(k.side_ratio);
  k.It = stored(k.It + k.torsion_eta * static_cast<real>(k.torsion_web_height) *
                           checked_pow(static_cast<real>(B) / 100, 3));
}

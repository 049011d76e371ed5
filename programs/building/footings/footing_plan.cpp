#include "footing_plan.h"

#include <cmath>

#include "building_arithmetic.h"

void compute_footing_pressures(single_footing_values& f) {
  const long double a = f.footing_a;
  const long double b = f.footing_b;
  const long double n = f.footing_nsum;
  f.footing_weight = stored(a * b * f.footing_h * 25);
  const float n_total = stored(n + f.footing_weight);
  const float c = stored(a / 2 - wide(f.footing_col_a) / 2);  // column face to edge
  const long double moment_g = wide(f.footing_mg) + wide(f.footing_hg) * f.footing_h;
  f.footing_e_g = stored(std::fabs(moment_g) / (wide(f.footing_ng) + f.footing_weight));
  const long double moment = std::fabs(wide(f.footing_msum) + wide(f.footing_hsum) * f.footing_h);
  f.footing_e_t = stored(moment / n_total);
  f.footing_e_c = n == 0 ? 0 : stored(moment / n);
  const long double ec = f.footing_e_c;
  f.footing_sigma = stored(wide(n_total) / b / (a - 2 * wide(f.footing_e_t)));
  if (ec >= a / 2) {
    // The column load acts at or beyond the footing edge: no contact length
    // and no edge pressure; the plan fails on this alone.
    f.footing_contact = 0;
    f.footing_sigma_max = 0;
    f.footing_sigma_min = 0;
    f.footing_sigma_face = 0;
  } else if (ec < a / 6) {  // trapezoid
    f.footing_contact = 0;
    f.footing_sigma_max = stored((1 + 6 * ec / a) * n / a / b);
    f.footing_sigma_min = stored((1 - 6 * ec / a) * n / a / b);
    f.footing_sigma_face = stored(wide(f.footing_sigma_max) -
                                  (wide(f.footing_sigma_max) - f.footing_sigma_min) * c / a);
  } else {  // triangle over the contact length of a gaping joint
    f.footing_contact = stored(3 * (a / 2 - ec));
    f.footing_sigma_max = stored(2 * n / 3 / (a / 2 - ec) / b);
    f.footing_sigma_min = 0;
    f.footing_sigma_face = stored(wide(f.footing_sigma_max) * (1 - wide(c) / f.footing_contact));
  }
  const long double s1 = f.footing_sigma_max;
  const long double contact = f.footing_contact;
  if (contact > 0 && contact <= c) {
    // The whole pressure block lies in the cantilever: the face carries no
    // pressure, and the block's resultant acts L / 3 from the edge.
    f.footing_sigma_face = 0;
    f.footing_m_a = stored(b * s1 * contact / 2 * (c - contact / 3));
  } else {
    const long double sf = f.footing_sigma_face;
    f.footing_m_a = stored(b * (sf / 2 + (s1 - sf) / 3) * c * c);
  }
  f.footing_m_b = stored(n * (b - f.footing_col_b) / 8);
}

bool footing_plan_fails(const single_footing_values& f) {
  const long double allow = f.footing_allow;
  const long double edge_limit = 1.3 * allow;
  const long double a = f.footing_a;
  if (f.footing_e_c >= a / 2) return true;  // the column load outside the footing
  return std::fabs(f.footing_sigma) > allow || std::fabs(f.footing_sigma_max) > edge_limit ||
         std::fabs(f.footing_sigma_min) > edge_limit || std::fabs(f.footing_e_g) > a / 6 ||
         std::fabs(f.footing_e_t) > a / 3;
}

footing_plan_loop start_footing_plan(const single_footing_values& f) {
  footing_plan_loop loop;
  loop.ratio = stored(wide(f.footing_a) / f.footing_b);
  if (f.footing_slender == footing_slender_code) {
    loop.ratio = stored(wide(loop.ratio) / 2);
    if (loop.ratio < 5) loop.ratio = 5;
  }
  return loop;
}

void size_footing_plan(single_footing_values& f, footing_plan_loop& loop) {
  for (;;) {
    compute_footing_pressures(f);
    const bool fails = footing_plan_fails(f);
    f.plan_bound_reached = fails && loop.enlargements >= footing_plan_bound;
    if (!fails || f.plan_bound_reached) return;
    ++loop.enlargements;
    f.footing_a = stored(wide(f.footing_a) + 0.05);
    f.footing_b = stored(wide(f.footing_a) / loop.ratio);
  }
}

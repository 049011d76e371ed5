/*
 * Checks whether the wall punches through the slab and, if the slab is too thin, raises it and
 * asks for another design pass. compute_wall_punching_figures works strictly downwards from
 * geometry through ground pressure and punching circle to force, stress and limits, each step
 * using stored figures of the earlier ones. wall_punching_check then classifies the stress against
 * the two limits. It needs the laying length, the wall load and pi_value to be set beforehand.
 */
#include "wall_punching.h"

#include "slab_arithmetic.h"
#include "thickness_iteration.h"
#include "wall_cases.h"

wall_punching_figures compute_wall_punching_figures(const ground_slab_values& slab,
                                                    const working_material_set& working,
                                                    wall_punching_result& result) {
  wall_punching_figures f;
  const long double lv = slab.laying_length;
  const long double pi = slab.pi_value;

  // 1. Geometry and loads.
  if (slab.wall_type == 1) f.a = stored(lv / 2);
  // The later conditions overwrite the earlier ones, so their order matters: type 4 with an
  // overhang of 0.5 m first gets 0.12, half the assumed wall thickness, and then 0.62.
  if (slab.wall_type > 1) f.a = stored(0.12);
  if (slab.wall_type > 3) f.a = stored(static_cast<long double>(slab.overhang) + 0.12);
  f.t = stored(assumed_wall_thickness);
  f.b = stored(static_cast<long double>(slab.slab_thickness) / 100 + 1);
  f.b_loaded = stored(0.9 * static_cast<long double>(f.b));
  f.h = stored(static_cast<long double>(slab.slab_thickness) / 100);
  f.nw = stored(static_cast<long double>(slab.wall_load) * f.b);
  f.gs = stored((25 * static_cast<long double>(f.h) + 2.5 * static_cast<long double>(f.a)) * f.b);
  f.h_force = stored(0.1 * static_cast<long double>(f.nw));
  f.mh = stored(0.1 * static_cast<long double>(f.nw));
  f.n = stored(static_cast<long double>(f.nw) + f.gs);
  // Zero for a middle wall, where a is half the laying length; the eccentricity then comes from
  // the moment and the horizontal force alone.
  f.x0 = stored(lv / 2 - f.a);
  const long double n = f.n;
  f.e = stored(
      (static_cast<long double>(f.mh) - n * f.x0 + static_cast<long double>(f.h_force) * f.h) / n);

  // 2. Ground pressure under the piece.
  if (f.e < lv / 6) {
    f.sigma1 = stored((1 + 6 * static_cast<long double>(f.e) / lv) * n / lv / f.b);
    f.sigma2 = stored((1 - 6 * static_cast<long double>(f.e) / lv) * n / lv / f.b);
  } else {  // triangle with a gaping joint
    // c is the distance of the resultant from position 0. A triangle has its centroid at a third
    // of its length, so contact is 3c: lv = 3 and e = 1 give c = 0.5 and l3 = 1.5. At e = lv/6
    // this gives l3 = lv and the same pressures as the trapezoid.
    const float c = stored(lv / 2 - f.e);
    f.l3 = stored(3 * static_cast<long double>(c));
    f.sigma1 = stored(2 * n / 3 / c / f.b);
    f.sigma2 = 0;
  }

  // 3. Punching circle.
  f.h1 = stored(static_cast<long double>(f.h) - 0.05);
  f.h2 = stored(static_cast<long double>(f.h) - 0.062);
  // For a 20 cm slab the layers lie at 0.150 and 0.138 m, with a mean of 0.144 m.
  f.hm = stored((static_cast<long double>(f.h1) + f.h2) / 2);
  f.dst = loaded_area_diameter(f.t, f.b_loaded);
  f.dk = stored(static_cast<long double>(f.dst) + 2 * static_cast<long double>(f.hm));
  // The cap has to come before the radius, the critical diameter and the edge positions, which are
  // all derived from dk.
  if (f.dk > f.b) f.dk = f.b;
  f.r = stored(static_cast<long double>(f.dk) / 2);
  f.dr = stored(static_cast<long double>(f.dk) - f.hm);
  f.x2 = stored(lv - f.a + f.r);
  f.x1 = stored(lv - f.a - f.r);

  // 4. Punching force: the load less the ground pressure inside the circle.
  const long double r = f.r;
  const long double a = f.a;
  // Equality goes to the trapezoid here but to the triangle above. Both describe the same pressure
  // at that point, with sigma2 = 0, so the results agree.
  if (f.e <= lv / 6) {  // trapezoid
    f.p1 = stored(f.sigma1 - (static_cast<long double>(f.sigma1) - f.sigma2) * f.x1 / lv);
    if (f.x2 > lv) {
      // The circle reaches beyond the end of the piece: its segment beyond
      // the end carries nothing.
      f.p2 = f.sigma2;
      const edge_relief_parts relief = edge_ground_relief(f.p1, f.p2, f.r, f.a, pi);
      const long double f1 = relief.constant_part;
      const long double f2 = relief.rising_part;
      f.nr = stored(n - f1 - f2);
    } else {
      f.p2 = stored(f.sigma1 - (static_cast<long double>(f.sigma1) - f.sigma2) * f.x2 / lv);
      // Pressure varies linearly and the circle lies wholly on the piece, so the relief is the
      // mean of the two edge pressures times the circle area; the division by 2 belongs to that
      // mean.
      f.nr = stored(n - (static_cast<long double>(f.p1) + f.p2) * pi * r * r / 2);
    }
  } else {  // triangle: contact from position 0 to l3
    f.p1 = stored(f.sigma1 * (1 - static_cast<long double>(f.x1) / f.l3));
    // Past l3 the linear formula would give a negative pressure, so p2 stays 0 and the relief is
    // taken over the contact length only.
    if (f.x2 >= f.l3) {
      // The circle reaches beyond the contact length.
      f.nr = stored(n - triangle_ground_relief(f.p1, f.r, f.x1, f.l3, pi));
    } else {
      f.p2 = stored(f.sigma1 * (1 - static_cast<long double>(f.x2) / f.l3));
      f.nr = stored(n - (static_cast<long double>(f.p1) + f.p2) * pi * r * r / 2);
    }
  }

  // 5. Punching stress in the critical round section.
  f.k = stored(0.8 * (a - static_cast<long double>(f.t) / 2) / (lv - f.t) + 0.6);
  // k runs from 0.6 for a wall axis at t/2 from the end (types 2 and 3) to 1.0 for a middle wall,
  // where (lv/2 - t/2) / (lv - t) is one half.
  f.u_r = stored(static_cast<long double>(f.k) * f.dr * pi);
  // Force in kN over m2 gives kN/m2; the 1000 turns it into MN/m2, the unit of the limits.
  result.punching_stress = stored(static_cast<long double>(f.nr) / f.u_r / f.hm / 1000);
  // Any eccentricity, however small, adds the full 40 %.
  if (f.e != 0)
    result.punching_stress = stored(1.4 * static_cast<long double>(result.punching_stress));

  // 6. Reinforcement ratio, reduced by 1.5 and 25 beta_WN / beta_s.
  f.mu = stored(((static_cast<long double>(f.t) + f.b_loaded) / 2 +
                 2 * 0.577 * static_cast<long double>(f.h)) /
                ((lv + f.b) / 2));
  f.mu_reduced = f.mu;
  if (1.5 < f.mu_reduced) f.mu_reduced = stored(1.5);
  const long double concrete_ratio =
      25 * static_cast<long double>(slab.slab_concrete_class) / working.beta_s;
  // The smaller cap wins: class 25 with beta_s 500 allows 25 x 25 / 500 = 1.25, below the fixed
  // 1.5. The unreduced mu is kept because the limits take both.
  if (concrete_ratio < f.mu_reduced) f.mu_reduced = stored(concrete_ratio);

  // 7. and 8. Steel factors and the two limits.
  const punching_limits limits =
      form_punching_limits(f.mu, f.mu_reduced, working.beta_s, working.tau_011b, working.tau_02);
  f.kappa1 = limits.kappa1;
  f.kappa2 = limits.kappa2;
  result.punch_limit_1 = limits.limit_1;
  result.punch_limit_2 = limits.limit_2;
  return f;
}

pass_end wall_punching_check(ground_slab_values& slab, const working_material_set& working,
                             wall_punching_result& result) {
  const wall_punching_figures f = compute_wall_punching_figures(slab, working, result);
  // Cleared on each check so that a bound noted in an earlier pass cannot survive in the result.
  result.bound_reached = thickness_bound::none;
  switch (classify_punching_stress(result.punching_stress, result.punch_limit_1,
                                   result.punch_limit_2)) {
    case punching_range::no_steel:
      return pass_end::go_on;
    case punching_range::punching_steel:
      result.punching_steel = punching_steel_area(f.nr, working.beta_s);
      return pass_end::go_on;
    case punching_range::too_thin:
      break;
  }
  // The bound is tested before raising, so a slab entered at 20 cm can still be checked at 100 cm
  // and only then is reported as not met.
  const thickness_bound bound = thickness_bound_reached(slab);
  if (bound != thickness_bound::none) {
    result.bound_reached = bound;  // the listing states that the check is not met
    return pass_end::go_on;
  }
  // Raises without asking for the automatic answer, unlike the shear reinforcement check. The
  // figures just computed belong to the old thickness, so the caller must repeat the design.
  raise_thickness(slab);
  return pass_end::new_pass;
}

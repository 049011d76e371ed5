#include "buckling_checks.h"

#include "arithmetic.h"
#include "torsion_constant.h"

namespace {

using real = long double;

float stored(real value) { return static_cast<float>(value); }

// Critical load of a single span on fork supports under a uniform load
// ('Franz'): 15.15 / L2 x sqrt(E Iz x G It).
void franz_critical_load(const girder_program& program, buckling_values& k) {
  const girder_values& g = program.girder;
  const real span = g.L;
  k.e_iz = stored(static_cast<real>(program.working.e_modulus) * g.inertia_z);
  k.g_it = stored(static_cast<real>(program.working.g_modulus) * k.It);
  k.kipp_load =
      stored(15.15 / checked_pow(span, 2) * checked_pow(static_cast<real>(k.e_iz) * k.g_it, 0.5));
  k.qk_kipp = stored(2 * static_cast<real>(k.kipp_load) / span);
  k.qk_vorh = stored((static_cast<real>(g.Vk) + g.vk_support_b) / span);
  k.kipp_safety = stored(static_cast<real>(k.qk_kipp) / k.qk_vorh);
}

// DIN 1045-1, 8.6.8 (lateral buckling of slender beams): the compression
// flange needs b >= ((l0t / 50)^3 x h)^(1/4), with 70 in place of 50 for the
// transient situation. b is stored in m and then taken to cm.
void din_1045_1_widths(const girder_program& program, buckling_values& k) {
  const real fork_span = program.girder.fork_span;
  const real depth = program.deflection.girder_depth;
  k.b_required = stored(checked_pow(checked_pow(fork_span / 50, 3) * depth / 100, 0.25));
  k.b_required = stored(static_cast<real>(k.b_required) * 100);
  k.b_required_transient =
      stored(checked_pow(checked_pow(fork_span / 70, 3) * depth / 100, 0.25) * 100);
}

// The torsion moment that the fork bearings take: Vk x L / 300, raised by
// half the excess of the mean required width over the top width.
void fork_bearing_moment(const girder_program& program, buckling_values& k) {
  const girder_values& g = program.girder;
  const real mean_width = (static_cast<real>(k.b_required) + k.b_required_transient) / 2;
  k.fork_factor = 1;
  if (mean_width > g.top_width) k.fork_factor = stored((mean_width / g.top_width - 1) / 2 + 1);
  k.torsion_moment_t = stored(static_cast<real>(g.vk_torsion) * g.L / 300 * k.fork_factor);
}

// EC 2 Part 1, 4.3.5.7 (lateral buckling of slender beams): limits of the
// length and the depth against the flange width b, here 35 b and 2.5 b.
// Each partial result of the ratio is stored.
void ec2_limits(const girder_program& program, buckling_values& k) {
  const girder_values& g = program.girder;
  k.l_zul_ec2 = stored(static_cast<real>(g.top_width) * 35 / 100);
  k.h_zul_ec2 = stored(static_cast<real>(g.top_width) * 2.5);
  const float length_share = stored(static_cast<real>(g.L) / k.l_zul_ec2);
  const float depth_share =
      stored(static_cast<real>(program.deflection.girder_depth) / k.h_zul_ec2);
  const float share_sum = stored(static_cast<real>(length_share) + depth_share);
  k.ec2_ratio = stored(static_cast<real>(share_sum) / 2);
}

// DIN EN 1992-1-1, 5.9 (3), transient situation: l0t <= 70 b / (h / b)^(1/3)
// and h <= 3.5 b; the exponent is the decimal 0.333333.
void en1992_limits(const girder_program& program, buckling_values& k) {
  const girder_values& g = program.girder;
  const real depth = program.deflection.girder_depth;
  const real b = static_cast<real>(g.top_width) / 100;
  const real h = depth / 100;
  k.l_zul_transient = stored(70 * b / checked_pow(h / b, 0.333333));
  k.h_zul_transient = stored(static_cast<real>(g.top_width) * 3.5);
  k.en1992_ratio =
      stored((g.L / static_cast<real>(k.l_zul_transient) + depth / k.h_zul_transient) / 2);
}

}  // namespace

void compute_buckling_checks(girder_program& program) {
  buckling_values& k = program.buckling;
  torsion_constant_table(program);
  franz_critical_load(program, k);
  din_1045_1_widths(program, k);
  fork_bearing_moment(program, k);
  ec2_limits(program, k);
  en1992_limits(program, k);
}

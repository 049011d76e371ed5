#include "bending_design.h"

#include <cmath>

#include "bending_regimes.h"
#include "section_geometry.h"

namespace {

using real = long double;

float single(real value) { return static_cast<float>(value); }

// Effective flange width of a T section (simplified, after DIN 1045-88,
// 15.3): the web width grows towards the flange width the smaller the
// moment (kNm) is against the depth (cm). Rows are tested from the top; the
// first row whose lower bound the moment reaches gives the share of the
// overhang that is added.
struct flange_share_row {
  double moment_per_depth;  // kNm per cm of depth, lower bound of the row
  double share;             // share of (Bo - b) added to b
};
constexpr flange_share_row flange_share_table[] = {
    {25, 0.0}, {20, 0.25}, {15, 0.5}, {10, 0.75}, {0, 1.0},
};

float width_after_flange_rule(float b, float bo, float flange_depth, float depth, float moment) {
  // The flange counts only when it is wider than the web, thicker than
  // 11 cm, and not thin against its width (> 0.11) or the depth (> 0.1).
  if (!(bo > b) || bo <= 0 || depth <= 0) return b;
  const real d0 = flange_depth;
  if (!(d0 > 11 && d0 / bo > 0.11 && d0 / depth > 0.1)) return b;
  const real m = std::fabs(static_cast<real>(moment));
  const float overhang = single(static_cast<real>(bo) - b);
  for (const flange_share_row& row : flange_share_table) {
    if (m >= row.moment_per_depth * static_cast<real>(depth)) {
      if (row.share == 0.0) return b;
      if (row.share == 1.0) return bo;
      return single(b + row.share * static_cast<real>(overhang));
    }
  }
  return b;  // only a moment that is not a number reaches here
}

}  // namespace

void compute_bending_reinforcement(section_design_data& section, working_material_set& materials) {
  // Width and working section values.
  float b = section.sec_b_override;
  if (b == 0) b = section.sec_bu;
  section.work_bo = section.sec_bo;
  section.work_do = single(static_cast<real>(section.sec_do_flange) +
                           static_cast<real>(section.sec_do_haunch) / 2);
  section.work_d = section.sec_d;

  section.m_design = nudged_away_from_zero(section.m_design);
  const float moment = section.m_design;

  section.b_before_flange = b;
  section.b_effective =
      width_after_flange_rule(b, section.work_bo, section.work_do, section.work_d, moment);

  const float d1 = edge_distance_for_depth(section.work_d);
  section.d1_edge = d1;
  section.h_effective = single(static_cast<real>(section.work_d) - d1);
  section.h_print = section.h_effective;
  section.pi_value = pi_single;
  section.as1_required = 0;
  section.as2_required = 0;
  const float h = section.h_effective;

  // The design computes in N and cm: strengths in N/cm2. The entry values
  // are kept so that they come back bit for bit.
  const float beta_r_entry = materials.beta_r;
  const float beta_s_entry = materials.beta_s;
  materials.beta_r = single(static_cast<real>(materials.beta_r) * 100);
  materials.beta_s = single(static_cast<real>(materials.beta_s) * 100);
  const float beta_r = materials.beta_r;
  const float beta_s = materials.beta_s;

  section.m_print = moment;
  // Moment about the tension steel; design values with the global safety 1.75.
  section.m_design = single(static_cast<real>(moment) - static_cast<real>(section.n_design) *
                                                            (static_cast<real>(h) - d1) / 200);
  const float msd = single(std::fabs(static_cast<real>(section.m_design)) * 175000);
  const float nsd = single(static_cast<real>(section.n_design) * 1750);

  const real bb = section.b_effective;
  const stress_regime_limits limits = stress_regime_limits_for(section.b_effective, h, beta_r);
  const int regime = stress_regime(msd, limits);
  if (regime <= 3) {
    compression_zone zone;
    if (regime == 1) {
      zone = triangular_zone(msd, section.b_effective, h, beta_r, section.x_compression);
    } else if (regime == 2) {
      zone = parabolic_zone(msd, section.b_effective, h, beta_r, section.x_compression);
    } else {
      zone = full_zone(msd, section.b_effective, h, beta_r, section.x_compression);
    }
    const float z = single(static_cast<real>(zone.concrete_force) + nsd);
    section.as2_required = single(static_cast<real>(z) / beta_s);
  } else {
    // Regime 4: the concrete carries the regime-3 limit, the excess moment
    // goes to a steel couple with compression steel at the top.
    const float dm = single(static_cast<real>(msd) - limits.m3);
    const float f1 = single(static_cast<real>(dm) / (static_cast<real>(h) - d1));
    const float strain = single(3.5 * (1 - 1.859 * static_cast<real>(d1) / h));  // per mille
    float sigma = single(21000 * static_cast<real>(strain));  // N/cm2, Es = 210000 MN/m2
    if (sigma > beta_s) sigma = beta_s;
    section.as1_required = single(static_cast<real>(f1) / sigma);
    const float dc = single(0.4345 * bb * h * beta_r);
    const float z = single(static_cast<real>(dc) + f1 + nsd);
    section.as2_required = single(static_cast<real>(z) / beta_s);
    section.x_compression = depth_at_regime_3_limit(h);
  }
  if (section.as1_required > section.as2_required) section.as2_required = section.as1_required;

  materials.beta_s = beta_s_entry;
  materials.beta_r = beta_r_entry;

  // A compressive force larger than the concrete force gives a negative Z.
  if (section.as1_required < 0) section.as1_required = 0;
  if (section.as2_required < 0) section.as2_required = 0;

  // Total reinforcement ratio of the design section b x D in %.
  const real gross = bb * section.work_d;
  section.rho_total = 0;
  if (gross > 0) {
    section.rho_total =
        single((static_cast<real>(section.as1_required) + section.as2_required) / gross * 100);
  }
}

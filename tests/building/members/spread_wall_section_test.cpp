// The strength of a wall section with its steel spread along both faces:
// resultants of single strain planes worked by hand, the ultimate planes,
// the safety factor by the strain at d - 5 cm, the failure plane on the
// load ray, and the grid search for the smallest per-face area that holds.
#include "members/spread_wall_section.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "building_arithmetic.h"
#include "members/wall_spread_steel.h"

namespace {

// 20 x 200 cm, beta_R 20, beta_S 500 MN/m2 (yield at 2.5 per mille).
spread_wall_section wall_20_x_200(long double a_w) { return {20, 200, a_w, 20, 500}; }

// The x of a plane with a compressed edge y = 0 and a tensioned edge y = d.
long double neutral_axis(const strain_plane& plane, long double d) {
  return plane.top / (plane.top - plane.bottom) * d;
}

TEST(spread_wall_section, uniform_compression_carries_concrete_and_steel_at_2_per_mille) {
  // a_w 10: both faces 0.2 cm2 per cm over 190 cm = 38 cm2 at 2 per mille
  // x 200,000 = 400 MN/m2: 38 x 40 = 1520 kN; concrete 20 x 200 x 2.0 =
  // 8000 kN: 9520 kN, no moment.
  const section_forces r = resistance_in_plane(wall_20_x_200(10), {2, 2});
  EXPECT_NEAR(static_cast<double>(r.n), 9520, 1e-9);
  EXPECT_NEAR(static_cast<double>(r.m), 0, 1e-9);
  // The same as the end of the ultimate planes, where a force without a
  // moment meets the section: lambda = 9520 / 4760 = 2.0 below gamma 2.10.
  const load_ray_capacity c = capacity_on_load_ray(wall_20_x_200(10), 4760, 0);
  EXPECT_NEAR(static_cast<double>(c.lambda), 2, 1e-12);
  EXPECT_NEAR(static_cast<double>(c.gamma), 2.1, 1e-15);
  EXPECT_FALSE(c.holds());
  EXPECT_TRUE(capacity_on_load_ray(wall_20_x_200(10), 4500, 0).holds());  // 2.116
}

TEST(spread_wall_section, a_plane_through_the_middle_splits_at_every_kink) {
  // Top 3.5, bottom -3.5 per mille over 200 cm: x = 100.
  // Concrete alone (a_w 0): the parabola-rectangle of 3.5 per mille has the
  // fullness 17 / 21 and its centroid 99 / 238 x below the edge: C =
  // 0.809524 x 20 x 100 x 2.0 = 3238.10 kN at 41.597 cm, M = 3238.10 x
  // (100 - 41.597) / 100 = 1891.16 kNm.
  const section_forces concrete = resistance_in_plane(wall_20_x_200(0), {3.5, -3.5});
  EXPECT_NEAR(static_cast<double>(concrete.n), 3238.095, 0.001);
  EXPECT_NEAR(static_cast<double>(concrete.m), 1891.156, 0.001);
  // Steel alone (beta_R 0, a_w 10: 0.2 cm2 per cm): yield at +-2.5 per mille
  // at y = 28.571 and 171.429; the two plastic bands of 23.571 cm carry
  // 0.2 x 23.571 x 50 = 235.71 kN at 83.214 cm from the middle, the elastic
  // band 0.7 u kN/cm2 at u from the middle: 0.2 x 0.7 x 2 x 71.4286^3 / 3 =
  // 34013.6 kNcm. N = 0, M = (2 x 235.71 x 83.214 + 34013.6) / 100 =
  // 732.43 kNm.
  spread_wall_section steel = wall_20_x_200(10);
  steel.beta_r = 0;
  const section_forces s = resistance_in_plane(steel, {3.5, -3.5});
  EXPECT_NEAR(static_cast<double>(s.n), 0, 1e-9);
  EXPECT_NEAR(static_cast<double>(s.m), 732.43, 0.005);
  // Both together are the sum.
  const section_forces both = resistance_in_plane(wall_20_x_200(10), {3.5, -3.5});
  EXPECT_NEAR(static_cast<double>(both.n), static_cast<double>(concrete.n + s.n), 1e-9);
  EXPECT_NEAR(static_cast<double>(both.m), static_cast<double>(concrete.m + s.m), 1e-9);
}

TEST(spread_wall_section, pure_bending_fails_with_the_steel_at_5_per_mille) {
  // a_w 5 (0.1 cm2 per cm), N = 0: the steel at d - 5 = 195 cm reaches 5
  // per mille before the edge 3.5: edge 1.04258, x = 195 x 1.04258 /
  // 6.04258 = 33.645 cm. Concrete: fullness 1.04258 / 2 - 1.04258^2 / 12 =
  // 0.430709, C = 20 x 33.645 x 2.0 x 0.430709 = 579.65 kN at 0.350856 x =
  // 11.805 cm. Steel: 0.88764 per mille at 5 cm, elastic compression
  // 0.1 x 28.645 x 17.753 / 2 = 25.43 kN at 14.548 cm; elastic tension up
  // to yield at 114.32 cm, 0.1 x 80.675 x 50 / 2 = 201.69 kN at 87.428 cm;
  // plastic 0.1 x 80.68 x 50 = 403.40 kN at 154.66 cm. N = 579.65 + 25.43
  // - 201.69 - 403.40 = 0; M = 579.65 x 0.881955 + 25.43 x 0.85452 -
  // 201.69 x 0.12572 + 403.40 x 0.54660 = 728.09, 728.10 to the cent.
  const load_ray_capacity c = capacity_on_load_ray(wall_20_x_200(5), 0, 1);
  EXPECT_NEAR(static_cast<double>(c.resistance.m), 728.10, 0.005);
  EXPECT_NEAR(static_cast<double>(c.resistance.n), 0, 1e-6);
  EXPECT_NEAR(static_cast<double>(neutral_axis(c.plane, 200)), 33.645, 0.0005);
  EXPECT_NEAR(static_cast<double>(strain_at_steel_fibre(200, c.plane)), -5, 1e-12);
  EXPECT_NEAR(static_cast<double>(c.plane.top), 1.04258, 0.00001);
  EXPECT_EQ(c.gamma, 1.75L);
  EXPECT_NEAR(static_cast<double>(c.lambda), 728.10, 0.005);  // M_e = 1 kNm
}

TEST(spread_wall_section, the_ultimate_planes_in_their_order) {
  const long double d = 200;
  struct plane_case {
    long double t;
    long double top, steel_fibre, bottom;  // per mille
  };
  // t 0: uniform tension; t 1: 3.5 at the edge, 5 per mille tension at 195
  // cm; t 2: 3.5 at the edge, 0 at the other; t 2.5: 2.75 at the edge,
  // turned about 2 per mille at 3/7 x 200 = 85.714 cm, bottom 2 - 0.75 x
  // 4 / 3 = 1; t 3: uniform 2 per mille.
  const plane_case cases[] = {
      {0, -5, -5, -5}, {1, 3.5, -5, -5.2179487}, {2, 3.5, 0.0875, 0}, {2.5, 2.75, 1.04375, 1},
      {3, 2, 2, 2},
  };
  for (const plane_case& c : cases) {
    const strain_plane p = ultimate_plane(d, c.t);
    EXPECT_NEAR(static_cast<double>(p.top), static_cast<double>(c.top), 1e-7) << c.t;
    EXPECT_NEAR(static_cast<double>(p.bottom), static_cast<double>(c.bottom), 1e-7) << c.t;
    EXPECT_NEAR(static_cast<double>(strain_at_steel_fibre(d, p)),
                static_cast<double>(c.steel_fibre), 1e-7)
        << c.t;
  }
  // At the pivot the fully compressed planes keep 2 per mille.
  const strain_plane p = ultimate_plane(d, 2.3L);
  EXPECT_NEAR(static_cast<double>(p.top + (p.bottom - p.top) * 3 / 7), 2, 1e-15);
}

TEST(spread_wall_section, safety_factor_by_the_strain_at_d_minus_5) {
  // 1.75 from 3 per mille tension on, 2.10 without tension, linear between.
  const struct {
    long double strain, gamma;
  } cases[] = {{-5, 1.75}, {-3, 1.75}, {-1.5, 1.925}, {-0.3, 2.065}, {0, 2.1}, {2, 2.1}};
  for (const auto& c : cases) {
    EXPECT_NEAR(static_cast<double>(safety_factor_for(c.strain)), static_cast<double>(c.gamma),
                1e-15)
        << static_cast<double>(c.strain);
  }
}

TEST(spread_wall_section, the_failure_plane_lies_on_the_load_ray) {
  // Whatever the region: N_R / M_R = N / M_e, gamma of that plane.
  const struct {
    long double n, m_e;
    long double gamma_low, gamma_high;
  } cases[] = {
      {500, 600, 1.75, 1.75},    // a small force: the steel at 5 per mille
      {4500, 300, 2.1, 2.1},     // fully compressed, turned about 3/7 d
      {3000, 1500, 1.76, 2.09},  // tension below 3 per mille at d - 5
      {-500, 100, 1.75, 1.75},   // tension
  };
  for (const auto& c : cases) {
    const load_ray_capacity r = capacity_on_load_ray(wall_20_x_200(10), c.n, c.m_e);
    EXPECT_NEAR(static_cast<double>(r.resistance.n * c.m_e / (r.resistance.m * c.n)), 1, 1e-12)
        << static_cast<double>(c.n);
    EXPECT_NEAR(static_cast<double>(r.lambda), static_cast<double>(r.resistance.n / c.n), 1e-9);
    EXPECT_GE(r.gamma, c.gamma_low);
    EXPECT_LE(r.gamma, c.gamma_high);
    EXPECT_EQ(r.gamma, safety_factor_for(strain_at_steel_fibre(200, r.plane)));
  }
  // The sense of the moment does not matter for the symmetric layout.
  const load_ray_capacity plus = capacity_on_load_ray(wall_20_x_200(10), 500, 600);
  const load_ray_capacity minus = capacity_on_load_ray(wall_20_x_200(10), 500, -600);
  EXPECT_EQ(plus.lambda, minus.lambda);
  // No force at all holds.
  EXPECT_TRUE(capacity_on_load_ray(wall_20_x_200(0), 0, 0).holds());
}

// The ground-floor wall 20 x 203 cm of a building in C 25/30 (beta_R = 33
// / 1.75) and BSt 550, Nk 1787.17, Mk 1993.29 kNm, no additional
// eccentricity: the failure planes have about 3.30 per mille at d - 5,
// gamma 1.75, so the layout must give M_R >= 1.75 x 1993.29 = 3488.26 kNm
// on the ray. a_w 20.89: M_R 3488.00 (lambda 1.74987); a_w 20.90: top 3.5,
// bottom -3.474 per mille, x = 101.88 cm, concrete 0.809524 x 101.88 x 20
// x 1.88571 = 3110.6 kN, M_R 3488.75 (lambda 1.75024).
TEST(spread_wall_section, a_wall_on_both_sides_of_its_required_steel) {
  spread_wall_section s{20, 203, 0, stored(33 / 1.75), 550};
  const long double n = 1787.17407F;
  const long double m_e = 1993.29211F;
  s.a_w = 20.89L;
  const load_ray_capacity below = capacity_on_load_ray(s, n, m_e);
  EXPECT_FALSE(below.holds());
  EXPECT_NEAR(static_cast<double>(below.resistance.m), 3488.00, 0.01);
  s.a_w = 20.90L;
  const load_ray_capacity at = capacity_on_load_ray(s, n, m_e);
  EXPECT_TRUE(at.holds());
  EXPECT_NEAR(static_cast<double>(at.resistance.m), 3488.75, 0.01);
  EXPECT_NEAR(static_cast<double>(neutral_axis(at.plane, 203)), 101.88, 0.005);
  EXPECT_NEAR(static_cast<double>(at.plane.bottom), -3.474, 0.0005);
  EXPECT_NEAR(static_cast<double>(strain_at_steel_fibre(203, at.plane)), -3.302, 0.0005);
  EXPECT_EQ(at.gamma, 1.75L);
  // The listed 11.02 cm2/m a face: lambda 1.335, far short.
  s.a_w = 11.0217366L;
  EXPECT_NEAR(static_cast<double>(capacity_on_load_ray(s, n, m_e).lambda), 1.3349, 0.0001);

  // Its upper-floor neighbour, Nk 1338.71, Mk 1923.09, f 0.0094135 m: M_e
  // = 1923.09 + 1338.71 x 0.0094135 = 1935.69, 1.75 M_e = 3387.46 kNm;
  // a_w 19.62 holds by 0.05 kNm (M_R 3387.51), 19.61 does not (3386.64).
  const long double n_og = 1338.71106F;
  const long double m_e_og = 1923.08923F + n_og * 0.0094134789F;
  s.a_w = 19.61L;
  EXPECT_FALSE(capacity_on_load_ray(s, n_og, m_e_og).holds());
  s.a_w = 19.62L;
  const load_ray_capacity og = capacity_on_load_ray(s, n_og, m_e_og);
  EXPECT_TRUE(og.holds());
  EXPECT_NEAR(static_cast<double>(og.resistance.m - 1.75 * m_e_og), 0.05, 0.01);
}

TEST(wall_steel_grid, the_first_step_that_holds_in_few_tests) {
  // A test that holds from `threshold` on, counted.
  for (const std::int64_t threshold : {11, 12, 2090, 6704, 39740}) {
    int tests = 0;
    const std::int64_t found = first_grid_step_that_holds(10, [&](std::int64_t step) {
      ++tests;
      return step >= threshold;
    });
    EXPECT_EQ(found, threshold);
    // Doubling up to the threshold, then halving the last gap.
    EXPECT_LE(tests, 35) << threshold;
  }
}

}  // namespace

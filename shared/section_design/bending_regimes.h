// The stress regimes of the compression zone of the bending design
// (DIN 1045-88, 17.2.1, parabola-rectangle diagram simplified into three
// ranges of the concrete strain). Forces in N, lengths in cm, moments in
// Ncm, strengths in N/cm2: the design values of the service forces times 1.75.
#pragma once

// Upper limits of the three regimes: 0.0985, 0.275 and 0.338 b h2 beta_R.
struct stress_regime_limits {
  float m1 = 0;
  float m2 = 0;
  float m3 = 0;
};

stress_regime_limits stress_regime_limits_for(float width, float effective_depth, float beta_r);

// 1 to 3: the first limit that Msd does not exceed; 4 above the third
// (compression steel needed).
int stress_regime(float msd, const stress_regime_limits& limits);

// Depth x and concrete force Dc of a compression zone.
struct compression_zone {
  float depth = 0;           // cm
  float concrete_force = 0;  // N
};

// Each sets x_compression to the depth it found when that is above 0.
// Regime 1: triangular block, the depth searched; no zone for Msd = 0.
compression_zone triangular_zone(float msd, float width, float effective_depth, float beta_r,
                                 float& x_compression);
// Regime 2: parabolic block, closed form.
compression_zone parabolic_zone(float msd, float width, float effective_depth, float beta_r,
                                float& x_compression);
// Regime 3: parabola-rectangle block at the strain limit, closed form.
compression_zone full_zone(float msd, float width, float effective_depth, float beta_r,
                           float& x_compression);

// Depth of the compression zone at the upper limit of regime 3, where the
// compression steel of regime 4 takes over.
float depth_at_regime_3_limit(float effective_depth);

// Bound on the steps of the regime-1 search.
inline constexpr int triangular_search_step_limit = 10000;

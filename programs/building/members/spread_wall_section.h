// Strength of a rectangular wall section whose longitudinal steel is
// spread evenly along both faces, in the ultimate strain states of DIN
// 1045-88, 17.2 with its global safety factor.
//
// Coordinates: y (cm) runs along the wall length d from the more
// compressed edge (y = 0) to the other edge (y = d); bending acts along d.
// Strains in per mille, compression positive. Forces in kN, compression
// positive; moments in kNm about the middle of the section, positive when
// the edge y = 0 is the more compressed one.
//
// Concrete: parabola-rectangle with beta_R (peak at 2 per mille, ultimate
// 3.5 per mille at the edge), no tension, the bars' area not deducted.
// Steel: each face holds a_w cm2 per metre spread from y = 5 cm to y = d -
// 5 cm, elastic-plastic with Es = 200,000 MN/m2 up to +-beta_S, tension
// strain at most 5 per mille at the fibre d - 5 cm.
#pragma once

struct spread_wall_section {
  long double b = 0;       // cm, thickness
  long double d = 0;       // cm, length
  long double a_w = 0;     // cm2/m, steel of one face per metre of length
  long double beta_r = 0;  // MN/m2
  long double beta_s = 0;  // MN/m2
};

// A plane strain state: strains of the two edges (per mille).
struct strain_plane {
  long double top = 0;     // at y = 0
  long double bottom = 0;  // at y = d
};

struct section_forces {
  long double n = 0;  // kN, compression positive
  long double m = 0;  // kNm about the middle
};

// Cover of the outermost steel fibre from either edge (cm).
inline constexpr long double spread_steel_cover = 5;

// Resultant of concrete and steel stresses in one strain plane, integrated
// exactly piece by piece between the kinks of both stress-strain laws.
section_forces resistance_in_plane(const spread_wall_section& section, strain_plane plane);

// The ultimate strain planes, one parameter t from 0 to 3 along them, the
// resistance rising with t:
// 0..1: 5 per mille tension at d - 5 cm, the edge y = 0 from 5 per mille
//       tension to 3.5 per mille compression;
// 1..2: 3.5 per mille at y = 0, the neutral axis from 3.5 / 8.5 (d - 5)
//       to d;
// 2..3: turned about 2 per mille at 3/7 d, from 3.5 / 0 to 2 / 2.
strain_plane ultimate_plane(long double d, long double t);

// Strain at the fibre d - 5 cm of a plane.
long double strain_at_steel_fibre(long double d, strain_plane plane);

// Safety factor of a failure plane by the strain at d - 5 cm: 1.75 from 3
// per mille tension on, 2.10 when the fibre is not in tension, linear
// between.
long double safety_factor_for(long double steel_fibre_strain);

// The failure plane on the load ray, where N_R / M_R = N / M_e, with the
// capacity factor lambda = M_R / M_e (N_R / N without a moment) and the
// safety factor gamma of that plane.
struct load_ray_capacity {
  strain_plane plane;
  section_forces resistance;
  long double lambda = 0;
  long double gamma = 0;
  bool holds() const { return lambda >= gamma; }
};

// N (kN, compression positive) and M_e (kNm) the service forces; the
// layout is symmetric, so the sense of the moment does not matter.
load_ray_capacity capacity_on_load_ray(const spread_wall_section& section, long double n,
                                       long double m_e);

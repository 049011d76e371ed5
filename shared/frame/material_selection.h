// The material choice of a run, read from "material.dat": the design
// standard and the grade values of both standards (DIN 1045-88 and
// DIN 1045-1), reinforcing steel, structural steel and timber.
// Strengths and shear stress limits in MN/m2, moduli in kN/m2.
#pragma once

#include <string>

// Codes of the design standard.
inline constexpr float norm_din_1045_88 = 111;
inline constexpr float norm_din_1045_1 = 112;

struct material_selection {
  float norm_code = 0;    // 111 DIN 1045-88, 112 DIN 1045-1 / DIN EN 1992
  std::string norm_name;  // "DIN 1045-88" or "DIN 1045-1 / DIN EN 1992"

  // DIN 1045-88 concrete.
  float concrete_class_b = 0;  // nominal strength number (25 for B25), 15..115
  std::string concrete_name_b;
  float beta_r = 0;       // MN/m2, design compressive strength betaR
  float tau_012 = 0;      // MN/m2, beams
  float tau_02 = 0;       // MN/m2, beams
  float tau_03 = 0;       // MN/m2
  float tau_011a = 0;     // MN/m2, slabs, line a
  float tau_011b = 0;     // MN/m2, slabs, line b
  float tau_02_slab = 0;  // MN/m2, slabs
  float e_modulus = 0;    // kN/m2
  float g_modulus = 0;    // kN/m2

  // DIN 1045-88 reinforcing steel: the key is also the yield strength in MN/m2.
  float rebar_key_b = 0;  // 220, 420, 500 (220..500)
  std::string rebar_name_b;

  // DIN 1045-1 concrete, expressed in the quantities of the DIN 1045-88 set.
  float concrete_class_c = 0;  // fck in MN/m2, 12..100
  std::string concrete_name_c;
  float beta_r_c = 0;       // MN/m2, (fck + 8) / 1.75
  float tau_012_c = 0;      // MN/m2
  float tau_02_c = 0;       // MN/m2
  float tau_03_c = 0;       // MN/m2
  float tau_011a_c = 0;     // MN/m2
  float tau_011b_c = 0;     // MN/m2
  float tau_02_slab_c = 0;  // MN/m2
  float e_cm = 0;           // kN/m2
  float g_modulus_c = 0;    // kN/m2

  // DIN 1045-1 reinforcing steel.
  float rebar_key_c = 0;  // 420..600
  std::string rebar_name_c;
  float f_yk = 0;  // MN/m2, characteristic yield strength

  // Structural steel and timber: key and name only.
  float steel_key = 0;  // 235..355
  std::string steel_name;
  float timber_key = 0;  // 107..503
  std::string timber_name;
};

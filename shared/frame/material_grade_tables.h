// Grade tables of the material file's keys: DIN 1045-88 concrete and
// reinforcing steel, DIN 1045-1 concrete and reinforcing steel, structural
// steel and timber. Each table lists its rows in the order of the row tests.
#pragma once

#include <cstddef>

// DIN 1045-88 concrete, DIN 1045 (1988), Tab. 13 (shear limits) and the
// moduli of the grades. Rows B15 to B55 carry their shear limits; rows B65
// to B115 carry a factor k from which the limits are computed.
struct concrete_grade_b_row {
  float key;           // nominal strength number
  const char* name;    // "B15" ... "B115"
  double beta_r;       // MN/m2
  double k;            // 0 for rows with stored shear limits
  double tau_012;      // MN/m2, stored rows only
  double tau_02;       // MN/m2, stored rows only
  double tau_03;       // MN/m2, stored rows only
  double tau_011a;     // MN/m2, stored rows only
  double tau_011b;     // MN/m2, stored rows only
  double tau_02_slab;  // MN/m2, stored rows only
  double e_modulus;    // kN/m2
  double g_modulus;    // kN/m2
};

// DIN 1045-88 reinforcing steel: the key is the yield strength in MN/m2.
struct rebar_grade_b_row {
  float key;
  const char* name;
};

// DIN 1045-1 concrete, DIN 1045-1 (2001), Tab. 9: the stored strength is
// fck + 8 (fcm); k is the row's shear factor for tau_012_c.
struct concrete_grade_c_row {
  float key;             // fck in MN/m2
  const char* name;      // "C 12/15" ... "C 100/115"
  double stored_beta_r;  // MN/m2, fck + 8
  double k;
  double e_cm;       // kN/m2
  double g_modulus;  // kN/m2
};

// DIN 1045-1 reinforcing steel, DIN 488 / DIN 1045-1, 9.2.
struct rebar_grade_c_row {
  float key;
  const char* name;
  double f_yk;  // MN/m2
};

// Structural steel and timber: key and name.
struct named_grade_row {
  float key;
  const char* name;
};

// Bounds of a key: a key below `lower` or above `upper` (strict) becomes
// `replacement`.
struct key_bounds {
  float lower;
  float upper;
  float replacement;
};

extern const concrete_grade_b_row concrete_grade_table_b[11];
extern const concrete_grade_b_row& concrete_default_row_b;  // B55
extern const key_bounds concrete_bounds_b;                  // 15..115, else 55

extern const rebar_grade_b_row rebar_grade_table_b[3];
extern const rebar_grade_b_row& rebar_default_row_b;  // BSt 500/550
extern const key_bounds rebar_bounds_b;               // 220..500, else 500

extern const concrete_grade_c_row concrete_default_row_c;  // C 45/55
extern const concrete_grade_c_row concrete_grade_table_c[15];
extern const key_bounds concrete_bounds_c;  // 12..100, else 45

extern const rebar_grade_c_row rebar_default_row_c;  // BSt 500S(B)
extern const rebar_grade_c_row rebar_grade_table_c[8];
extern const key_bounds rebar_bounds_c;  // 420..600, else 503

extern const named_grade_row steel_default_row;  // S 355
extern const named_grade_row steel_grade_table[2];
extern const key_bounds steel_bounds;  // 235..355, else 355

extern const named_grade_row timber_default_row;  // NH S13 C30
extern const named_grade_row timber_grade_table[19];
extern const key_bounds timber_bounds;  // 107..503, else 113

// The key after its clamp (both bounds pass).
float clamp_key(float key, const key_bounds& bounds);

// The row of a clamped key: the row whose key equals it exactly, else the
// fallback (default) row (met in the roof program's lenient read of the
// material file and for keys a run does not use; every other key without a
// row is refused). A key without a row of its own is replaced by the
// fallback row's key, so that the key that later steps read (price
// surcharges, class numbers in formulas, the steel key as yield strength)
// names the same grade as the name and the values.
template <typename Row, std::size_t N>
const Row& row_of_key(float& key, const Row (&table)[N], const Row& fallback) {
  for (const Row& row : table) {
    if (key == row.key) return row;
  }
  key = fallback.key;
  return fallback;
}

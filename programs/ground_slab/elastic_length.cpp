#include "elastic_length.h"

#include "arithmetic.h"
#include "written_decimal.h"

void compute_elastic_length(ground_slab_values& slab, float e_modulus) {
  const long double d = slab.slab_thickness;  // cm
  const long double base = static_cast<long double>(e_modulus) / 10000 * d * d * d /
                           (3 * static_cast<long double>(slab.subgrade_modulus));
  float length_cm = static_cast<float>(checked_pow(base, 0.25));
  if (length_cm < 100) length_cm = 100;  // a short elastic length is taken as 1 m
  slab.elastic_length = static_cast<float>(static_cast<long double>(length_cm) / 100);
}

void clamp_overhang(ground_slab_values& slab) {
  const long double length = slab.elastic_length;
  slab.overhang = slab.entered_overhang;  // a thicker slab may carry more of it
  slab.overhang_corrected = false;
  if (slab.overhang > length / 2) {
    slab.overhang = static_cast<float>(integer_part(100 * length / 2 + 1) / 100);
    // The cut to whole cm may give back the entered value: nothing to mark.
    // Decided on the decimals the two values stand for (a whole cm typed at
    // the cut is the cut).
    slab.overhang_corrected = decimal(slab.overhang) != decimal(slab.entered_overhang);
  }
}

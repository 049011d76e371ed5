/*
 * Keeps the bearing types as constant rows in trial order and finds one by its code with a linear
 * scan.
 */
#include "bearing_catalogue.h"

const bearing_type trial_type_sequence[bearing_type_count] = {
    {31, "LMW Baulager TYP F"}, {3, "LMW Baulager TYP C (LK1)"}, {11, "LMW Baulager Typ D"},
    {12, "LMW Baulager Typ E"}, {40, "LMW Baulager TYP G"},      {1, "LMW Baulager TYP A (LK1)"},
    {41, "LMW Baulager TYP H"}, {2, "LMW Baulager TYP B"},       {42, "LMW Baulager TYP H BEWEHRT"},
};

const float variant_thickness[thickness_variant_count] = {10, 20, 40, 60};

const bearing_type* find_bearing_type(float code) {
  for (const bearing_type& type : trial_type_sequence) {
    // Exact float comparison works here because small whole numbers have an exact float value.
    if (type.code == code) return &type;
  }
  return nullptr;
}

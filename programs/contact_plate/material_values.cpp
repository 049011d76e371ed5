#include "material_values.h"

namespace {

// Allowable stresses of DIN 18800 (1981) for S 235 (St 37) and S 355
// (St 52), load case H.
constexpr plate_steel_row s235_row = {235, 16, 13.5};
constexpr plate_steel_row s355_row = {355, 24, 17};

// Safety factor between betaR and the allowable concrete stress.
constexpr long double concrete_safety_factor = 2.1;

}  // namespace

const plate_steel_row& plate_steel_of_key(float steel_key) {
  return steel_key == s235_row.steel_key ? s235_row : s355_row;
}

void set_material_values(contact_plate_program& program) {
  const material_selection& materials = program.materials;
  contact_plate_values& plate = program.plate;
  take_active_material_values(materials, program.working);
  const bool din_1045_88 = materials.norm_code == norm_din_1045_88;
  plate.concrete_class = din_1045_88 ? materials.concrete_class_b : materials.concrete_class_c;
  plate.rebar_strength = program.working.beta_s;
  const float concrete_beta_r = program.working.beta_r;  // MN/m2
  // MN/m2 / 2.1, then / 10 for kN/cm2, in this order.
  plate.concrete_stress_allow =
      static_cast<float>(static_cast<long double>(concrete_beta_r) / concrete_safety_factor / 10);
  plate.proof_beta_r = concrete_beta_r;
  const plate_steel_row& steel = plate_steel_of_key(materials.steel_key);
  plate.plate_stress_allow = steel.plate_stress_allow;
  plate.weld_stress_allow = steel.weld_stress_allow;
}

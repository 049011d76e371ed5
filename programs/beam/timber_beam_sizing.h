// Pre-sizing of one solid rectangular timber beam for the timber
// alternative: the depth that bending, shear and deflection each require
// for the standard widths, and the admissible section of least area.
#pragma once

#include <string>

// The values through which the alternatives hand one beam to the sizing
// and read its section back.
struct timber_sizing {
  // Inputs of one beam.
  float timber_key = 0;       // grade key of the material file
  float timber_m_design = 0;  // kNcm, sizes the section modulus
  float timber_m_span = 0;    // kNcm, sizes the deflection
  float timber_span_cm = 0;   // cm, span L of the deflection
  float timber_v_design = 0;  // kN
  float l_span_longest = 0;   // m, longest span; chooses the admissibility band
  float timber_load_case = 0;        // 1 H, 2 HZ; below 1 set to 1
  float timber_deflection_code = 0;  // 1 L/300, 2 L/200, 3 L/150, 4 L/500; below 1 set to 1

  // Results.
  float timber_chosen_width = 0;  // cm, 0 when no section is admissible
  float timber_self_weight = 0;   // kN/m, 0 when none (or when its height rounds to 0)
  float timber_area = 0;          // m2
  std::string timber_basis_text;
  std::string timber_section_text;
  std::string timber_name;
  float timber_e_modulus = 0;  // kN/cm2
  float timber_f_bending = 0;  // kN/cm2
  float timber_f_shear = 0;    // N/mm2
  float timber_density = 0;    // kN/m3
};

// Requirements of one call, after the load-case factor.
struct timber_requirements {
  float w_req = 0;  // cm3, section modulus W / k
  float a_req = 0;  // cm2, shear area A_v / k
  float i_req = 0;  // cm4, of the deflection limit (not divided)
};

// Steps 2 to 7: grade values, density, clamps (written back), the
// requirements of the load case and the deflection limit.
timber_requirements timber_sizing_requirements(timber_sizing& sizing);

// Height H in whole cm that width b (cm) needs for the requirements.
float timber_height_for_width(const timber_requirements& req, float width_cm);

// The admissibility band of the longest span: H above max_height or above
// height_per_width x B rejects a section; the band bounds the height from
// above only.
struct timber_band {
  float max_height;  // cm
  float height_per_width;
};
timber_band timber_band_of_span(float l_span_longest);

// The whole sizing of one beam: the widths 20, 16, 14, 12 and 10 cm, the
// admissible one of least area (the narrower on equal areas), its texts,
// self weight and area.
void timber_beam_sizing(timber_sizing& sizing);

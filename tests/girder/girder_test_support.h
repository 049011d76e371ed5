// Unit-test support for the girder program: a program state with the
// girder's dimensions set where the program holds them.
#pragma once

#include "girder_program.h"

// Dimensions in cm in the order of the input file.
struct girder_dimensions {
  float Bo, Ho, HVo, B, Bu, Hu, HVu, H;
};

inline void set_dimensions(girder_program& program, const girder_dimensions& d) {
  program.section.sec_bo = d.Bo;
  program.section.sec_do_flange = d.Ho;
  program.section.sec_do_haunch = d.HVo;
  program.section.sec_bu = d.B;
  program.section.sec_b_override = d.Bu;
  program.girder.Hu = d.Hu;
  program.girder.HVu = d.HVu;
  program.section.sec_d = d.H;
}

inline girder_dimensions dimensions_of(const girder_program& program) {
  return {program.section.sec_bo, program.section.sec_do_flange,  program.section.sec_do_haunch,
          program.section.sec_bu, program.section.sec_b_override, program.girder.Hu,
          program.girder.HVu,     program.section.sec_d};
}

inline bool operator==(const girder_dimensions& a, const girder_dimensions& b) {
  return a.Bo == b.Bo && a.Ho == b.Ho && a.HVo == b.HVo && a.B == b.B && a.Bu == b.Bu &&
         a.Hu == b.Hu && a.HVu == b.HVu && a.H == b.H;
}

// The values the stability steps read, as the plausibility step and the
// bending step leave them: span L (m) and support load Vk (kN) with their
// copies, the top width (Bo, or B without top flange) and the girder depth.
inline void set_stability_input(girder_program& program, const girder_dimensions& d, float L,
                                float Vk) {
  set_dimensions(program, d);
  girder_values& g = program.girder;
  g.L = L;
  g.fork_span = L;
  g.Vk = Vk;
  g.vk_support_b = Vk;
  g.vk_torsion = Vk;
  g.top_width = d.Bo == 0 ? d.B : d.Bo;
  program.deflection.girder_depth = d.H;
  program.deflection.girder_depth_m = static_cast<float>(static_cast<long double>(d.H) / 100);
}

// The corbel statics: depths, lever arm, corbel condition, moment at the
// column axis, the strut-and-tie model and the section designs. Single
// (unfactored) loads with global safety factors: 1.75 on the steel, 2.1 on
// the concrete of the strut.
#pragma once

#include "corbel_program.h"

// Runs once after the input and the material selection: doubles F for a
// dynamic load and takes |F| (load_made_positive when F was negative),
// derives the statics values, designs the section in bending (the
// strengths are restored afterwards, bit for bit) and in shear.
void corbel_statics(corbel_program& program);

// The strut-and-tie forces and stresses from F, a, z, h' and KB, the
// allowed strut stress from betaR and the tie steel from betaS (both
// MN/m2, unscaled). Nothing is compared here.
void strut_tie_check(const corbel_input& input, const corbel_material_values& material,
                     corbel_statics_values& statics);

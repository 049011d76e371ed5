// The stiffness matrix of the continuous beam: restrained degrees of
// freedom, assembly, boundary conditions and inversion.
#pragma once

#include "beam_analysis_work.h"
#include "beam_model.h"

// Collects the restrained degrees of freedom in the order: start support
// (deflection for a hinged or fixed end, also the rotation for a fixed end),
// the deflections of the inner supports, end support (likewise). A support
// code other than 1 or 2 restrains nothing.
void collect_restrained_dofs(const beam_model& model, beam_analysis_work& work, int spans);

// Adds span_iy times the element stiffness of each span to the system
// matrix, which starts at 0.
void assemble_system_matrix(const beam_model& model, beam_analysis_work& work, int spans);

// Sets row and column of every restrained degree of freedom to 0 and its
// diagonal to 1, so that its displacement equals the load put on it.
void apply_boundary_conditions(beam_analysis_work& work, int dofs);

// Inverts the system matrix in place by Gauss-Jordan elimination without
// pivoting, shifting the columns one place left at every step. Returns false
// at the first pivot that is 0, below 0 or not finite (a stiffness matrix
// with valid supports has positive pivots only), or when an element of the
// inverse overflowed; the matrix must then not be used.
bool invert_system_matrix(beam_analysis_work& work, int dofs);

// The steps of the ground slab program from the start-up to the listing.
// The main routine calls them in their order; steps 4 to 11 form one design
// pass, repeated while a check raises the slab.
#pragma once

#include "ground_slab_program.h"
#include "thickness_iteration.h"

// Step 1: error handler, report texts, material file, project file, unit
// prices.
void start_up_frame(ground_slab_program& program);

// Step 4: the working material set of the standard the material file
// selects, and the concrete class of that standard for the punching check.
void take_material_step(ground_slab_program& program);

// Step 8: the 1 m strip of the current thickness, designed in bending for
// the wall moment (skipped for a moment of 0); for type 5 also the bottom
// face under the wall for the overhang moment (overhang_face_area).
void design_strip_bending(ground_slab_program& program);

// Step 9: the strip designed in shear (skipped for a shear force of 0).
void design_strip_shear(ground_slab_program& program);

// Step 13: cover and listing file, report head, bending block with mesh
// proposal and laying length, shear block, punching lines, price; closed.
void write_slab_listing(ground_slab_program& program);

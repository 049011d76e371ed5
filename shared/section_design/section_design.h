// Concrete section design: bending and shear design of reinforced-concrete
// cross-sections with their result blocks and bar proposals.
#pragma once

#include "bar_proposals.h"
#include "bending_design.h"
#include "bending_result_block.h"
#include "section_design_data.h"
#include "shear_design.h"
#include "shear_result_block.h"

// The last two blocks of the girder listing: the utilisation of every
// stability check and the lifting state after 'Lebelle' with its graded
// verdict for a reinforced and for a prestressed girder.
#pragma once

#include "girder_program.h"

// Step 15, first block: the demand of each stability check over its limit
// in whole per cent. The wall-plate line only for a rectangle of at most
// 20 m; four lines " " close the block.
void utilisation_summary(const girder_program& program);

// Step 15, second block: ten lines " " first for a very safe girder
// (kipp_safety at least 40), the heading, then the reinforced and the
// prestressed block, one line " " between them and none after.
void lifting_state_listing(const girder_program& program);

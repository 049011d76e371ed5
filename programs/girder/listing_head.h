// The head of the girder listing: cover and listing file opened, the
// cross-section dimensions, the section values, material and loads.
#pragma once

#include "girder_program.h"

// The line the listing holds, right after the load lines, when the bound of
// the load balance stopped the loop.
inline constexpr char load_balance_not_met_line[] =
    "*** Lastabgleich Eigengewicht nicht erfuellt: 20 Durchlaeufe erreicht ***";

// Step 10: open_result_files first, then the head. Under DIN 1045-1 the
// load lines carry the design values Md = 1.4 Mk and Vd = 1.4 Vk (32-bit
// products, formed only for printing); another standard code writes
// neither a material line nor load lines. A dimension or load line whose
// typed value (program.typed) was not 0 and was changed by the plausibility
// step ends in "  (korrigierte Eingabe)".
void write_listing_head(girder_program& program);

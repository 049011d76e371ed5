// The report part of the steel and timber alternatives, line by line,
// formed from the stored results of the two girder loops.
#pragma once

#include <string>
#include <vector>

#include "beam_cost_values.h"
#include "beam_values.h"

// Lines 1 to 17: the steel proposals, quantities and price; lines 1 to 6 and
// the not-met line when no girder count up to the bound gave a proposal of
// every family.
std::vector<std::string> steel_part_lines(const beam_values& beam, const std::string& steel_name,
                                          float beam_length_total,
                                          const alternative_values& alternatives);

// Lines 18 to 32: the timber section, quantities and price; lines 18 to 23
// and the not-met line when no count up to the bound gave a section.
std::vector<std::string> timber_part_lines(const beam_values& beam, float beam_length_total,
                                           const alternative_values& alternatives);

// The not-met lines in place of the proposals.
inline constexpr char steel_not_met_line[] =
    "*** Stahltraeger-Alternative nicht erfuellt: kein ausreichendes Profil bis 20 Traeger ***";
inline constexpr char timber_not_met_line[] =
    "*** Holztraeger-Alternative nicht erfuellt: kein ausreichender Querschnitt bis 20 "
    "Traeger ***";

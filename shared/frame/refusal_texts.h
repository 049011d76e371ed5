// Words of the refusal messages: a refused value and a list of names.
#pragma once

#include <string>
#include <vector>

// A refused value as a word of a message: its text form without the sign
// blank and with a "0" before a leading point (a thickness typed in metres
// reads "0.2", not ".2").
std::string refused_value_text(float value);

// Names as a message lists them: "A", "A und B", "A, B und C".
std::string listed_names(const std::vector<std::string>& names);

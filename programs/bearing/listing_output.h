// Writing the bearing listing on result_channel: one print statement per
// call, a line ended with CR LF or left open for the next item.
#pragma once

#include <string>

#include "text_files.h"

inline void listing_line(const std::string& text) { write_line(result_channel, text); }

inline void listing_text(const std::string& text) { write_text(result_channel, text); }

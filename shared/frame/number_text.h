// Text forms of numbers: the form without template (printed items) and the
// picture templates of "#" digit places that every listing uses.
#pragma once

#include <string>

// Text of a 32-bit value without template: "-" or a blank, at most 7
// significant digits, no "0" before the point (0.5 gives " .5"), the
// scientific form from 1E+07 on and below the seventh decimal place.
// No trailing blank; a printed item adds one. A value that is not finite
// gives " INF", "-INF" or " NAN".
std::string number_text(float value);

// A number printed as an item of a print statement, on the screen, in a
// file or inside a composed text: its text form and one blank.
std::string number_item(float value);

// The same form for the one 64-bit value the suite prints (the line number
// on the error screen): 16 significant digits, "D" exponent.
std::string number_text_64(double value);

// Formats `value` into the picture template `pattern`, starting at position
// `start` (0-based) of the template, and appends the result to `out`.
// Returns the position at which the next value of the same statement goes
// on (0 after the end of the template). Raises run-time error 5 for a
// template without numeric field (nothing appended) and for a value that is
// not finite (its number_text word right-aligned in the field's width).
int format_using(const std::string& pattern, float value, int start, std::string& out);

// One statement with a template: every value through `format_using`,
// all into one text.
std::string using_text(const std::string& pattern, float value);
std::string using_text(const std::string& pattern, float value1, float value2);

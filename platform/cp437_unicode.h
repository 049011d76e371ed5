// Code page 437, the character set of every text of the suite, and its
// Unicode meaning: for the headless terminal (UTF-8) and for finding the
// glyphs of the console font.
#pragma once

#include <cstddef>

// The Unicode character that each byte of code page 437 shows on the
// console. Bytes 1 to 31 and 127 are the console's graphic symbols; byte 0
// shows as a blank.
extern const char32_t cp437_to_unicode[256];

// The UTF-8 form of one Unicode character in `bytes`; returns its length.
std::size_t utf8_bytes(char32_t character, char (&bytes)[4]);

// The 8 x 16 bitmap font of the console for the 256 bytes of code page 437.
// The table is generated at build time from the VGA console fonts of the
// Debian package console-setup-linux (tools/psf_font_converter.cpp).
#pragma once

constexpr int glyph_width = 8;
constexpr int glyph_height = 16;

// One byte per pixel row, top row first; bit 7 is the leftmost pixel.
extern const unsigned char console_font_glyphs[256][glyph_height];

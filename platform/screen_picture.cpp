/*
 * Turns the screen model into RGBA bytes in one of two ways. The sketch page goes through the
 * palette pixel by pixel, while the text grid is painted glyph by glyph in each cell's two
 * colours. Both size the caller's buffer first, so a buffer used again keeps its memory.
 */
#include "screen_picture.h"

#include "console_font.h"

namespace {

// Bytes go out in fixed order whatever the machine's endianness: 0xAA5500 becomes AA, 55, 00, FF.
void put_colour(unsigned char* pixel, std::uint32_t colour) {
  pixel[0] = static_cast<unsigned char>((colour >> 16) & 0xFF);
  pixel[1] = static_cast<unsigned char>((colour >> 8) & 0xFF);
  pixel[2] = static_cast<unsigned char>(colour & 0xFF);
  pixel[3] = 0xFF;
}

}  // namespace

void draw_screen_picture(const screen_model& model, screen_picture& picture) {
  if (model.kind == screen_kind::sketch_screen) {
    // Text on the sketch screen is already painted into the page.
    picture.width = screen_model::page_width;
    picture.height = screen_model::page_height;
    picture.rgba.resize(static_cast<std::size_t>(picture.width * picture.height) * 4);
    // A page shorter than the picture leaves the remaining bytes as the resize left them.
    for (std::size_t i = 0; i < model.pixels.size() && 4 * i < picture.rgba.size(); ++i) {
      put_colour(&picture.rgba[4 * i], model.palette[model.pixels[i]]);
    }
    return;
  }
  picture.width = screen_model::columns * glyph_width;
  picture.height = model.rows * glyph_height;
  picture.rgba.resize(static_cast<std::size_t>(picture.width * picture.height) * 4);
  for (int row = 0; row < model.rows; ++row) {
    for (int column = 0; column < screen_model::columns; ++column) {
      const std::size_t index = static_cast<std::size_t>(row * screen_model::columns + column);
      // With fewer cells than rows ask for, drawing stops here.
      if (index >= model.cells.size()) return;
      const screen_cell& cell = model.cells[index];
      const unsigned char* glyph = console_font_glyphs[cell.character];
      const std::uint32_t ink = model.palette[cell.foreground];
      const std::uint32_t paper = model.palette[cell.background];
      for (int y = 0; y < glyph_height; ++y) {
        for (int x = 0; x < glyph_width; ++x) {
          const std::size_t at = static_cast<std::size_t>(
              (row * glyph_height + y) * picture.width + column * glyph_width + x);
          // The top bit is the leftmost pixel: x = 2 tests 0x20.
          put_colour(&picture.rgba[4 * at], (glyph[y] & (0x80 >> x)) != 0 ? ink : paper);
        }
      }
    }
  }
}

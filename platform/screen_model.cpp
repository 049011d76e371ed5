#include "screen_model.h"

void set_text_palette(screen_model& model) {
  // The 16 colours of the PC console, as 0x00RRGGBB.
  static constexpr std::uint32_t console_colours[16] = {
      0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
      0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF};
  model.palette.fill(0);
  for (int i = 0; i < 16; ++i) model.palette[static_cast<std::size_t>(i)] = console_colours[i];
}

screen_model& screen() {
  // Never destroyed: the window thread may still draw from it while the
  // process ends.
  static screen_model* const model = [] {
    auto* created = new screen_model;
    set_text_palette(*created);
    return created;
  }();
  return *model;
}

// The in-memory screen model: text grid, sketch page, palette, cursor and
// colours. The program thread changes it; the window thread only reads it,
// under `lock`.
#pragma once

#include <array>
#include <cstdint>
#include <mutex>
#include <vector>

enum class screen_kind { text_screen, sketch_screen };

struct screen_cell {
  unsigned char character = ' ';
  std::uint8_t foreground = 7;
  std::uint8_t background = 0;
};

struct screen_model {
  static constexpr int columns = 80;
  static constexpr int page_width = 640;   // sketch screen, pixels
  static constexpr int page_height = 480;

  screen_kind kind = screen_kind::text_screen;
  int rows = 25;                 // 25 text rows (50 after a locate below row 25), 30 on the sketch screen
  int cursor_row = 1;            // counted from 1
  int cursor_column = 1;
  bool line_full = false;
  std::uint8_t foreground = 7;   // light grey on the text screen
  std::uint8_t background = 0;
  std::vector<screen_cell> cells = std::vector<screen_cell>(80 * 25);
  std::vector<std::uint8_t> pixels;           // palette indices, sketch screen only
  std::array<std::uint32_t, 256> palette{};   // 0x00RRGGBB; the text screen's 16 colours at start
  int read_page = 0;
  unsigned long revision = 0;    // grows with every change, for the window
  std::mutex lock;
};

// The one model of the program; it lives until the process ends, so the
// window thread may read it up to the last moment.
screen_model& screen();

// Palette of the text screen: the 16 standard console colours, the rest 0.
void set_text_palette(screen_model& model);

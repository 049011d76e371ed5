#include "console_screen.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <mutex>
#include <vector>

#include "arithmetic.h"
#include "console_display.h"
#include "console_font.h"
#include "key_input.h"
#include "number_text.h"
#include "runtime_error.h"
#include "screen_model.h"

namespace {

// The model's lock, taken only where a window thread may read the model: a
// headless run has no other thread, and the sketch export reads every pixel
// through read_pixel_index.
class guard {
 public:
  explicit guard(std::mutex& lock) : lock_(screen_shared_with_window() ? &lock : nullptr) {
    if (lock_ != nullptr) lock_->lock();
  }
  ~guard() {
    if (lock_ != nullptr) lock_->unlock();
  }
  guard(const guard&) = delete;
  guard& operator=(const guard&) = delete;

 private:
  std::mutex* lock_;
};

constexpr int columns = screen_model::columns;
constexpr int page_width = screen_model::page_width;
constexpr int page_height = screen_model::page_height;
constexpr int text_rows = 25;
constexpr int tall_text_rows = 50;  // the text grid after a locate below row 25
constexpr int sketch_rows = 30;

bool on_sketch(const screen_model& m) { return m.kind == screen_kind::sketch_screen; }

screen_cell& cell_at(screen_model& m, int row, int column) {
  return m.cells[static_cast<std::size_t>((row - 1) * columns + (column - 1))];
}

// The glyph of one cell painted into the pixel page (sketch screen only).
void paint_cell(screen_model& m, int row, int column) {
  const screen_cell& cell = cell_at(m, row, column);
  const unsigned char* glyph = console_font_glyphs[cell.character];
  const int left = (column - 1) * glyph_width;
  const int top = (row - 1) * glyph_height;
  for (int y = 0; y < glyph_height; ++y) {
    std::uint8_t* line = &m.pixels[static_cast<std::size_t>((top + y) * page_width + left)];
    for (int x = 0; x < glyph_width; ++x) {
      line[x] = (glyph[y] & (0x80 >> x)) != 0 ? cell.foreground : cell.background;
    }
  }
}

void put_character(screen_model& m, unsigned char character) {
  cell_at(m, m.cursor_row, m.cursor_column) = {character, m.foreground, m.background};
  if (on_sketch(m)) paint_cell(m, m.cursor_row, m.cursor_column);
}

// The whole screen moves up one row; the new bottom row is blank in the
// background colour.
void scroll_up(screen_model& m) {
  std::move(m.cells.begin() + columns, m.cells.end(), m.cells.begin());
  std::fill(m.cells.end() - columns, m.cells.end(), screen_cell{' ', m.foreground, m.background});
  if (on_sketch(m)) {
    const auto band = static_cast<long>(glyph_height * page_width);
    std::move(m.pixels.begin() + band, m.pixels.end(), m.pixels.begin());
    std::fill(m.pixels.end() - band, m.pixels.end(), m.background);
  }
}

// Column 1 of the next row, scrolling below the last row.
void end_row(screen_model& m) {
  m.cursor_column = 1;
  if (m.cursor_row < m.rows) {
    ++m.cursor_row;
  } else {
    scroll_up(m);
  }
  echo_row_end();
}

void changed(screen_model& m) {
  ++m.revision;
  request_redraw();
}

void plot(screen_model& m, long x, long y) {
  if (x < 0 || y < 0 || x >= page_width || y >= page_height) return;
  m.pixels[static_cast<std::size_t>(y * page_width + x)] = m.foreground;
}

// Bresenham between two whole pixel positions; points off the page are
// skipped. Both end points and every pixel of an axis-parallel run are set.
void bresenham(screen_model& m, long x1, long y1, long x2, long y2) {
  const long dx = std::labs(x2 - x1);
  const long dy = -std::labs(y2 - y1);
  const long step_x = x1 < x2 ? 1 : -1;
  const long step_y = y1 < y2 ? 1 : -1;
  long error = dx + dy;
  for (;;) {
    plot(m, x1, y1);
    if (x1 == x2 && y1 == y2) return;
    const long twice = 2 * error;
    if (twice >= dy) {
      error += dy;
      x1 += step_x;
    }
    if (twice <= dx) {
      error += dx;
      y1 += step_y;
    }
  }
}

// Cuts the segment to the box (Liang-Barsky); false when nothing is left.
bool clip_to_box(long double& x1, long double& y1, long double& x2, long double& y2,
                 long double low_x, long double low_y, long double high_x, long double high_y) {
  long double t0 = 0.0L;
  long double t1 = 1.0L;
  int edge0 = -1;  // the box edge that cut each end, set exactly below
  int edge1 = -1;
  const long double dx = x2 - x1;
  const long double dy = y2 - y1;
  const long double p[4] = {-dx, dx, -dy, dy};
  const long double q[4] = {x1 - low_x, high_x - x1, y1 - low_y, high_y - y1};
  const long double edge[4] = {low_x, high_x, low_y, high_y};
  for (int i = 0; i < 4; ++i) {
    if (p[i] == 0.0L) {
      if (q[i] < 0.0L) return false;
      continue;
    }
    const long double t = q[i] / p[i];
    if (p[i] < 0.0L) {
      if (t > t0) {
        t0 = t;
        edge0 = i;
      }
    } else if (t < t1) {
      t1 = t;
      edge1 = i;
    }
    if (t0 > t1) return false;
  }
  const long double sx = x1;
  const long double sy = y1;
  if (edge0 >= 0) {
    x1 = edge0 < 2 ? edge[edge0] : sx + t0 * dx;
    y1 = edge0 >= 2 ? edge[edge0] : sy + t0 * dy;
  }
  if (edge1 >= 0) {
    x2 = edge1 < 2 ? edge[edge1] : sx + t1 * dx;
    y2 = edge1 >= 2 ? edge[edge1] : sy + t1 * dy;
  }
  return true;
}

// Coordinates within this bound are drawn as given; beyond it the line is
// first cut to a margin around the page, so that no drawing takes long.
constexpr long double exact_bound = 100000.0L;

}  // namespace

void clear_screen() {
  end_if_window_closed();
  screen_model& m = screen();
  {
    const guard hold(m.lock);
    std::fill(m.cells.begin(), m.cells.end(), screen_cell{' ', m.foreground, m.background});
    if (on_sketch(m)) std::fill(m.pixels.begin(), m.pixels.end(), m.background);
    m.cursor_row = 1;
    m.cursor_column = 1;
    m.line_full = false;
    changed(m);
  }
  echo_fresh_line();
}

void locate_cursor(long double row, long double column) {
  end_if_window_closed();
  screen_model& m = screen();
  long r = 0;
  long c = 0;
  bool valid =
      whole_argument(row, r) && whole_argument(column, c) && r >= 1 && c >= 1 && c <= columns;
  bool new_row = false;
  // The text screen grows once to 50 rows and keeps what it shows. Its new
  // grid is made before the model changes (only this thread changes it, so
  // it reads the model without the lock): memory that runs out leaves the
  // screen as it was.
  std::vector<screen_cell> taller;
  if (valid && r > m.rows) {
    if (!on_sketch(m) && m.rows == text_rows && r <= tall_text_rows) {
      taller = m.cells;
      taller.resize(static_cast<std::size_t>(columns * tall_text_rows),
                    screen_cell{' ', m.foreground, m.background});
    } else {
      valid = false;
    }
  }
  {
    const guard hold(m.lock);
    if (!taller.empty()) {
      m.rows = tall_text_rows;
      m.cells.swap(taller);
    }
    if (valid) {
      new_row = r != m.cursor_row;
      m.cursor_row = static_cast<int>(r);
      m.cursor_column = static_cast<int>(c);
      m.line_full = false;
      changed(m);
    }
  }
  if (!valid) {
    raise_runtime_error(5);
    return;
  }
  if (new_row) echo_fresh_line();
}

int cursor_row() {
  screen_model& m = screen();
  const guard hold(m.lock);
  return m.cursor_row;
}

int screen_rows() {
  screen_model& m = screen();
  const guard hold(m.lock);
  return m.rows;
}

int cursor_column() {
  screen_model& m = screen();
  const guard hold(m.lock);
  return m.cursor_column;
}

void print_screen(const std::string& text, bool line_end) {
  end_if_window_closed();
  screen_model& m = screen();
  const guard hold(m.lock);
  if (m.line_full) {
    // A full row waits for the next character: a text starts a new row, a
    // bare line end ends the row once. An empty print without line end puts
    // nothing on the screen and leaves the row waiting.
    if (text.empty() && !line_end) return;
    m.line_full = false;
    end_row(m);
    if (text.empty()) {
      changed(m);
      return;
    }
  }
  bool just_ended = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto character = static_cast<unsigned char>(text[i]);
    just_ended = false;
    if (character == 13 || character == 10) {
      end_row(m);
      continue;
    }
    put_character(m, character);
    echo_character(character);
    if (m.cursor_column < columns) {
      ++m.cursor_column;
    } else if (i + 1 < text.size() || line_end) {
      end_row(m);
      just_ended = true;
    } else {
      m.line_full = true;
    }
  }
  if (line_end && !just_ended) end_row(m);
  changed(m);
}

void make_fit(const std::string& item) {
  screen_model& m = screen();
  const guard hold(m.lock);
  if (m.line_full) return;
  if (m.cursor_column != 1 && m.cursor_column + static_cast<long>(item.size()) - 1 > columns) {
    end_row(m);
    changed(m);
  }
}

std::string tab_to_column(long double column) {
  long n = 0;
  if (!whole_argument(column, n)) {
    raise_runtime_error(7);
    return "";
  }
  if (n <= 0) n = 1;
  if (n > columns) {
    n %= columns;
    if (n == 0) n = 1;
  }
  screen_model& m = screen();
  long current = 1;
  {
    const guard hold(m.lock);
    // A full row's next character starts the next row, in column 1.
    current = m.line_full ? 1 : m.cursor_column;
  }
  std::string text;
  if (n < current) {
    text += '\r';
    text.append(static_cast<std::size_t>(n - 1), ' ');
  } else {
    text.append(static_cast<std::size_t>(n - current), ' ');
  }
  return text;
}

std::string wait_for_key() {
  end_if_window_closed();
  std::fflush(stdout);
  const int key = next_key();
  return std::string(1, static_cast<char>(key));
}

void set_sketch_screen() {
  end_if_window_closed();
  screen_model& m = screen();
  // Everything the sketch screen needs is made first and then changed in
  // one step: memory that runs out leaves the screen as it was. The old
  // grid and page go after the lock is given back.
  std::vector<screen_cell> cells(static_cast<std::size_t>(columns * sketch_rows),
                                 screen_cell{' ', 0, 0});
  // Switching the screen leaves the page in colour 0 until it is cleared.
  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(page_width * page_height), 0);
  {
    const guard hold(m.lock);
    m.kind = screen_kind::sketch_screen;
    m.rows = sketch_rows;
    m.foreground = 0;
    m.background = 1;
    m.palette.fill(0);
    m.palette[0] = 0x000000;  // black
    m.palette[1] = 0xFFFFFF;  // white
    m.cells.swap(cells);
    m.pixels.swap(pixels);
    m.cursor_row = 1;
    m.cursor_column = 1;
    m.line_full = false;
    m.read_page = 0;
    changed(m);
  }
  echo_fresh_line();
}

void draw_line(long double x1, long double y1, long double x2, long double y2) {
  end_if_window_closed();
  if (!std::isfinite(x1) || !std::isfinite(y1) || !std::isfinite(x2) || !std::isfinite(y2)) return;
  const auto far = [](long double v) { return std::fabs(v) > exact_bound; };
  if (far(x1) || far(y1) || far(x2) || far(y2)) {
    if (!clip_to_box(x1, y1, x2, y2, -2.0L, -2.0L, page_width + 2.0L, page_height + 2.0L)) return;
  }
  screen_model& m = screen();
  const guard hold(m.lock);
  if (!on_sketch(m)) return;
  bresenham(m, static_cast<long>(std::nearbyintl(x1)), static_cast<long>(std::nearbyintl(y1)),
            static_cast<long>(std::nearbyintl(x2)), static_cast<long>(std::nearbyintl(y2)));
  changed(m);
}

void draw_circle(long double x, long double y, long double radius) {
  end_if_window_closed();
  if (!std::isfinite(x) || !std::isfinite(y) || !std::isfinite(radius)) return;
  radius = std::fabs(radius);
  // A circle that cannot reach the page draws nothing.
  const long double near_x = std::clamp(x, 0.0L, static_cast<long double>(page_width));
  const long double near_y = std::clamp(y, 0.0L, static_cast<long double>(page_height));
  const long double far_x = std::max(std::fabs(x), std::fabs(x - page_width));
  const long double far_y = std::max(std::fabs(y), std::fabs(y - page_height));
  if (std::hypot(x - near_x, y - near_y) > radius + 2.0L ||
      std::hypot(far_x, far_y) < radius - 2.0L) {
    return;
  }
  screen_model& m = screen();
  const guard hold(m.lock);
  if (!on_sketch(m)) return;
  if (radius <= exact_bound && std::fabs(x) <= exact_bound && std::fabs(y) <= exact_bound) {
    // Midpoint circle around the rounded centre with the rounded radius.
    const auto cx = static_cast<long>(std::nearbyintl(x));
    const auto cy = static_cast<long>(std::nearbyintl(y));
    const auto r = static_cast<long>(std::nearbyintl(radius));
    long px = r;
    long py = 0;
    long error = 1 - r;
    while (px >= py) {
      plot(m, cx + px, cy + py);
      plot(m, cx + py, cy + px);
      plot(m, cx - py, cy + px);
      plot(m, cx - px, cy + py);
      plot(m, cx - px, cy - py);
      plot(m, cx - py, cy - px);
      plot(m, cx + py, cy - px);
      plot(m, cx + px, cy - py);
      ++py;
      if (error < 0) {
        error += 2 * py + 1;
      } else {
        --px;
        error += 2 * (py - px) + 1;
      }
    }
  } else {
    // A huge circle: its crossings with every pixel column and row of the page.
    const long double r2 = radius * radius;
    for (int px = 0; px < page_width; ++px) {
      const long double d = r2 - (px - x) * (px - x);
      if (d < 0.0L) continue;
      const long double h = std::sqrt(d);
      for (const long double py : {y - h, y + h}) {
        if (py > -1.0L && py < page_height) plot(m, px, static_cast<long>(std::nearbyintl(py)));
      }
    }
    for (int py = 0; py < page_height; ++py) {
      const long double d = r2 - (py - y) * (py - y);
      if (d < 0.0L) continue;
      const long double w = std::sqrt(d);
      for (const long double px : {x - w, x + w}) {
        if (px > -1.0L && px < page_width) plot(m, static_cast<long>(std::nearbyintl(px)), py);
      }
    }
  }
  changed(m);
}

int read_pixel_index(int x, int y) {
  screen_model& m = screen();
  const guard hold(m.lock);
  if (!on_sketch(m) || m.read_page != 0) return -1;
  if (x < 0 || y < 0 || x >= page_width || y >= page_height) return -1;
  return m.pixels[static_cast<std::size_t>(y * page_width + x)];
}

void read_pixel_row(int y, int count, unsigned char* pixels) {
  screen_model& m = screen();
  const guard hold(m.lock);
  const bool readable = on_sketch(m) && m.read_page == 0 && y >= 0 && y < page_height;
  for (int x = 0; x < count; ++x) {
    const int index =
        readable && x < page_width ? m.pixels[static_cast<std::size_t>(y * page_width + x)] : -1;
    pixels[x] = static_cast<unsigned char>(index);
  }
}

std::uint32_t read_palette_colour(long double entry, int page_handle) {
  (void)page_handle;  // every page of the screen shares its palette
  long n = 0;
  if (!whole_argument(entry, n) || n < 0 || n > 255) {
    raise_runtime_error(5);
    return 0;
  }
  screen_model& m = screen();
  const guard hold(m.lock);
  return 0xFF000000u | (m.palette[static_cast<std::size_t>(n)] & 0x00FFFFFFu);
}

void select_read_page(int page_handle) {
  screen_model& m = screen();
  const guard hold(m.lock);
  m.read_page = page_handle;
}

int current_read_page() {
  screen_model& m = screen();
  const guard hold(m.lock);
  return m.read_page;
}

void screen_line(const std::string& text) {
  make_fit(text);
  print_screen(text, false);
  print_screen("", true);
}

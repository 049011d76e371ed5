#include "system_sketch.h"

#include <memory>
#include <string>

#include "arithmetic.h"
#include "beam_input.h"
#include "beam_model_preparation.h"
#include "beam_sketch_layout.h"
#include "console_screen.h"
#include "key_pause.h"
#include "number_text.h"
#include "project_file.h"
#include "screen_image_export.h"

namespace {

// Outer load arrows stand this far inside the span ends; heads are two
// strokes 3 pixels to each side and 3 deep.
constexpr long double arrow_inset = 8;
constexpr long double head = 3;
// Label cells: the 600 pixels of the area as 75 columns, its 200 rows as 10.
constexpr long double label_columns = 75;
constexpr long double label_rows = 10;
constexpr long double drawing_width = 600;
constexpr long double drawing_height = 200;

struct pixel_point {
  long double x;
  long double y;
};

void line(pixel_point from, pixel_point to) { draw_line(from.x, from.y, to.x, to.y); }

// An arrow of length h standing on (x, y): the head at the foot for a load
// greater than 0, else at the top; the head strokes first, then the shaft.
void draw_load_arrow(long double x, long double y, long double h, bool downwards) {
  const long double tip = downwards ? y : y - h;
  const long double back = downwards ? tip - head : tip + head;
  line({x, tip}, {x - head, back});
  line({x, tip}, {x + head, back});
  line({x, y}, {x, y - h});
}

// The tick and slash that end a stretch of the dimension line at x.
void draw_dimension_end(long double x, long double yd) {
  line({x, yd + 3}, {x, yd - 10});
  line({x - 3, yd + 3}, {x + 3, yd - 3});
}

// Symbol of a support with end code `code` (inner supports count as
// hinged): a free end has none, a fixed end is clamped, any other support
// is hinged: the fixed pin until one is placed, a roller after it.
support_symbol symbol_for(float code, float& fixed_pin_placed) {
  if (code == support_free_end) return support_symbol::free_end;
  if (code == support_fixed) return support_symbol::clamp;
  if (fixed_pin_placed != 0) return support_symbol::roller;
  fixed_pin_placed = 111;
  return support_symbol::fixed_pin;
}

// The length of the span in the text cell of its middle, in row 8 at the
// beam level: between the beam and the dimension line.
void print_span_length(long double xm, long double ym, float length) {
  // A middle on a cell's first pixel (xm / 8 whole) stays in that cell,
  // although xm / 600 x 75 can come out just below the whole number.
  long double c = decimal_integer_part(xm / drawing_width * label_columns) + 1;
  long double r = decimal_integer_part(ym / drawing_height * label_rows) + 1;
  if (r < 1) r = 1;
  if (r > 9) r = 9;
  if (c < 1) c = 1;
  if (c > 74) c = 74;
  locate_cursor(r + 2, c - 1);
  screen_line(number_item(length));
}

void draw_span(const beam_model& model, const beam_sketch_layout& l, int i,
               float& fixed_pin_placed) {
  const long double x1 =
      sketch_pixel(sketch_margin + static_cast<long double>(l.support_x[i]) * l.sx);
  const long double x2 =
      sketch_pixel(sketch_margin + static_cast<long double>(l.support_x[i + 1]) * l.sx);
  const long double y1 = sketch_pixel(sketch_beam_level);
  const long double y2 = y1;
  const long double xm = sketch_pixel(x1 + (x2 - x1) / 2);
  const long double ym = sketch_pixel(y1 + (y2 - y1) / 2);

  line({x1, y1}, {x2, y2});
  const float code = i == 1 ? model.beam_support_start : support_hinged;
  draw_support_symbol(symbol_for(code, fixed_pin_placed), x1, y1, i == 1);
  print_span_length(xm, ym, model.span_l[i]);

  const long double yd = ym + sketch_dimension_offset;
  draw_dimension_end(x1, yd);
  line({x1, yd}, {x2, yd});

  const long double h = load_block_height(l, i);
  line({x1, y1}, {x1, y1 - h});
  line({x1, y1 - h}, {x2, y2 - h});
  line({x2, y2 - h}, {x2, y2});
  const bool downwards = l.sketch_line_load[i] > 0;
  draw_load_arrow(x1 + arrow_inset, y1, h, downwards);
  draw_load_arrow(xm, ym, h, downwards);
  draw_load_arrow(x2 - arrow_inset, y2, h, downwards);

  if (l.point_loads && l.sketch_point_load[i] != 0) {
    const long double xp =
        sketch_pixel(sketch_margin + static_cast<long double>(l.point_x[i]) * l.sx);
    // On top of the span's load block.
    draw_load_arrow(xp, y1 - h, point_arrow_length(l, i), l.sketch_point_load[i] > 0);
  }
}

}  // namespace

void draw_support_symbol(support_symbol symbol, long double x, long double y, bool first_support) {
  switch (symbol) {
    case support_symbol::clamp: {
      const long double hatch = first_support ? x - 3 : x + 3;
      for (const long double dy : {3.0L, 1.0L, -1.0L, -3.0L}) line({hatch, y + dy}, {x, y + dy});
      line({x, y}, {x, y - 4});
      line({x, y}, {x, y + 4});
      break;
    }
    case support_symbol::fixed_pin:
      line({x, y}, {x + 3, y + 3});
      line({x + 3, y + 3}, {x - 3, y + 3});
      line({x - 3, y + 3}, {x, y});
      for (const long double d : {-3.0L, -1.0L, 1.0L, 3.0L}) line({x + d, y + 3}, {x + d, y + 5});
      break;
    case support_symbol::roller:
      line({x, y}, {x + 4, y + 4});
      line({x + 4, y + 4}, {x - 4, y + 4});
      line({x - 4, y + 4}, {x, y});
      break;
    case support_symbol::free_end:
      break;
  }
}

void draw_beam_system(const beam_model& model, float beam_has_point_loads) {
  const beam_sketch_layout l = lay_out_beam_sketch(model, beam_has_point_loads);
  clear_screen();
  // A clamped end leaves every hinged support a roller.
  float fixed_pin_placed = model.beam_support_start > 1 || model.beam_support_end > 1 ? 111 : 0;
  for (int i = 1; i <= l.spans; ++i) draw_span(model, l, i, fixed_pin_placed);
  if (l.spans > 0) {
    const long double x =
        sketch_pixel(sketch_margin + static_cast<long double>(l.support_x[l.spans + 1]) * l.sx);
    const long double y = sketch_pixel(sketch_beam_level);
    draw_support_symbol(symbol_for(model.beam_support_end, fixed_pin_placed), x, y, false);
    draw_dimension_end(x, y + sketch_dimension_offset);
  }
  locate_cursor(2, 5);
  screen_line("S Y S T E M   D U R C H L A U F T R A E G E R");
}

void beam_system_sketch(beam_program& /*program*/) {
  clear_screen();
  set_sketch_screen();
  // The input once more, in a state of its own: the depths as entered (no
  // pass scaling), the line loads as the model preparation derives them.
  const auto sketch = std::make_unique<beam_program>();
  read_project_file(sketch->project, sketch->lines);
  read_beam_input(*sketch);
  prepare_beam_model(sketch->model);
  draw_beam_system(sketch->model, sketch->beam.beam_has_point_loads);
  save_screen_image(0, "ergebnis", beam_image_rows);
  locate_cursor(22, 1);
  pause_for_key();
}

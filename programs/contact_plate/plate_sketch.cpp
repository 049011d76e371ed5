/*
 * Draws the plate as fixed-width text, filled with the final values of the design. The line
 * builder calls the view functions from top to bottom, each appending to the same list, so their
 * order is the order on the page. The stud pattern is chosen from the studs per row and shared by
 * front and side view. The writer then passes the lines on and tells whether the last one stays
 * open.
 */
#include "plate_sketch.h"

#include "arithmetic.h"
#include "number_text.h"
#include "plate_arithmetic.h"
#include "stud_anchorage.h"

namespace {

// The drawing of one count of studs per row: the stud line of a row in
// the front view and the column line of the side view.
struct stud_pattern {
  const char* stud_line;    // 26 characters
  const char* column_line;  // 22 characters
};
// Each # of a column line stands in the column of an o of its stud line, here 10 and 22, so the
// two texts must change together.
constexpr stud_pattern two_studs = {"     #   o           o   #", "         #           #"};
constexpr stud_pattern three_studs = {"     #   o     o     o   #", "         #     #     #"};
constexpr stud_pattern four_studs = {"     #   o   o   o   o   #", "         #   #   #   #"};

// 2 or fewer, exactly 3, 4 or more (drawn as four); a count in between
// draws nothing.
const stud_pattern* pattern_of(float studs_per_row) {
  if (studs_per_row <= 2) return &two_studs;
  if (studs_per_row == 3) return &three_studs;
  if (studs_per_row >= 4) return &four_studs;
  return nullptr;
}

// Edge, side and stud lines are all 26 characters wide, which keeps the right border of the frame
// straight.
constexpr char plate_edge[] = "     #####################";
constexpr char plate_side[] = "     #                   #";

// Below this many rows the height dimension has a blank frame line above
// and below it.
constexpr float framed_height_rows = 4;

void add_front_view(block_lines& lines, const contact_plate_values& plate) {
  const stud_pattern* pattern = pattern_of(plate.studs_per_row);
  const float rows = plate.stud_rows;  // taken once
  const float middle = sketch_middle_row(rows);
  const bool framed = rows < framed_height_rows;
  // A whole-number counter: no row count can stall the loop.
  for (long row = 1; static_cast<real>(row) <= wide(rows); ++row) {
    if (pattern != nullptr) lines.insert(lines.end(), {plate_side, pattern->stud_line, plate_side});
    // The height is written once, after the three lines of the middle row; with no rows the loop
    // body never runs and the height is missing too.
    if (static_cast<real>(row) != wide(middle)) continue;
    if (framed) lines.push_back(plate_side);
    lines.push_back(std::string(plate_side) + " " + number_item(plate.plate_height) + "mm");
    if (framed) lines.push_back(plate_side);
  }
}

void add_loop_note(block_lines& lines, const contact_plate_values& plate) {
  if (!is_angled_end(plate.decided_end_type)) return;
  lines.push_back(std::string(24, ' ') + "In den Schlaufen BSt Zulagen einlegen !");
  // The bar spans columns 10 to 22, from the first stud to the last; with four studs two bars join
  // columns 10 to 14 and 18 to 22. Three studs get the note without a bar.
  if (plate.studs_per_row <= 2) lines.push_back("         #############");
  if (plate.studs_per_row >= 4) lines.push_back("         #####   #####");
}

std::string weld_label(const contact_plate_values& plate) {
  return " a=" + number_item(plate.weld_size) + "mm";
}

void add_side_view(block_lines& lines, const contact_plate_values& plate) {
  const stud_pattern* pattern = pattern_of(plate.studs_per_row);
  // Without a pattern the stud description and this weld label are dropped along with the columns.
  if (pattern == nullptr) return;
  const std::string column = pattern->column_line;
  lines.insert(lines.end(), 6, column);
  lines.push_back(column + "   " + number_item(plate.stud_count) + "Bolzen o" +
                  number_item(plate.stud_diameter) + " L=" + number_item(plate.stud_length) +
                  "mm " + plate.stud_end_text);
  lines.insert(lines.end(), 3, column);
  lines.push_back(column + weld_label(plate));
}

}  // namespace

// Halves round up: 3 rows give INT(2.0) = 2, 4 rows INT(2.5) = 2 and 5 rows INT(3.0) = 3.
float sketch_middle_row(float stud_rows) { return stored(integer_part(wide(stud_rows) / 2 + 0.5)); }

block_lines plate_sketch_lines(const contact_plate_values& plate) {
  block_lines lines = {"",
                       "       System - Skizze   Kontakt - Platte  " +
                           using_text("ca ####.#", plate.plate_weight) + " kg",
                       std::string(7, ' ') + std::string(34, '='),
                       "",
                       std::string(11, ' ') + number_item(plate.plate_width) + "mm",
                       plate_edge};
  add_front_view(lines, plate);
  lines.insert(lines.end(), {plate_edge, "", "", ""});
  add_loop_note(lines, plate);
  add_side_view(lines, plate);
  lines.insert(lines.end(), {plate_edge, std::string(plate_edge) + " " +
                                             number_item(plate.plate_thickness) + "mm"});
  std::string last = std::string(22, ' ');
  if (plate.plate_thickness >= weld_label_thickness) last += weld_label(plate);
  lines.push_back(last);
  return lines;
}

void write_plate_sketch(const contact_plate_values& plate) {
  // This test must stay the opposite of the one that adds the last weld label, so that only a line
  // without a label is left open.
  write_block_lines(plate_sketch_lines(plate), plate.plate_thickness < weld_label_thickness);
}

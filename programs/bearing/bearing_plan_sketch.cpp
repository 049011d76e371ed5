// The text plan of a proposed bearing: a frame of "#" whose shape shows the
// longer side, one "O" per dowel hole, the length above and the width to
// the right of the marked row.
#include <string>

#include "bearing_listing.h"
#include "listing_output.h"
#include "number_text.h"

namespace {

enum class plan_orientation { wide, square, tall };

struct bearing_plan {
  float hole_count;  // 0 for a bearing without dowel
  plan_orientation orientation;
  std::size_t length_line_blanks;  // before the length
  const char* rows[5];             // frame rows, top to bottom; nullptr after the last
  std::size_t width_row;           // the row the width follows
};

constexpr std::size_t frame_indent = 46;

const bearing_plan bearing_plan_table[] = {
    {0, plan_orientation::wide, 46, {"#########", "#       #", "#########"}, 1},
    {0, plan_orientation::square, 46, {"#####", "#   #", "#####"}, 1},
    {0, plan_orientation::tall, 46, {"#######", "#     #", "#     #", "#     #", "#######"}, 2},
    {1, plan_orientation::wide, 46, {"#########", "#   O   #", "#########"}, 1},
    {1, plan_orientation::square, 46, {"#####", "# O #", "#####"}, 1},
    {1, plan_orientation::tall, 46, {"#######", "#     #", "#  O  #", "#     #", "#######"}, 2},
    {2, plan_orientation::wide, 46, {"#########", "# O   O #", "#########"}, 1},
    {2, plan_orientation::square, 47, {"######", "#  O #", "# O  # ", "######"}, 1},
    {2, plan_orientation::tall, 46, {"#######", "#  O  #", "#     #", "#  O  #", "#######"}, 2},
    {4, plan_orientation::wide, 46, {"#########", "# O   O #", "# O   O # ", "#########"}, 1},
    {4, plan_orientation::square, 47, {"#######", "# O O #", "# O O # ", "#######"}, 1},
    {4, plan_orientation::tall, 46, {"#######", "# O O #", "#     #", "# O O #", "#######"}, 2},
};

plan_orientation orientation_of(const bearing_values& b) {
  if (b.bearing_length > b.bearing_width) return plan_orientation::wide;
  if (b.bearing_length == b.bearing_width) return plan_orientation::square;
  return plan_orientation::tall;
}

// The plan for the bearing's holes and shape; nullptr for a dowel count
// that has no plan.
const bearing_plan* plan_for(const bearing_values& b) {
  const bool has_dowel = b.dowel_diameter != 0 && b.dowel_diameter != friction_only_code;
  const float holes = has_dowel ? b.dowel_count : 0;
  const plan_orientation orientation = orientation_of(b);
  for (const bearing_plan& plan : bearing_plan_table) {
    if (plan.hole_count == holes && plan.orientation == orientation && (holes != 0 || !has_dowel)) {
      return &plan;
    }
  }
  return nullptr;
}

void write_plan(const bearing_plan& plan, const bearing_values& b) {
  listing_line(std::string(plan.length_line_blanks, ' ') +
               using_text("##### mm", b.bearing_length));
  for (std::size_t row = 0; row < 5 && plan.rows[row] != nullptr; ++row) {
    std::string line = std::string(frame_indent, ' ') + plan.rows[row];
    if (row == plan.width_row) line += using_text("##### mm", b.bearing_width);
    listing_line(line);
  }
}

}  // namespace

void bearing_plan_sketch(bearing_program& program) {
  if (const bearing_plan* plan = plan_for(program.bearing)) write_plan(*plan, program.bearing);
  listing_line(" ");
}

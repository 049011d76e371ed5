#include "stud_anchorage.h"

#include <array>
#include <cmath>

#include "arithmetic.h"
#include "plate_arithmetic.h"
#include "stud_layout.h"
#include "written_decimal.h"

namespace {

// Required anchorage depth L1 = k x d by the concrete class number (from
// the lowest class up, the row of the highest class reached).
struct anchorage_row {
  float from_class;
  float factor;  // k
};
constexpr std::array<anchorage_row, 4> anchorage_rows = {{{0, 40}, {35, 32}, {45, 27}, {55, 24}}};

// The lengthened stud ends this far above the bottom of the section, and
// an end angled when L1 reaches deeper than this far above it; mm.
constexpr double lengthening_cover = 75;
constexpr real straight_end_cover = 60;

constexpr real shortest_stud_diameters = 5;  // a stud is at least 5 d long

// What follows from the stud end.
struct stud_end_row {
  double stud_end_factor;
  const char* stud_end_text;
  float studs_per_row_step;
};
constexpr stud_end_row angled_end = {0.7, "abgewinkelt", 2};
constexpr stud_end_row straight_end = {1.0, "gerade", 1};

// Step 4: only while automatic dimensioning is on and the pull-out proof
// of the previous cycle failed. The depth the stud may reach is a typed
// depth less the cover: decided on the decimals, so that a stud typed at
// exactly that depth stays as it is, and a stud cut to it takes the depth.
void lengthen_stud(contact_plate_values& plate) {
  if (!(plate.auto_dimensioning_code == automatic_enlargement_on &&
        plate.stud_proof_code == tension_proof_failed)) {
    return;
  }
  const written_decimal usable_depth =
      decimal(plate.section_depth) - shortest_decimal(lengthening_cover);
  const float l1 = plate.anchorage_depth_straight;
  if (!(decimal(plate.stud_length) < usable_depth && plate.stud_length < l1)) return;
  plate.stud_length = decimal(l1) < usable_depth ? stored(integer_part(wide(l1) / 10) * 10)
                                                 : stored_value(usable_depth);
}

}  // namespace

bool is_angled_end(const std::string& end_type) { return end_type == "w" || end_type == "W"; }

bool straight_stud_too_deep(const contact_plate_values& plate) {
  return wide(plate.anchorage_depth_straight) > wide(plate.section_depth) - straight_end_cover;
}

float anchorage_factor_of_class(float concrete_class) {
  float factor = anchorage_rows.front().factor;
  for (const anchorage_row& row : anchorage_rows) {
    if (concrete_class >= row.from_class) factor = row.factor;
  }
  return factor;
}

void anchor_studs(contact_plate_values& plate) {
  const real d = wide(plate.stud_diameter);
  plate.anchorage_depth_straight =
      stored(wide(anchorage_factor_of_class(plate.concrete_class)) * d);
  plate.anchorage_depth_loop = stored(0.5 * wide(plate.anchorage_depth_straight));
  plate.bending_roller_diameter = bending_roller_of(plate.stud_diameter);
  lengthen_stud(plate);
  if (!is_angled_end(plate.stud_end_type)) {
    // GCC 12: a one-letter text assigned as a character (cmake/gcc12_work_arounds.md).
    plate.stud_end_type = straight_stud_too_deep(plate) ? 'w' : 'g';
  }
  plate.decided_end_type = plate.stud_end_type;
  plate.stud_length = std::fabs(plate.stud_length);
  if (wide(plate.stud_length) < shortest_stud_diameters * d) {
    plate.stud_length = stored(shortest_stud_diameters * d);
  }
  plate.stud_projection = std::fabs(plate.stud_projection);
  const stud_end_row& end = is_angled_end(plate.decided_end_type) ? angled_end : straight_end;
  plate.stud_end_factor = stored(end.stud_end_factor);
  plate.stud_end_text = end.stud_end_text;
  plate.studs_per_row_step = end.studs_per_row_step;
}

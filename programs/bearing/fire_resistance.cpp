/*
 * Looks up the fire class of a bearing in tables grouped by type and thickness, stores it in the
 * shared bearing values and prints the matching text. The lookup needs the final width and length
 * of the trial, since it compares them directly with the table rows.
 */
#include "fire_resistance.h"

#include <initializer_list>

#include "listing_output.h"

namespace {

// A row reaches its class when the bearing is at least b wide and a long.
struct fire_row {
  float width;       // mm, b
  float length;      // mm, a
  float fire_class;  // minutes
};

struct fire_row_group {
  std::initializer_list<float> type_codes;
  bool (*thickness_fits)(float thickness);  // mm
  std::initializer_list<fire_row> rows;     // in test order; a later match overrides
};

bool up_to_10(float t) { return t <= 10; }
bool above_10_up_to_20(float t) { return t > 10 && t <= 20; }
bool any_thickness(float) { return true; }
bool up_to_20(float t) { return t <= 20; }
bool from_30(float t) { return t >= 30; }

// The thickness ranges given for one type do not overlap, so at most one group fits a bearing.
// Within a group the classes must rise from row to row, because the last match counts. Sizes are
// not swapped on comparison, which is why unequal sides are listed in both orientations.
const fire_row_group fire_row_groups[] = {
    {{11},
     up_to_10,
     {{100, 150, 30},
      {150, 100, 30},
      {150, 200, 60},
      {200, 150, 60},
      {250, 200, 90},
      {200, 250, 90}}},
    {{11},
     above_10_up_to_20,
     {{150, 150, 30}, {150, 200, 60}, {200, 150, 60}, {250, 200, 90}, {200, 250, 90}}},
    {{3}, any_thickness, {{100, 100, 30}, {100, 150, 60}, {150, 100, 60}, {150, 150, 90}}},
    {{1, 31, 12, 40, 41},
     up_to_10,
     {{100, 150, 30}, {150, 100, 30}, {150, 150, 60}, {150, 200, 90}, {200, 150, 90}}},
    {{1, 31, 12, 40, 41},
     above_10_up_to_20,
     {{150, 150, 30}, {150, 200, 60}, {200, 150, 60}, {200, 200, 90}}},
    {{2, 42},
     up_to_20,
     {{150, 100, 30}, {100, 150, 30}, {150, 150, 60}, {150, 200, 90}, {200, 150, 90}}},
    {{2, 42}, from_30, {{150, 150, 30}, {150, 200, 60}, {200, 150, 60}, {200, 200, 90}}},
};

bool group_fits(const fire_row_group& group, const bearing_values& b) {
  if (!group.thickness_fits(b.bearing_thickness)) return false;
  for (const float code : group.type_codes) {
    if (code == b.bearing_type_code) return true;
  }
  return false;
}

// Type 11, 10 mm thick, 200 x 200 mm: the rows for 30 and then 60 match, those for 90 need a 250
// mm side, so the result is 60. With no fitting group or row it stays 0.
float fire_class_of(const bearing_values& b) {
  float fire_class = 0;
  for (const fire_row_group& group : fire_row_groups) {
    if (!group_fits(group, b)) continue;
    for (const fire_row& row : group.rows) {
      if (b.bearing_width >= row.width && b.bearing_length >= row.length) {
        fire_class = row.fire_class;
      }
    }
  }
  return fire_class;
}

}  // namespace

void print_fire_resistance(bearing_values& bearing) {
  bearing.fire_resistance_class = fire_class_of(bearing);
  if (bearing.fire_resistance_class == 30) {
    listing_line("      (mind. R30 wird erreicht)");
  } else if (bearing.fire_resistance_class == 60) {
    listing_line("      (mind. R60 wird erreicht)");
  } else if (bearing.fire_resistance_class == 90) {
    listing_line("      (mind. R90 wird erreicht)");
  } else {
    // Class 0 still has to end the line that the caller left open, or the next output would run on
    // in it.
    listing_line("  ");
  }
}

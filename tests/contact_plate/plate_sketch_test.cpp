// The text sketch of the plate: the middle row and its height dimension,
// the stud patterns of 2, 3 and 4 or more studs per row (none for a count
// in between), the loop note, the weld label under a plate of 20 mm, the
// weight, and the open last line of a thinner plate.
#include "plate_sketch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "folder_test_support.h"

namespace {

const std::string edge = "     #####################";
const std::string side = "     #                   #";
const std::string two = "     #   o           o   #";
const std::string four = "     #   o   o   o   o   #";
const std::string loop_note = "                        In den Schlaufen BSt Zulagen einlegen !";

// 2 x 2 straight studs of 12 mm on a plate 200 x 150 x 15.
contact_plate_values straight_plate() {
  contact_plate_values plate;
  plate.plate_weight = 4.683f;
  plate.plate_width = 150;
  plate.plate_height = 200;
  plate.plate_thickness = 15;
  plate.studs_per_row = 2;
  plate.stud_rows = 2;
  plate.stud_count = 4;
  plate.stud_diameter = 12;
  plate.stud_length = 300;
  plate.stud_end_text = "gerade";
  // GCC 12: a one-letter text assigned as a character (cmake/gcc12_work_arounds.md).
  plate.decided_end_type = 'g';
  plate.weld_size = 3;
  return plate;
}

// The front view: the lines between the upper and the lower edge.
block_lines front_view(const block_lines& lines) {
  const auto upper = std::find(lines.begin(), lines.end(), edge);
  const auto lower = std::find(upper + 1, lines.end(), edge);
  return {upper + 1, lower};
}

TEST(plate_sketch, two_rows_of_two_straight_studs_fill_33_lines) {
  const block_lines expected = {
      "",
      "       System - Skizze   Kontakt - Platte  ca    4.7 kg",
      "       ==================================",
      "",
      "            150 mm",
      edge,
      side,
      two,
      side,
      side,
      side + "  200 mm",
      side,
      side,
      two,
      side,
      edge,
      "",
      "",
      "",
      "         #           #",
      "         #           #",
      "         #           #",
      "         #           #",
      "         #           #",
      "         #           #",
      "         #           #    4 Bolzen o 12  L= 300 mm gerade",
      "         #           #",
      "         #           #",
      "         #           #",
      "         #           # a= 3 mm",
      edge,
      edge + "  15 mm",
      std::string(22, ' '),
  };
  EXPECT_EQ(plate_sketch_lines(straight_plate()), expected);
}

TEST(plate_sketch, the_middle_row_carries_the_height) {
  struct rows_case {
    float rows;
    float middle;
  };
  for (const rows_case c : {rows_case{2, 1}, rows_case{3, 2}, rows_case{4, 2}, rows_case{5, 3},
                            rows_case{6, 3}, rows_case{2.5f, 1}}) {
    EXPECT_EQ(sketch_middle_row(c.rows), c.middle) << c.rows;
  }
  // 4 rows: the dimension line alone after the second row; 5: after the third.
  contact_plate_values plate = straight_plate();
  plate.stud_rows = 4;
  block_lines expected = {side, two, side, side, two, side, side + "  200 mm"};
  for (int row = 0; row < 2; ++row) expected.insert(expected.end(), {side, two, side});
  EXPECT_EQ(front_view(plate_sketch_lines(plate)), expected);
  plate.stud_rows = 5;
  expected.insert(expected.begin() + 6, {side, two, side});
  EXPECT_EQ(front_view(plate_sketch_lines(plate)), expected);
}

TEST(plate_sketch, angled_studs_get_the_loop_note_by_studs_per_row) {
  struct loop_case {
    float per_row;
    block_lines note;         // between the three empty lines and the side view
    std::string description;  // the side view's stud line
  };
  const loop_case cases[] = {
      {2,
       {loop_note, "         #############"},
       "         #           #    4 Bolzen o 12  L= 300 mm abgewinkelt"},
      {3, {loop_note}, "         #     #     #    4 Bolzen o 12  L= 300 mm abgewinkelt"},
      {4,
       {loop_note, "         #####   #####"},
       "         #   #   #   #    4 Bolzen o 12  L= 300 mm abgewinkelt"},
      // Six per row are drawn as four.
      {6,
       {loop_note, "         #####   #####"},
       "         #   #   #   #    4 Bolzen o 12  L= 300 mm abgewinkelt"},
  };
  for (const loop_case& c : cases) {
    contact_plate_values plate = straight_plate();
    plate.studs_per_row = c.per_row;
    // GCC 12: a one-letter text assigned as a character (cmake/gcc12_work_arounds.md).
    plate.decided_end_type = 'w';
    plate.stud_end_text = "abgewinkelt";
    const block_lines lines = plate_sketch_lines(plate);
    EXPECT_EQ(block_lines(lines.begin() + 19, lines.begin() + 19 + c.note.size()), c.note)
        << c.per_row;
    EXPECT_EQ(lines[19 + c.note.size() + 6], c.description);
  }
  contact_plate_values plate = straight_plate();
  plate.studs_per_row = 6;
  plate.stud_count = 12;
  EXPECT_EQ(front_view(plate_sketch_lines(plate))[1], four);
  EXPECT_EQ(plate_sketch_lines(plate)[25],
            "         #   #   #   #    12 Bolzen o 12  L= 300 mm gerade");
}

TEST(plate_sketch, a_count_between_patterns_draws_no_studs) {
  contact_plate_values plate = straight_plate();
  plate.studs_per_row = 2.5f;
  plate.decided_end_type = "W";
  const block_lines lines = plate_sketch_lines(plate);
  // Front view: the height dimension alone; the note without loop line; no
  // side view.
  EXPECT_EQ(front_view(lines), block_lines({side, side + "  200 mm", side}));
  const block_lines tail = {"", "", "", loop_note, edge, edge + "  15 mm", std::string(22, ' ')};
  EXPECT_EQ(block_lines(lines.end() - 7, lines.end()), tail);
}

TEST(plate_sketch, the_weld_label_stands_under_a_plate_of_20_mm) {
  contact_plate_values plate = straight_plate();
  plate.plate_thickness = 20;
  plate.weld_size = 4;
  plate.plate_weight = 0.44f;
  const block_lines lines = plate_sketch_lines(plate);
  EXPECT_EQ(lines[1], "       System - Skizze   Kontakt - Platte  ca    0.4 kg");
  EXPECT_EQ(lines.back(), std::string(22, ' ') + " a= 4 mm");
}

class plate_sketch_file : public in_temporary_folder {};

TEST_F(plate_sketch_file, the_last_line_stays_open_below_20_mm) {
  for (const float thickness : {15.0f, 20.0f}) {
    contact_plate_values plate = straight_plate();
    plate.plate_thickness = thickness;
    open_file("listing.txt", file_mode::writing, result_channel);
    write_plate_sketch(plate);
    close_file(result_channel);
    const std::string bytes = read_bytes("listing.txt");
    const std::string end = thickness < 20 ? "  15 mm\r\n" + std::string(22, ' ')
                                           : std::string(22, ' ') + " a= 3 mm\r\n";
    EXPECT_EQ(bytes.substr(bytes.size() - end.size()), end) << thickness;
  }
}

}  // namespace

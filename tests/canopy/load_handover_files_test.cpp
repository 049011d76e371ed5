// The canopy's load hand-over files: the start plate from the precast
// section, the sheet's horizontal force, the loads as magnitudes, and which
// files a system type writes.
#include "load_handover_files.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "canopy_test_support.h"
#include "listing_test_support.h"
#include "program_folder_fixture.h"

namespace {

TEST(load_handover_start_record, plate_from_the_section_width_and_studs_from_its_depth) {
  struct plate_case {
    float width, depth;               // mm
    float plate_width, plate_height;  // mm
    float stud_length;                // mm
  };
  const plate_case cases[] = {
      {300, 400, 150, 200, 300},  // 200 capped at 150; 1.5 x 150 = 225 capped at 200
      {240, 400, 140, 200, 300},  // 210 capped at 200
      {230, 400, 130, 195, 300},
      {180, 90, 100, 150, -10},  // 80 raised to 100; depth 90: -10, not clamped
      {200, 90, 100, 150, -10},
  };
  for (const plate_case& c : cases) {
    SCOPED_TRACE(c.width);
    canopy_values canopy;
    canopy.canopy_system_type = 3;
    canopy.precast_section_width = c.width;
    canopy.precast_section_depth = c.depth;
    const wll_record r = handover_start_record(canopy, "Pos. 8              ");
    EXPECT_EQ(r.wll_plate_width, c.plate_width);
    EXPECT_EQ(r.wll_plate_height, c.plate_height);
    EXPECT_EQ(r.wll_stud_length, c.stud_length);
    EXPECT_EQ(r.precast_section_width, c.width);
    EXPECT_EQ(r.precast_section_depth, c.depth);
    EXPECT_EQ(r.canopy_system_type, 3);
    EXPECT_EQ(r.wll_stud_diameter + r.wll_studs_per_row + r.wll_stud_rows, 16);
    EXPECT_EQ(r.wll_plate_thickness, 12);
    EXPECT_EQ(r.wll_eccentricity + r.wll_load_distance + r.wll_stud_projection, 0);
    EXPECT_EQ(r.wll_end_type, "w");
    EXPECT_EQ(r.wll_auto, 1);
  }
}

class load_handover_files_in_folder : public canopy_in_temporary_folder {
 protected:
  // Lines of a written file, without their CR LF.
  static std::vector<std::string> lines_of(const std::string& name) {
    return split_crlf_lines(read_bytes(name));
  }
};

TEST_F(load_handover_files_in_folder, sheet_horizontal_force_on_both_kp2_files) {
  // |a x 0.5 x k x 0.65|: 5 x 0.5 x 1.25 x 0.65 = 2.03125; with one bay
  // 5 x 0.5 x 0.5 x 0.65 = 0.8125; 4 x 0.5 x 1.1 x 0.65 = 1.43 (the
  // 32-bit 1.4300001 prints as 1.43).
  struct thrust_case {
    float bay_spacing, span_factor;
    const char* line_7;
  };
  for (const thrust_case& c : {thrust_case{5, 1.25f, " 2.03125 "}, thrust_case{5, 0.5f, " .8125 "},
                               thrust_case{4, 1.1f, " 1.43 "}}) {
    SCOPED_TRACE(c.line_7);
    canopy_values canopy;
    canopy.canopy_system_type = 1;
    canopy.bay_spacing = c.bay_spacing;
    canopy_design_values design;
    design.sheet.sheet_span_factor = c.span_factor;
    write_load_handover_files(canopy, design, "Pos. 1              ");
    EXPECT_EQ(lines_of("KP2max.wll")[6], c.line_7);
    EXPECT_EQ(lines_of("KP2min.wll")[6], c.line_7);
  }
  EXPECT_TRUE(recorded_errors().empty());
}

TEST_F(load_handover_files_in_folder, loads_as_magnitudes_and_kp1_for_a_suspended_canopy) {
  // The type 4 example: am2_min -15.1875 kNm and av2_min -6.75 kN go to
  // "KP2min.wll" as magnitudes; "KP1max.wll" holds 0.5 x av1_max =
  // 6.7275 kNm, av1_max 13.455 kN and ah1_max 26.408 kN.
  canopy_values canopy;
  canopy.canopy_system_type = 4;
  canopy.bay_spacing = 5;
  canopy.precast_section_width = 300;
  canopy.precast_section_depth = 400;
  canopy_design_values design;
  design.sheet.sheet_span_factor = 1.25f;
  member_force_values& f = design.forces;
  f.am2_max = 5.43375f;
  f.av2_max = 7.245f;
  f.am2_min = -15.1875f;
  f.av2_min = -6.75f;
  f.av1_max = 13.455f;
  f.ah1_max = -26.408f;  // a magnitude whatever its sign
  write_load_handover_files(canopy, design, "P 12                ");
  EXPECT_TRUE(recorded_errors().empty());
  const std::string title = "Weiterleitungslasten Vordachberechnung zu Pos: P 12" + blanks(16);
  EXPECT_EQ(title.size(), 67u);
  const std::string tail =
      " 0 \r\n 0 \r\n 200 \r\n 150 \r\n 12 \r\n 2 \r\n 2 \r\n 300 \r\n 0 \r\n 12 \r\nw\r\n 1 \r\n";
  const std::string head = title + "\r\n 4 \r\n 300 \r\n 400 \r\n";
  EXPECT_EQ(read_bytes("KP2max.wll"), head + " 5.43375 \r\n 7.245 \r\n 2.03125 \r\n" + tail);
  EXPECT_EQ(read_bytes("KP2min.wll"), head + " 15.1875 \r\n 6.75 \r\n 2.03125 \r\n" + tail);
  EXPECT_EQ(read_bytes("KP1max.wll"), head + " 6.7275 \r\n 13.455 \r\n 26.408 \r\n" + tail);
}

TEST_F(load_handover_files_in_folder, a_free_canopy_leaves_an_old_kp1_file_as_it_was) {
  write_bytes("KP1max.wll", "aus einem frueheren Lauf\r\n");
  canopy_values canopy;
  canopy.canopy_system_type = 3;
  write_load_handover_files(canopy, canopy_design_values{}, "Pos. 1              ");
  EXPECT_EQ(read_bytes("KP1max.wll"), "aus einem frueheren Lauf\r\n");
  EXPECT_EQ(lines_of("KP2min.wll")[1], " 3 ");
  EXPECT_EQ(lines_of("KP2max.wll").size(), 19u);
}

}  // namespace

// The CAD hand-over file "kv_lager.aus": its 48 lines for the dowel cases,
// the beam ends, the no-solution case and the bounds of the bar proposals,
// and a file that cannot be created.
#include "bearing_cad_export.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "folder_test_support.h"
#include "program_folder_fixture.h"

namespace {

struct cad_case {
  const char* name;
  float dowel_count, dowel_diameter, dowel_hole_diameter;
  float notch_height;                              // cm
  float loop_area, stirrup_area;                   // cm2
  float first_proposal_code;                       // 222: written for the no-solution block
  std::vector<std::pair<int, std::string>> lines;  // line number (from 1) and text
};

void PrintTo(const cad_case& c, std::ostream* os) { *os << c.name; }

class cad_file : public in_temporary_folder, public ::testing::WithParamInterface<cad_case> {
 protected:
  void SetUp() override {
    in_temporary_folder::SetUp();
    program_.head.position_number = "Pos. 7              ";
    program_.materials.norm_code = 111;
    program_.materials.norm_name = "DIN 1045-88";
    bearing_values& b = program_.bearing;
    // Type 31 at 10 mm, 200 x 125 mm on a support 30 x 20 cm (W 250, L 140).
    b.bearing_type_code = 31;
    b.bearing_type_name = "LMW Baulager TYP F";
    b.bearing_width = 200;
    b.bearing_length = 125;
    b.bearing_thickness = 10;
    b.beam_height = 80;
    b.support_width = 30;
    b.support_length = 20;
    b.inclined_bar_area = 0;
  }

  std::vector<std::string> exported(const cad_case& c) {
    bearing_values& b = program_.bearing;
    b.dowel_count = c.dowel_count;
    b.dowel_diameter = c.dowel_diameter;
    b.dowel_hole_diameter = c.dowel_hole_diameter;
    b.notch_height = c.notch_height;
    if (c.notch_height != 0) b.inclined_bar_area = 1.391906F;
    b.loop_area = c.loop_area;
    b.stirrup_area = c.stirrup_area;
    b.first_proposal_code = c.first_proposal_code;
    bearing_cad_export(program_);
    return read_lines("kv_lager.aus");
  }

  bearing_program program_;
};

TEST_P(cad_file, holds_48_lines_with_the_case_values) {
  const std::vector<std::string> lines = exported(GetParam());
  ASSERT_EQ(lines.size(), 48U);
  for (const auto& [number, text] : GetParam().lines) {
    EXPECT_EQ(lines[static_cast<std::size_t>(number - 1)], text) << "line " << number;
  }
  EXPECT_EQ(program_.bearing.cad_file_code, 222);
  EXPECT_TRUE(recorded_errors().empty());
}

const std::string designation_plain = "LMW Baulager TYP F, 200* 125* 10mm";

INSTANTIATE_TEST_SUITE_P(
    cases, cad_file,
    ::testing::Values(
        // Friction only: the general part has set the dowel count to 0.
        cad_case{"friction",
                 0,
                 1111,
                 0,
                 0,
                 3.5F,
                 0.875F,
                 0,
                 {{18, designation_plain},
                  {20, " 200 "},
                  {21, " 125 "},
                  {22, " 10 "},
                  {24, " 0 "},
                  {25, " 0 "},
                  {27, " 0 "},
                  {28, " 1111 "},
                  {30, " 0"},
                  {31, "Traegerauflager"},
                  {48, " 0 "}}},
        cad_case{"no horizontal force",
                 0,
                 0,
                 0,
                 0,
                 3.5F,
                 0.875F,
                 0,
                 {{18, designation_plain},
                  {24, " 0 "},
                  {25, " 0 "},
                  {27, " 0 "},
                  {28, " 0 "},
                  {30, " 0"}}},
        // Four dowels of a computed 37 mm in 50 mm holes: sleeve 30.
        cad_case{"four dowels of 37 mm",
                 4,
                 37,
                 50,
                 0,
                 3.5F,
                 0.875F,
                 0,
                 {{18, designation_plain + ", 4* Bohrung 50mm"},
                  {24, " 4 "},
                  {25, " 50 "},
                  {27, " 4 "},
                  {28, " 37 "},
                  {30, " 30"}}},
        cad_case{"one dowel of 6 mm",
                 1,
                 6,
                 20,
                 0,
                 3.5F,
                 0.875F,
                 0,
                 {{18, designation_plain + ", 1* Bohrung 20mm"}, {30, " 16"}}},
        cad_case{"two dowels of 20 mm",
                 2,
                 20,
                 30,
                 0,
                 3.5F,
                 0.875F,
                 0,
                 {{18, designation_plain + ", 2* Bohrung 30mm"}, {30, " 20"}}},
        cad_case{"one dowel of 25 mm", 1, 25, 30, 0, 3.5F, 0.875F, 0, {{30, " 30"}}},
        cad_case{"notched end",
                 1,
                 25,
                 30,
                 30,
                 8.75F,
                 10.71875F,
                 0,
                 {{31, "Ausgeklinkte Traegerenden"},
                  {33, " 80 "},
                  {34, " 30 "},
                  {35, " 30 "},
                  {36, " 20 "},
                  {38, " 8.75 "},
                  {39, " 2 "},
                  {40, " 14 "},
                  {41, " 4 "},
                  {43, " 10.71875 "},
                  {44, " 5 "},
                  {45, " 12 "},
                  {46, " 2 "},
                  {48, " 1.391906 "}}},
        // Written for the no-solution block: 9999 for width and length, the
        // designation keeps the sizes of the last trial.
        cad_case{"no solution",
                 0,
                 0,
                 0,
                 0,
                 3.5F,
                 0.875F,
                 222,
                 {{18, designation_plain}, {20, " 9999 "}, {21, " 9999 "}, {22, " 10 "}}},
        // Bounds: an area equal to a bound is not below it. The legs are set
        // again for the stirrups.
        cad_case{"loop area 48.24, stirrup area 5",
                 0,
                 0,
                 0,
                 0,
                 48.24F,
                 5,
                 0,
                 {{39, " 999 "}, {40, " 20 "}, {41, " 4 "}, {44, " 5 "}, {45, " 8 "}, {46, " 2 "}}},
        cad_case{
            "loop area just below 48.24, stirrup area 40.2",
            0,
            0,
            0,
            0,
            48.2399F,
            40.2F,
            0,
            {{39, " 6 "}, {40, " 16 "}, {41, " 4 "}, {44, " 999 "}, {45, " 20 "}, {46, " 4 "}}},
        cad_case{
            "loop area 3, stirrup area just below 40.2",
            0,
            0,
            0,
            0,
            3,
            40.1999F,
            0,
            {{39, " 2 "}, {40, " 10 "}, {41, " 2 "}, {44, " 5 "}, {45, " 16 "}, {46, " 4 "}}}));

// A file that cannot be created: the open is reported once, its 48 writes
// are dropped without a screen, and the run does not try the file again.
TEST_F(cad_file, that_cannot_be_created_is_reported_and_not_tried_again) {
  std::filesystem::create_directory("kv_lager.aus");
  bearing_cad_export(program_);
  EXPECT_EQ(recorded_errors(), (std::vector<int>{70}));
  EXPECT_EQ(program_.bearing.cad_file_code, 222);
}

}  // namespace

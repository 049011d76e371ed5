// Reading "kv_vorda.inp" (head, twelve label and value lines), the typed
// values that are refused, and the canopy that the start-up values and the
// input file give together.
#include "canopy_input.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "canopy_system.h"
#include "canopy_test_support.h"
#include "project_file.h"
#include "size_factors.h"

namespace {

class read_canopy_input_file : public canopy_in_temporary_folder {
 protected:
  void SetUp() override {
    canopy_in_temporary_folder::SetUp();
    lines_.blank_pad = std::string(62, ' ');
  }
  frame_line_texts lines_;
  input_file_head head_;
  canopy_values canopy_;
  input_faults faults_;
};

TEST_F(read_canopy_input_file, reads_the_head_and_twelve_values_in_file_order) {
  // A position of 25 characters keeps its first 20; a title of 3
  // characters is followed by the 62 blanks only (65 columns).
  write_lines("kv_vorda.inp", {"Kopf",
                               "Position",
                               "Pos. 8.1 Vordach Westseite",
                               "Titel",
                               "V 1",
                               "L",
                               "4.25",
                               "h",
                               "2.0",
                               "a",
                               "5.5",
                               "n",
                               "3.0",
                               "Randpfetten",
                               "1.0",
                               "Mittelpfette",
                               "0.0",
                               "g",
                               "0.5",
                               "q",
                               "0.75",
                               "w",
                               "1.25",
                               "b",
                               "300.0",
                               "d",
                               "400.0",
                               "Verwehung",
                               "2.5"});
  read_canopy_input(head_, lines_, canopy_, faults_);
  EXPECT_TRUE(recorded_errors().empty());
  EXPECT_TRUE(faults_.found.empty());
  EXPECT_EQ(head_.position_number, "Pos. 8.1 Vordach Wes");
  EXPECT_EQ(head_.title_line, "V 1" + std::string(62, ' '));
  const std::vector<float> read = {canopy_.canopy_beam_length,    canopy_.suspension_height,
                                   canopy_.bay_spacing,           canopy_.bay_count,
                                   canopy_.edge_purlin_flag,      canopy_.middle_purlin_flag,
                                   canopy_.added_dead_load,       canopy_.live_snow_load,
                                   canopy_.wind_suction,          canopy_.precast_section_width,
                                   canopy_.precast_section_depth, canopy_.snow_drift_ratio};
  EXPECT_EQ(read,
            (std::vector<float>{4.25f, 2, 5.5f, 3, 1, 0, 0.5f, 0.75f, 1.25f, 300, 400, 2.5f}));
  // The label lines went through the line buffer.
  EXPECT_EQ(lines_.line_buffer, "Verwehung");
  EXPECT_FALSE(file_is_open(data_file_number));
}

TEST_F(read_canopy_input_file, a_missing_file_gives_thirty_errors_and_zeros) {
  // 53 for the open, then 52 for each of the 29 reads (five head lines,
  // twelve labels, twelve numbers); the head is made from the line buffer
  // as the start-up left it.
  lines_.line_buffer = "Ingenieurbuero Beispiel";
  canopy_.bay_spacing = 7;
  read_canopy_input(head_, lines_, canopy_, faults_);
  std::vector<int> expected(30, 52);
  expected[0] = 53;
  EXPECT_EQ(recorded_errors(), expected);
  EXPECT_EQ(canopy_.bay_spacing, 0);
  EXPECT_EQ(head_.position_number, "Ingenieurbuero Beisp");
  EXPECT_EQ(head_.title_line, "Ingenieurbuero Beispiel" + std::string(43, ' '));
}

TEST_F(read_canopy_input_file, a_short_file_is_a_fault_naming_its_first_missing_line) {
  // Ends after the beam length (line 7): the label line 8 is not there,
  // named once; the eleven values after it read 0.
  write_lines("kv_vorda.inp", {"K", "P", "1", "T", "Titel", "L", "6.5"});
  canopy_.wind_suction = 7;
  read_canopy_input(head_, lines_, canopy_, faults_);
  ASSERT_EQ(faults_.found.size(), 1u);
  EXPECT_EQ(faults_.found[0].file_name, "kv_vorda.inp");
  EXPECT_EQ(fault_text(faults_.found[0]), "Zeile 8 fehlt: die Datei endet nach Zeile 7.");
  EXPECT_EQ(canopy_.canopy_beam_length, 6.5f);
  EXPECT_EQ(canopy_.wind_suction, 0);
  EXPECT_TRUE(recorded_errors().empty());
  EXPECT_FALSE(file_is_open(data_file_number));
}

TEST_F(read_canopy_input_file, without_input_file_the_default_canopy_carries_the_project_footer) {
  // The line buffer's last text before the input file is value 7 of
  // "projekt.dat" (the unit prices read no line into it): position and
  // title come from there. All values 0 give the default canopy: type 1,
  // L 3 m, a 5 m, 2 bays, loads 0, factors 1.
  copy_sample_file("projekt.dat");
  project_header project;
  read_project_file(project, lines_);
  ASSERT_TRUE(recorded_errors().empty());
  read_canopy_input(head_, lines_, canopy_, faults_);
  check_canopy_input(canopy_);
  derive_size_factors(canopy_);
  EXPECT_EQ(recorded_errors().size(), 30u);
  const std::string footer = "Ingenieurb\x81ro Beispiel - Musterweg 3 - 34567 Musterstadt";
  EXPECT_EQ(head_.position_number, footer.substr(0, 20));
  EXPECT_EQ(head_.title_line, footer + std::string(66 - footer.size(), ' '));
  EXPECT_EQ(canopy_.canopy_system_type, 1);
  EXPECT_EQ(canopy_.canopy_beam_length, 3);
  EXPECT_EQ(canopy_.suspension_height, 0);
  EXPECT_EQ(canopy_.bay_spacing, 5);
  EXPECT_EQ(canopy_.bay_count, 2);
  EXPECT_EQ(canopy_.live_snow_load, 0);
  EXPECT_EQ(canopy_.size_factor_ipe, 1);
}

TEST_F(read_canopy_input_file, the_sample_input_is_the_suspended_canopy_with_both_purlins) {
  // L 4.25, h 2, a 5, 2 bays, both purlins, loads 0.5 / 1 / 1, drift 1.
  // Rod angle: atan((2 - 0.4) / (4.25 x 2/3 - 0.4)) = atan(1.6 / 2.43333)
  // = 33.33 degrees, between 15 and 37: the height stays, type 6.
  // Size length 5 m (the spacing), below 6 m: all factors 1.
  copy_sample_file("kv_vorda.inp");
  read_canopy_input(head_, lines_, canopy_, faults_);
  check_canopy_input(canopy_);
  derive_size_factors(canopy_);
  EXPECT_TRUE(recorded_errors().empty());
  EXPECT_EQ(canopy_.canopy_system_type, 6);
  EXPECT_EQ(canopy_.suspension_height, 2);
  EXPECT_FALSE(canopy_.corrected.suspension_height);
  EXPECT_NEAR(canopy_.rod_angle_degrees, 33.33, 0.005);
  EXPECT_EQ(canopy_.live_snow_load, 1);
  EXPECT_EQ(canopy_.precast_section_width, 300);
  EXPECT_EQ(canopy_.precast_section_depth, 400);
  EXPECT_EQ(canopy_.size_length, 5);
  EXPECT_EQ(canopy_.size_factor_he, 1);
}

// The values refused before any correction, one case per table row: the
// lines they name, in line order. Magnitudes count; the bounds pass.
TEST(refused_canopy_input, names_each_value_the_canopy_does_not_design) {
  struct refusal_case {
    const char* what;
    std::vector<std::pair<std::size_t, float>> typed;  // index 0 = line 7, ... 11 = line 29
    std::vector<int> refused_lines;
  };
  const refusal_case cases[] = {
      {"every value at its bound",
       {{0, 20}, {2, 12}, {3, 20}, {4, 1}, {5, 1}, {6, 19}, {7, 9}, {8, 9}},
       {}},
      {"negative bounds and the height", {{0, -20}, {1, 25}, {2, -12}, {3, -20}, {6, -19}}, {}},
      {"length 20.5", {{0, 20.5f}}, {7}},
      {"spacing -12.5: magnitude", {{2, -12.5f}}, {11}},
      {"21 bays", {{3, 21}}, {13}},
      {"-21 bays", {{3, -21}}, {13}},
      {"2.5 bays", {{3, 2.5f}}, {13}},
      {"20.5 bays: named once", {{3, 20.5f}}, {13}},
      {"edge flag 2, middle 1: only the edge flag", {{4, 2}, {5, 1}}, {15}},
      {"edge flag -1", {{4, -1}}, {15}},
      {"middle flag 0.5", {{4, 1}, {5, 0.5f}}, {17}},
      {"middle purlin without edge purlins", {{4, 0}, {5, 1}}, {15}},
      {"live load 9.01 before the drift", {{7, 9.01f}, {11, 4}}, {21}},
      {"loads", {{6, 19.5f}, {7, -10}, {8, 9.5f}}, {19, 21, 23}},
      // Drift ratio: 0 to 1 designs no drift, 2 and above the drift;
      // between them, and below 0, the typed ratio would not be designed.
      {"drift ratio 0 passes", {{11, 0}}, {}},
      {"drift ratio 1 passes", {{11, 1}}, {}},
      {"drift ratio 2 passes", {{11, 2}}, {}},
      // Up to 9.99, the largest ratio its listing line holds.
      {"drift ratio 9.99 passes", {{11, 9.99f}}, {}},
      {"drift ratio 9.990001", {{11, 9.990001f}}, {29}},
      {"drift ratio 10", {{11, 10}}, {29}},
      {"drift ratio 1.0000001", {{11, 1.0000001f}}, {29}},
      {"drift ratio 1.99", {{11, 1.99f}}, {29}},
      {"drift ratio -0.5", {{11, -0.5f}}, {29}},
      // The precast section goes on to the contact plate: not negative, 0
      // and -0 pass (the start plate of 100 mm).
      {"section 0 x 0", {{9, 0}, {10, 0}}, {}},
      {"section -0 x -0", {{9, -0.0f}, {10, -0.0f}}, {}},
      {"section -300 x -400", {{9, -300}, {10, -400}}, {25, 27}},
      {"section depth -0.01", {{9, 300}, {10, -0.01f}}, {27}},
  };
  for (const refusal_case& c : cases) {
    SCOPED_TRACE(c.what);
    canopy_typed_input typed;
    for (std::size_t i = 0; i < typed.lines.size(); ++i) {
      typed.lines[i] = {"Wert", static_cast<int>(7 + 2 * i), 0};
    }
    for (const auto& [index, value] : c.typed) typed.lines[index].value = value;
    std::vector<int> named;
    for (const input_fault& fault : refused_canopy_input(typed).found) {
      named.push_back(fault.line_number);
      EXPECT_EQ(fault.file_name, "kv_vorda.inp");
    }
    EXPECT_EQ(named, c.refused_lines);
  }
}

}  // namespace

// The CAD hand-over file "kv_konta.aus": its 31 lines, the rounded values
// it derives, the write decision of the passes, and a file that cannot be
// created.
#include "cad_handover_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "folder_test_support.h"
#include "listing_test_support.h"

namespace {

// Fills a program with one hand-worked plate design, lets the writer produce the hand-over file
// from it and compares the file read back with lines worked out by hand. The writer is also
// checked for what it leaves in the plate: the code of the stud end and the weight that later
// passes are compared with. Tests that need another design change program_ before the call, while
// the rounding functions are tested directly, without a folder.
class cad_file : public in_temporary_folder {
 protected:
  void SetUp() override {
    // This override hides the base set-up, so it has to be called explicitly.
    in_temporary_folder::SetUp();
    program_.head.position_number = "Pos. 12             ";
    program_.materials.norm_name = "DIN 1045-88";
    program_.materials.steel_key = 355;
    contact_plate_values& plate = program_.plate;
    plate.concrete_class = 35;
    plate.rebar_strength = 500;
    plate.plate_height = 250;
    plate.plate_width = 180;
    plate.plate_thickness = 20;
    plate.plate_weight = 12.25f;
    plate.stud_diameter = 12;
    plate.stud_rows = 4;
    plate.studs_per_row = 3;
    plate.stud_length = 300;
    // GCC 12: a one-letter text assigned as a character (cmake/gcc12_work_arounds.md).
    plate.decided_end_type = 'g';
    plate.stud_end_text = "gerade";
    // The fraction shows which edge the axis distances use: with 37.5 the horizontal one is 105 /
    // 2 = 52.5 -> 52, while the written 37 would give 106 / 2 = 53.
    plate.stud_edge_distance = 37.5f;
    plate.weld_size = 5;
  }

  contact_plate_program program_;
};

// The design of SetUp, by hand: weight floor((12.25 + 0.05) x 10) / 10 =
// 12.3; edge floor(37.5 + 0.4) = 37; vertical (250 - 75) / 3 = 58.33 -> 58;
// horizontal (180 - 75) / 2 = 52.5 -> 52; 20 mm bored through: 111.
const std::vector<std::string> expected_lines = {
    "Ergebnisdatei KV-Kontaktplatte Weiterverarbeitung in CAD zu Pos.:",
    "Pos. 12             ",
    "DIN 1045-88 -> Beton -> Betonstahl -> Profilstahl ",
    " 35 ",
    " 500 ",
    " 355 ",
    "Platten - Hoehe - Breite - Dicke (mm) - Gewicht (kg)",
    " 250 ",
    " 180 ",
    " 20 ",
    " 12.3 ",
    "Bolzen - Durchmesser (mm)               ",
    " 12 ",
    "Bolzen - Reihen untereinander           (Stueck) ",
    " 4 ",
    "Bolzen - Anzahl pro Reihe nebeneinander (Stueck) ",
    " 3 ",
    "Bolzen - Laenge (mm)  ",
    " 300 ",
    "Bolzen - Ende ist gerade  111 = Schlaufe  112 = gerades Ende",
    " 112 ",
    "Randabstand der Bolzen zur Kontaktplatte        (mm)",
    " 37 ",
    "Achsabstand der Bolzen vertikal untereinander   (mm)",
    " 58 ",
    "Achsabstand der Bolzen horizontal nebeneinander (mm)",
    " 52 ",
    "Kehlnaehte (mm)",
    " 5 ",
    "Bolzen durchbohren beidseitig schweissen  111 = ja  112 = nein",
    " 111 ",
};

TEST_F(cad_file, the_31_lines_replace_an_older_longer_file) {
  // The label lengths the CAD program counts on.
  EXPECT_EQ(expected_lines[11].size(), 40u);
  // Indices start at 0, so index 13 is the file's 14th line; trailing blanks count towards the
  // length.
  EXPECT_EQ(expected_lines[13].size(), 49u);
  EXPECT_EQ(expected_lines[15].size(), 49u);
  EXPECT_EQ(expected_lines[17].size(), 22u);
  EXPECT_EQ(expected_lines[21].size(), 52u);
  // The old file has more and longer lines than the new one, so any remainder left behind would
  // show in the byte comparison.
  write_lines(cad_handover_file_name, std::vector<std::string>(40, std::string(70, 'x')));
  write_cad_handover_file(program_);
  EXPECT_TRUE(recorded_errors().empty());
  EXPECT_EQ(read_bytes(cad_handover_file_name), crlf_lines(expected_lines));
  EXPECT_EQ(program_.plate.stud_end_code, 112);
}

TEST_F(cad_file, angled_ends_and_plates_below_20_mm) {
  contact_plate_values& plate = program_.plate;
  // An upper-case letter here, a lower-case one in SetUp.
  plate.decided_end_type = "W";
  plate.stud_end_text = "abgewinkelt";
  // Just under the 20 mm of SetUp, which turns the last line from 111 to 112; the thickness itself
  // is written unrounded.
  plate.plate_thickness = 19.5f;
  write_cad_handover_file(program_);
  const std::vector<std::string> lines = read_lines(cad_handover_file_name);
  // An assertion that ends the test, because the indices below reach up to 30 and would run past
  // the end of a shorter file.
  ASSERT_EQ(lines.size(), 31u);
  EXPECT_EQ(lines[19], "Bolzen - Ende ist abgewinkelt  111 = Schlaufe  112 = gerades Ende");
  EXPECT_EQ(lines[20], " 111 ");
  EXPECT_EQ(lines[9], " 19.5 ");
  EXPECT_EQ(lines[30], " 112 ");
  EXPECT_EQ(plate.stud_end_code, 111);
}

TEST(cad_values, rounded_weight_edge_and_axis_distances) {
  // floor((w + 0.05) x 10) / 10.
  EXPECT_FLOAT_EQ(cad_weight_value(12.25f), 12.3f);
  // 12.29 x 10 = 122.9 -> 122 gives 12.2; in the next case 0.09 x 10 = 0.9 -> 0, so a very small
  // weight becomes 0.
  EXPECT_FLOAT_EQ(cad_weight_value(12.24f), 12.2f);
  EXPECT_FLOAT_EQ(cad_weight_value(0.04f), 0);
  // (6.75 + 0.05) x 10 = 68 exactly: 6.8, not 6.7.
  EXPECT_FLOAT_EQ(cad_weight_value(6.75f), 6.8f);
  // floor(e + 0.4).
  EXPECT_EQ(cad_edge_distance_value(37.5f), 37);
  // 38.15 -> 38, whereas 37.5 gives 37.9 -> 37: the step to the next millimetre comes at a
  // fraction of 0.6, not 0.5.
  EXPECT_EQ(cad_edge_distance_value(37.75f), 38);
  EXPECT_EQ(cad_edge_distance_value(32), 32);
  // (250 - 2 x 37.5) / (4 - 1) = 58.33 -> 58; (150 - 64) / 1 = 86.
  EXPECT_EQ(cad_axis_distance_value(250, 37.5f, 4), 58);
  EXPECT_EQ(cad_axis_distance_value(150, 32, 2), 86);
}

TEST_F(cad_file, the_heaviest_plate_of_the_passes_stays) {
  struct pass {
    // 0 marks a single design, whose weight is not kept for a comparison; the compared passes
    // count from 1.
    float pass_number;
    float weight;  // kg; the plate height marks the pass: 100 x pass_number + 100
    float system_type;
  };
  struct decision_case {
    const char* name;
    std::vector<pass> passes;
    // Tells which pass wrote last: 300 means pass 2, since 100 x 2 + 100 = 300.
    float height_in_file;
    // The unrounded weight of the pass whose plate is in the file, or 0 after a single design.
    float cad_file_weight;
  };
  const decision_case cases[] = {
      {"a single design keeps the weight at 0", {{0, 5, 0}}, 100, 0},
      {"an equal weight rewrites", {{1, 5, 2}, {2, 5, 2}}, 300, 5},
      {"a lighter pass 2 keeps pass 1", {{1, 5, 2}, {2, 4, 2}}, 200, 5},
      {"both print 5.0, the unrounded weight decides", {{1, 5.04f, 2}, {2, 5.01f, 2}}, 200, 5.04f},
      {"pass 3 heavier than pass 1", {{1, 5, 5}, {2, 4, 5}, {3, 6, 5}}, 400, 6},
      {"pass 3 compared with pass 1, not pass 2", {{1, 5, 5}, {2, 4, 5}, {3, 4.5f, 5}}, 200, 5},
      {"pass 2 heaviest", {{1, 5, 5}, {2, 6, 5}, {3, 5.5f, 5}}, 300, 6},
      // A missing "KP1max.wll" reads type 0: still compared.
      {"pass 3 of type 0 lighter", {{1, 5, 5}, {2, 4, 5}, {3, 1, 0}}, 200, 5},
      {"pass 3 of type 0 heavier", {{1, 5, 5}, {2, 4, 5}, {3, 7, 0}}, 400, 7},
  };
  for (const decision_case& c : cases) {
    std::filesystem::remove(cad_handover_file_name);
    contact_plate_values& plate = program_.plate;
    // Without this reset the weight kept from the previous case could stop pass 1 from writing its
    // file.
    plate.cad_file_weight = 0;
    for (const pass& p : c.passes) {
      plate.pass_number = p.pass_number;
      plate.plate_weight = p.weight;
      plate.canopy_system_type = p.system_type;
      plate.plate_height = 100 * p.pass_number + 100;
      // The passes share one program_, so the weight kept by one call is what the next call
      // compares with.
      write_cad_handover_file(program_);
    }
    const std::vector<std::string> lines = read_lines(cad_handover_file_name);
    ASSERT_EQ(lines.size(), 31u) << c.name;
    // GCC 12: a character before a text, not a literal (cmake/gcc12_work_arounds.md).
    EXPECT_EQ(lines[7], ' ' + std::to_string(static_cast<int>(c.height_in_file)) + ' ') << c.name;
    // Exact equality is intended: the weight is kept as given, so 5.04 must not come back as 5.0.
    EXPECT_EQ(plate.cad_file_weight, c.cad_file_weight) << c.name;
  }
}

TEST_F(cad_file, a_file_that_cannot_be_created_gives_one_error_screen) {
  // A folder of the same name makes opening the file for writing fail.
  std::filesystem::create_directory(cad_handover_file_name);
  program_.plate.pass_number = 1;
  program_.plate.plate_weight = 7;
  write_cad_handover_file(program_);
  // The open's screen names the file; its 31 lines are dropped without one.
  EXPECT_EQ(recorded_errors(), (std::vector<int>{70}));
  // The weight is kept even though no file was written, so a later pass would be compared with 7.
  EXPECT_EQ(program_.plate.cad_file_weight, 7);
  EXPECT_TRUE(std::filesystem::is_directory(cad_handover_file_name));
}

}  // namespace

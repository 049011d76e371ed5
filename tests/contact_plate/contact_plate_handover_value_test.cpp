// The sizes and counts of a load hand-over file that a pass refuses,
// naming the file and its line: the messages of a record (unit tests), and
// whole runs of the built program that refuse a file of each pass before
// it designs, or design what the bounds let through.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "contact_plate_test_support.h"
#include "handover_value_refusal.h"
#include "listing_test_support.h"
#include "program_folder_fixture.h"
#include "screen_words.h"
#include "stale_result_files.h"

namespace {

// A record as the canopy writes it for a 300 x 400 mm section: plate 200 x
// 150 x 12 mm, 2 x 2 studs of 12 mm, 300 mm long.
wll_record canopy_record() {
  wll_record r;
  r.canopy_system_type = 2;
  r.precast_section_width = 300;
  r.precast_section_depth = 400;
  r.wll_plate_height = 200;
  r.wll_plate_width = 150;
  r.wll_stud_diameter = 12;
  r.wll_studs_per_row = 2;
  r.wll_stud_rows = 2;
  r.wll_stud_length = 300;
  r.wll_plate_thickness = 12;
  r.wll_auto = 1;
  return r;
}

const std::string file = "Lastdatei KP2max.wll, ";
std::string negative(int line, const std::string& words) {
  return file + "Zeile " + std::to_string(line) + ": " + words +
         " mm ist unzulaessig: sie darf nicht negativ sein.";
}
std::string below_100(int line, const std::string& words) {
  return file + "Zeile " + std::to_string(line) + ": " + words +
         " mm ist unzulaessig: erlaubt sind mindestens 100 mm.";
}

TEST(refused_handover_value_lines, name_the_file_and_line_of_each_size_the_design_would_change) {
  struct value_case {
    const char* name;
    std::vector<std::pair<float wll_record::*, float>> changed;  // from canopy_record()
    std::vector<std::string> lines;                              // none: designed
  };
  const value_case cases[] = {
      {"as the canopy writes it", {}, {}},
      // Section sides: as typed into kv_konta.inp, 0 (the design's 100 mm)
      // or at least 100 mm; a negative one says so.
      {"section 0 x 0",
       {{&wll_record::precast_section_width, 0}, {&wll_record::precast_section_depth, 0}},
       {}},
      {"section 100 x 100",
       {{&wll_record::precast_section_width, 100}, {&wll_record::precast_section_depth, 100}},
       {}},
      {"width -300",
       {{&wll_record::precast_section_width, -300}},
       {negative(3, "Querschnittsbreite -300")}},
      {"width -0.5",
       {{&wll_record::precast_section_width, -0.5f}},
       {negative(3, "Querschnittsbreite -0.5")}},
      {"depth 99.9",
       {{&wll_record::precast_section_depth, 99.9f}},
       {below_100(4, "Querschnittshoehe 99.9")}},
      {"depth 0.5",
       {{&wll_record::precast_section_depth, 0.5f}},
       {below_100(4, "Querschnittshoehe 0.5")}},
      // Plate and stud: not negative; 0 and a small side are the design's
      // to replace, as typed into kv_konta.inp.
      {"plate and stud 0",
       {{&wll_record::wll_plate_height, 0},
        {&wll_record::wll_plate_width, 0},
        {&wll_record::wll_stud_length, 0},
        {&wll_record::wll_plate_thickness, 0}},
       {}},
      {"plate 50 x 50",
       {{&wll_record::wll_plate_height, 50}, {&wll_record::wll_plate_width, 50}},
       {}},
      {"plate height -200",
       {{&wll_record::wll_plate_height, -200}},
       {negative(10, "Plattenhoehe -200")}},
      {"plate width -150",
       {{&wll_record::wll_plate_width, -150}},
       {negative(11, "Plattenbreite -150")}},
      {"stud length -10",
       {{&wll_record::wll_stud_length, -10}},
       {negative(15, "Bolzenlaenge -10")}},
      {"plate thickness -12",
       {{&wll_record::wll_plate_thickness, -12}},
       {negative(17, "Plattendicke -12")}},
      // Counts: at most 100 by the magnitude.
      {"counts 100 and -100",
       {{&wll_record::wll_studs_per_row, 100}, {&wll_record::wll_stud_rows, -100}},
       {}},
      {"counts 101 and -101",
       {{&wll_record::wll_studs_per_row, 101}, {&wll_record::wll_stud_rows, -101}},
       {file + "Zeile 13: Bolzen je Reihe 101 ist unzulaessig: erlaubt sind hoechstens 100.",
        file + "Zeile 14: Anzahl Bolzenreihen -101 ist unzulaessig: erlaubt ist ein Betrag von "
               "hoechstens 100."}},
      // What the canopy writes for a section typed -300 x -400 mm: plate
      // width -400 raised to 100, height 150; stud length -400 - 100.
      {"the canopy's files of a -300 x -400 section",
       {{&wll_record::precast_section_width, -300},
        {&wll_record::precast_section_depth, -400},
        {&wll_record::wll_plate_height, 150},
        {&wll_record::wll_plate_width, 100},
        {&wll_record::wll_stud_length, -500}},
       {negative(3, "Querschnittsbreite -300"), negative(4, "Querschnittshoehe -400"),
        negative(15, "Bolzenlaenge -500")}},
      // In line order, counts among the sizes.
      {"all in line order",
       {{&wll_record::wll_plate_thickness, -1},
        {&wll_record::wll_stud_length, -1},
        {&wll_record::wll_studs_per_row, 200},
        {&wll_record::wll_plate_height, -1},
        {&wll_record::precast_section_width, 80}},
       {below_100(3, "Querschnittsbreite 80"), negative(10, "Plattenhoehe -1"),
        file + "Zeile 13: Bolzen je Reihe 200 ist unzulaessig: erlaubt sind hoechstens 100.",
        negative(15, "Bolzenlaenge -1"), negative(17, "Plattendicke -1")}},
  };
  for (const value_case& c : cases) {
    SCOPED_TRACE(c.name);
    wll_record record = canopy_record();
    for (const auto& [field, value] : c.changed) record.*field = value;
    EXPECT_EQ(refused_handover_value_lines(record, "KP2max.wll"), c.lines);
  }
}

class contact_plate_handover_value_run : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_.add_program("contact_plate");
    folder_.add_sample_file("projekt.dat");
    folder_.add_sample_file("material.dat");
    const std::array<std::string, 18> mode_1 = {"1", "300", "500", "5",   "10", "5",
                                                "0", "50",  "200", "150", "12", "14",
                                                "2", "2",   "200", "0",   "g",  "1"};
    folder_.write_file("kv_konta.inp", crlf_lines(input_file_lines(mode_1, "Kontaktplatte")));
  }

  temporary_program_folder folder_;
};

TEST_F(contact_plate_handover_value_run, a_refused_size_ends_the_run_naming_its_file_and_line) {
  // Guards a negative size of a hand-over file designed as another plate
  // (a -300 mm section as 100 mm) with no word of it in the listing.
  struct run_case {
    const char* name;
    int kp2_min_type;                 // 4: KP1max.wll is read in pass 3
    const char* file;                 // the file changed
    std::size_t line;                 // its line
    const char* text;                 // written there
    std::vector<std::string> screen;  // none: the run designs
    std::string listed;               // a listing line of a run that designs
  };
  const run_case cases[] = {
      {"KP2max section -300",
       2,
       "KP2max.wll",
       3,
       "-300 ",
       {"Eingabe-Fehler in KP2max.wll",
        "Lastdatei KP2max.wll, Zeile 3: Querschnittsbreite -300 mm ist unzulaessig: sie darf "
        "nicht negativ sein."},
       ""},
      // Pass 3, after two passes have written their listing.
      {"KP1max plate thickness -14",
       4,
       "KP1max.wll",
       17,
       "-14 ",
       {"Eingabe-Fehler in KP1max.wll",
        "Lastdatei KP1max.wll, Zeile 17: Plattendicke -14 mm ist unzulaessig: sie darf nicht "
        "negativ sein."},
       ""},
      {"KP2min section depth 80",
       2,
       "KP2min.wll",
       4,
       " 80 ",
       {"Eingabe-Fehler in KP2min.wll",
        "Lastdatei KP2min.wll, Zeile 4: Querschnittshoehe 80 mm ist unzulaessig: erlaubt sind "
        "mindestens 100 mm."},
       ""},
      // 0 leaves the section width to the design's 100 mm, as typed.
      {"KP2max section width 0", 2, "KP2max.wll", 3, " 0 ", {}, "Breite (mm)            =  100 "},
  };
  for (const run_case& c : cases) {
    SCOPED_TRACE(c.name);
    for (const char* name : {"KP2max.wll", "KP2min.wll", "KP1max.wll"}) {
      std::vector<std::string> lines = handover_lines(c.kp2_min_type);
      if (std::string(name) == c.file) lines.at(c.line - 1) = c.text;
      folder_.write_file(name, crlf_lines(lines));
    }
    plant_stale_result_files(folder_, refused_run_files);
    const program_run_result result = folder_.run("contact_plate");
    EXPECT_EQ(occurrences(result.standard_output, "ACHTUNG ! Fehler"), 0) << result.standard_output;
    if (c.screen.empty()) {
      EXPECT_NE(result.exit_status, 2) << result.standard_output;
      EXPECT_TRUE(has_line(split_crlf_lines(folder_.read_file("ergebnis.003")), c.listed));
      continue;
    }
    EXPECT_EQ(result.exit_status, 2);
    std::vector<std::string> screen = c.screen;
    screen.emplace_back("Die Kontaktplatte wird nicht berechnet.");
    EXPECT_TRUE(words_in_order(result.standard_output, screen));
    EXPECT_EQ(occurrences(screen_words(result.standard_output), "Zeile "), 1);
    expect_result_files_gone(folder_, refused_run_files);
  }
}

}  // namespace

// The values of a load hand-over file that the contact plate refuses,
// naming the file and its line: the messages of a record (unit tests), and
// whole runs of the built program that refuse the faults of every file
// before the first pass designs, or design what the bounds let through.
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
const std::string width_source = " (Breite des Fertigteilquerschnitts, kv_vorda.inp Zeile 25)";
const std::string depth_source = " (Hoehe des Fertigteilquerschnitts, kv_vorda.inp Zeile 27)";
// The stud length the canopy forms from the depth written on line 4.
std::string stud_source(const std::string& depth) {
  return " (Hoehe des Fertigteilquerschnitts " + depth + " mm - 100 mm, kv_vorda.inp Zeile 27)";
}
std::string refused(int line, const std::string& value, const std::string& reason) {
  return file + "Zeile " + std::to_string(line) + ": " + value + " ist unzulaessig: " + reason;
}
std::string negative(int line, const std::string& value) {
  return refused(line, value, "sie darf nicht negativ sein.");
}
std::string below_100(int line, const std::string& value) {
  return refused(line, value, "erlaubt sind mindestens 100 mm.");
}
std::string no_magnitude(int line, const std::string& value) {
  return refused(line, value, "das Vordachprogramm schreibt hier keinen negativen Wert.");
}

// The messages of a record's refused values, every line read cleanly
// unless `clean` says otherwise.
std::vector<std::string> refused_lines(const wll_record& record,
                                       const wll_clean_lines& clean = every_wll_line_clean) {
  input_faults faults;
  add_refused_handover_values(record, "KP2max.wll", clean, faults);
  std::vector<std::string> lines;
  for (const input_fault& fault : faults.found) lines.push_back(handover_fault_message(fault));
  return lines;
}

TEST(refused_handover_values, name_the_file_and_line_of_each_value_the_canopy_never_writes) {
  struct value_case {
    const char* name;
    std::vector<std::pair<float wll_record::*, float>> changed;  // from canopy_record()
    std::vector<std::string> lines;                              // none: designed
  };
  const value_case cases[] = {
      {"as the canopy writes it", {}, {}},
      // System type: the canopy's six.
      {"type 1", {{&wll_record::canopy_system_type, 1}}, {}},
      {"type 6", {{&wll_record::canopy_system_type, 6}}, {}},
      {"type 7",
       {{&wll_record::canopy_system_type, 7}},
       {refused(2, "Systemtyp des Vordachs 7",
                "das Vordachprogramm schreibt die Systemtypen 1 bis 6.")}},
      {"type 0",
       {{&wll_record::canopy_system_type, 0}},
       {refused(2, "Systemtyp des Vordachs 0",
                "das Vordachprogramm schreibt die Systemtypen 1 bis 6.")}},
      {"type -6",
       {{&wll_record::canopy_system_type, -6}},
       {refused(2, "Systemtyp des Vordachs -6",
                "das Vordachprogramm schreibt die Systemtypen 1 bis 6.")}},
      {"type 4.5",
       {{&wll_record::canopy_system_type, 4.5f}},
       {refused(2, "Systemtyp des Vordachs 4.5",
                "das Vordachprogramm schreibt die Systemtypen 1 bis 6.")}},
      // Section sides: as typed into kv_konta.inp, 0 (the design's 100 mm)
      // or at least 100 mm; each is the value typed into the canopy.
      {"section 0 x 0",
       {{&wll_record::precast_section_width, 0}, {&wll_record::precast_section_depth, 0}},
       {}},
      {"section 100 x 100",
       {{&wll_record::precast_section_width, 100}, {&wll_record::precast_section_depth, 100}},
       {}},
      {"width -300",
       {{&wll_record::precast_section_width, -300}},
       {negative(3, "Querschnittsbreite -300 mm" + width_source)}},
      {"width -0.5",
       {{&wll_record::precast_section_width, -0.5f}},
       {negative(3, "Querschnittsbreite -0.5 mm" + width_source)}},
      {"depth 99.9",
       {{&wll_record::precast_section_depth, 99.9f}},
       {below_100(4, "Querschnittshoehe 99.9 mm" + depth_source)}},
      // Loads, eccentricity, load distance, stud diameter and projection:
      // the canopy writes magnitudes and its own constants.
      {"negative loads and start values",
       {{&wll_record::wll_moment, -12.5f},
        {&wll_record::wll_shear, -15},
        {&wll_record::wll_horizontal_force, -2.03125f},
        {&wll_record::wll_eccentricity, -0.8125f},
        {&wll_record::wll_load_distance, -3},
        {&wll_record::wll_stud_diameter, -12},
        {&wll_record::wll_stud_projection, -6}},
       {no_magnitude(5, "Moment M -12.5 kNm"), no_magnitude(6, "Querkraft V -15 kN"),
        no_magnitude(7, "Horizontalkraft H -2.03125 kN"), no_magnitude(8, "Ausmitte e -0.8125 mm"),
        no_magnitude(9, "Lastabstand a -3 mm"), no_magnitude(12, "Bolzendurchmesser -12 mm"),
        no_magnitude(16, "Ueberstand f -6 mm")}},
      {"loads and start values 0",
       {{&wll_record::wll_moment, 0},
        {&wll_record::wll_stud_diameter, 0},
        {&wll_record::wll_eccentricity, 0}},
       {}},
      // Plate: not negative; 0 and a small side are the design's to
      // replace, as typed into kv_konta.inp.
      {"plate 0", {{&wll_record::wll_plate_height, 0}, {&wll_record::wll_plate_width, 0}}, {}},
      {"plate thickness 0", {{&wll_record::wll_plate_thickness, 0}}, {}},
      {"plate 50 x 50",
       {{&wll_record::wll_plate_height, 50}, {&wll_record::wll_plate_width, 50}},
       {}},
      {"plate height -200",
       {{&wll_record::wll_plate_height, -200}},
       {negative(10, "Plattenhoehe -200 mm")}},
      {"plate width -150",
       {{&wll_record::wll_plate_width, -150}},
       {negative(11, "Plattenbreite -150 mm")}},
      {"plate thickness -12",
       {{&wll_record::wll_plate_thickness, -12}},
       {negative(17, "Plattendicke -12 mm")}},
      // Stud length, the depth less 100 mm: above 0. Where line 4 gives it,
      // the message names the canopy's input; otherwise the file was changed.
      {"stud length 0.1", {{&wll_record::wll_stud_length, 0.1f}}, {}},
      {"stud length 0 of a 100 mm section",
       {{&wll_record::precast_section_depth, 100}, {&wll_record::wll_stud_length, 0}},
       {refused(15, "Bolzenlaenge 0 mm" + stud_source("100"), "sie muss groesser als 0 sein.")}},
      {"stud length -100 of a 0 mm section",
       {{&wll_record::precast_section_depth, 0}, {&wll_record::wll_stud_length, -100}},
       {negative(15, "Bolzenlaenge -100 mm" + stud_source("0"))}},
      // A decimal depth: 20.1 - 100 is -79.9 on the decimals.
      {"stud length -79.9 of a 20.1 mm section",
       {{&wll_record::precast_section_depth, 20.1f}, {&wll_record::wll_stud_length, -79.9f}},
       {below_100(4, "Querschnittshoehe 20.1 mm" + depth_source),
        negative(15, "Bolzenlaenge -79.9 mm" + stud_source("20.1"))}},
      {"stud length -10 of a 400 mm section",
       {{&wll_record::wll_stud_length, -10}},
       {negative(15, "Bolzenlaenge -10 mm")}},
      {"stud length 0 of a 400 mm section",
       {{&wll_record::wll_stud_length, 0}},
       {refused(15, "Bolzenlaenge 0 mm", "sie muss groesser als 0 sein.")}},
      // Counts: not negative, at most 100.
      {"counts 100 and 0",
       {{&wll_record::wll_studs_per_row, 100}, {&wll_record::wll_stud_rows, 0}},
       {}},
      {"counts 101 and -2",
       {{&wll_record::wll_studs_per_row, 101}, {&wll_record::wll_stud_rows, -2}},
       {refused(13, "Bolzen je Reihe 101", "erlaubt sind hoechstens 100."),
        no_magnitude(14, "Anzahl Bolzenreihen -2")}},
      // Automatic dimensioning: above 0, the canopy writes 1.
      {"automatic 2", {{&wll_record::wll_auto, 2}}, {}},
      {"automatic -1",
       {{&wll_record::wll_auto, -1}},
       {refused(19, "Automatische Bemessung -1", "das Vordachprogramm schreibt 1 (ja).")}},
      {"automatic 0",
       {{&wll_record::wll_auto, 0}},
       {refused(19, "Automatische Bemessung 0", "das Vordachprogramm schreibt 1 (ja).")}},
      // What the canopy would write for a section typed -300 x -400 mm: plate
      // width -400 raised to 100, height 150; stud length -400 - 100.
      {"the canopy's files of a -300 x -400 section",
       {{&wll_record::precast_section_width, -300},
        {&wll_record::precast_section_depth, -400},
        {&wll_record::wll_plate_height, 150},
        {&wll_record::wll_plate_width, 100},
        {&wll_record::wll_stud_length, -500}},
       {negative(3, "Querschnittsbreite -300 mm" + width_source),
        negative(4, "Querschnittshoehe -400 mm" + depth_source),
        negative(15, "Bolzenlaenge -500 mm" + stud_source("-400"))}},
      // In line order, counts among the sizes.
      {"all in line order",
       {{&wll_record::wll_auto, 0},
        {&wll_record::wll_plate_thickness, -1},
        {&wll_record::wll_stud_length, -1},
        {&wll_record::wll_studs_per_row, 200},
        {&wll_record::wll_plate_height, -1},
        {&wll_record::precast_section_width, 80}},
       {below_100(3, "Querschnittsbreite 80 mm" + width_source), negative(10, "Plattenhoehe -1 mm"),
        refused(13, "Bolzen je Reihe 200", "erlaubt sind hoechstens 100."),
        negative(15, "Bolzenlaenge -1 mm"), negative(17, "Plattendicke -1 mm"),
        refused(19, "Automatische Bemessung 0", "das Vordachprogramm schreibt 1 (ja).")}},
  };
  for (const value_case& c : cases) {
    SCOPED_TRACE(c.name);
    wll_record record = canopy_record();
    for (const auto& [field, value] : c.changed) record.*field = value;
    EXPECT_EQ(refused_lines(record), c.lines);
  }
}

TEST(refused_handover_values, the_stud_end_takes_the_answers_of_the_input_file) {
  struct end_case {
    const char* text;
    bool refused;
  };
  for (const end_case c : {end_case{"w", false}, end_case{"G", false}, end_case{"", false},
                           end_case{"x", true}, end_case{"ja", true}}) {
    SCOPED_TRACE(c.text);
    wll_record record = canopy_record();
    record.wll_end_type = c.text;
    record.wll_auto = 0;  // line 19 after it
    std::vector<std::string> expected;
    if (c.refused) {
      expected.push_back(file + "Zeile 18: Bolzenende \"" + c.text +
                         "\" ist unzulaessig: zulaessig sind g (gerade) und w (abgewinkelt).");
    }
    expected.push_back(
        refused(19, "Automatische Bemessung 0", "das Vordachprogramm schreibt 1 (ja)."));
    EXPECT_EQ(refused_lines(record), expected);
  }
}

TEST(refused_handover_values, a_line_that_did_not_read_cleanly_is_not_looked_at) {
  // Guards false messages about a faulty line, which reads 0: a stud length
  // of 0, or one formed from a depth that line 4 does not hold.
  wll_record record = canopy_record();
  record.precast_section_depth = 0;  // line 4 faulty
  record.wll_stud_length = -100;
  record.wll_auto = 0;  // line 19 faulty
  wll_clean_lines clean = every_wll_line_clean;
  clean[4] = false;
  clean[19] = false;
  EXPECT_EQ(refused_lines(record, clean),
            std::vector<std::string>{negative(15, "Bolzenlaenge -100 mm")});
  clean[15] = false;
  EXPECT_TRUE(refused_lines(record, clean).empty());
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

TEST_F(contact_plate_handover_value_run, a_faulty_file_ends_the_run_naming_its_file_and_line) {
  // Guards a hand-over file read leniently: a negative size designed as
  // another plate (a -300 mm section as 100 mm), a text read as 0, a file
  // cut short met with an error screen per line; and a refusal after a pass
  // had designed, naming only that pass's file.
  struct edit {
    const char* file;
    std::size_t line;  // 0: the file cut after `text` lines
    const char* text;
  };
  struct run_case {
    const char* name;
    int kp2_min_type;  // 4: KP1max.wll is read in pass 3
    std::vector<edit> edits;
    std::vector<std::string> screen;  // none: the run designs
    std::string listed;               // a listing line of a run that designs
  };
  const run_case cases[] = {
      {"KP2max section -300",
       2,
       {{"KP2max.wll", 3, "-300 "}},
       {"Eingabe-Fehler in KP2max.wll",
        "Lastdatei KP2max.wll, Zeile 3: Querschnittsbreite -300 mm (Breite des "
        "Fertigteilquerschnitts, kv_vorda.inp Zeile 25) ist unzulaessig: sie darf nicht negativ "
        "sein."},
       ""},
      // Pass 3: refused before pass 1 designs.
      {"KP1max plate thickness -14",
       4,
       {{"KP1max.wll", 17, "-14 "}},
       {"Eingabe-Fehler in KP1max.wll",
        "Lastdatei KP1max.wll, Zeile 17: Plattendicke -14 mm ist unzulaessig: sie darf nicht "
        "negativ sein."},
       ""},
      {"KP2min section depth 80",
       2,
       {{"KP2min.wll", 4, " 80 "}},
       {"Eingabe-Fehler in KP2min.wll",
        "Lastdatei KP2min.wll, Zeile 4: Querschnittshoehe 80 mm (Hoehe des "
        "Fertigteilquerschnitts, kv_vorda.inp Zeile 27) ist unzulaessig: erlaubt sind mindestens "
        "100 mm."},
       ""},
      {"KP2max text on the moment's line",
       2,
       {{"KP2max.wll", 5, "abc"}},
       {"Eingabe-Fehler in KP2max.wll",
        "Lastdatei KP2max.wll, Zeile 5 (Moment M [kNm]): \"abc\" ist keine Zahl"},
       ""},
      // Two files, each with its fault, in one refusal and in pass order.
      {"KP2max empty, KP1max cut after line 9",
       5,
       {{"KP1max.wll", 0, "9"}, {"KP2max.wll", 0, "0"}},
       {"Eingabe-Fehler in KP2max.wll und KP1max.wll",
        "Lastdatei KP2max.wll, Zeile 1 (Titel) fehlt: die Datei ist leer.",
        "Lastdatei KP1max.wll, Zeile 10 (Plattenhoehe [mm]) fehlt: die Datei endet nach Zeile 9."},
       ""},
      // 0 leaves the section width to the design's 100 mm, as typed.
      {"KP2max section width 0",
       2,
       {{"KP2max.wll", 3, " 0 "}},
       {},
       "Breite (mm)            =  100 "},
  };
  for (const run_case& c : cases) {
    SCOPED_TRACE(c.name);
    for (const char* name : {"KP2max.wll", "KP2min.wll", "KP1max.wll"}) {
      std::vector<std::string> lines = handover_lines(c.kp2_min_type);
      for (const edit& e : c.edits) {
        if (std::string(name) != e.file) continue;
        if (e.line == 0) {
          lines.resize(std::stoul(e.text));
        } else {
          lines.at(e.line - 1) = e.text;
        }
      }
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
    screen.push_back(handover_source_line);
    screen.emplace_back("Die Kontaktplatte wird nicht berechnet.");
    EXPECT_TRUE(words_in_order(result.standard_output, screen));
    // One message per fault: no other line is named.
    EXPECT_EQ(occurrences(screen_words(result.standard_output), "Lastdatei "),
              static_cast<int>(c.screen.size()) - 1);
    expect_result_files_gone(folder_, refused_run_files);
  }
}

}  // namespace

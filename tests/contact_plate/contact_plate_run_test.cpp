// Whole runs of the built contact-plate program in a temporary program
// folder, headless, with no keys (end of input answers every error screen).
//
// What these runs check is the frame: the cover, the lines around the
// blocks of the passes (each block is reduced to one mark here; its lines
// are checked by hand-worked runs elsewhere), the passes over the load
// hand-over files and the refusal of missing or unreadable ones, and of
// faulty input lines.
//
// Cover values worked out by hand: a project value of L characters is
// centred in 65 columns with 33 - INT(L / 2) blanks before it (the 65
// characters of 62 blanks + value + 62 blanks from position
// INT((124 + L) / 2) - 32 on, counting from 1); value 4 is padded to 66
// columns, the order number to 20; position and title as read, padded to 20
// and 66.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "contact_plate_test_support.h"
#include "listing_test_support.h"
#include "program_folder_fixture.h"
#include "screen_words.h"
#include "stale_result_files.h"

namespace {

const std::initializer_list<std::string> project_file = {
    "KV-Statik Projektdatei",
    "Bauvorhaben:",
    "Neubau Fertigteilhalle",  // L 22: 33 - 11 = 22 blanks before, 65 - 22 - 22 = 21 after
    "Bauort:",
    "Industriestrasse 5",  // L 18: 24 before, 23 after
    "Ort:",
    "54321 Beispielstadt",  // L 19: 24 before, 22 after
    "Bauherr:",
    "Bauherr: Beispiel AG",  // 20 + 46 = 66
    "Auftragsnummer:",
    "2025-042",  // 8 + 12 = 20
    "Bauteil:",
    "Fertigteilbau",  // L 13: 27 before, 25 after
    "Fusszeile:",
    "Tragwerksplanung Nord",  // L 21: 23 before, 21 after
};
const std::string project_line_1 = blanks(22) + "Neubau Fertigteilhalle" + blanks(21);
const std::string project_line_2 = blanks(24) + "Industriestrasse 5" + blanks(23);
const std::string project_line_3 = blanks(24) + "54321 Beispielstadt" + blanks(22);
const std::string project_line_4 = "Bauherr: Beispiel AG" + blanks(46);
const std::string order_number = "2025-042" + blanks(12);
const std::string project_line_6 = blanks(27) + "Fertigteilbau" + blanks(25);
const std::string project_line_7 = blanks(23) + "Tragwerksplanung Nord" + blanks(21);

const std::string choose_kp2 = "Bitte massgebende Berechnung fuer Kontaktplatte KP2 auswaehlen!";
const std::string block_mark = "<block of a pass>";

class contact_plate_run : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_.add_program("contact_plate");
    folder_.write_lines("projekt.dat", project_file);
    // DIN 1045-1, C 30/37, BSt 500S(B), S 235.
    folder_.write_lines("material.dat", {"KV-Statik Materialdatei", "Normauswahl", "DIN 1045-1",
                                         "Beton B", "25", "Betonstahl", "500", "Beton C", "30",
                                         "Betonstahl", "503", "Baustahl", "235", "Holz", "113"});
  }

  // "kv_konta.inp" with the given input mode and the sample's plate.
  void write_input(const std::string& mode) {
    folder_.write_file("kv_konta.inp", crlf_lines(input_file_lines(
                                           {mode, "300", "500", "5", "10", "5", "0", "50", "200",
                                            "150", "12", "14", "2", "2", "200", "0", "g", "1"},
                                           "Kontaktplatte Achse B")));
  }

  // The three hand-over files of a canopy run; 0 leaves a file out.
  void write_handover_files(int kp2_max_type, int kp2_min_type, int kp1_max_type) {
    const std::pair<const char*, int> files[] = {
        {"KP2max.wll", kp2_max_type}, {"KP2min.wll", kp2_min_type}, {"KP1max.wll", kp1_max_type}};
    for (const auto& [name, type] : files) {
      if (type > 0) folder_.write_file(name, crlf_lines(handover_lines(type)));
    }
  }

  static std::string expected_cover(const std::string& position_number,
                                    const std::string& title_line) {
    return crlf_lines({ruler_61, suite_header(), ruler_66, project_line_1, project_line_2,
                       project_line_3, ruler_66, project_line_4,
                       "Auftrags Nr. " + order_number + "Position Nr. " + position_number,
                       title_line, ruler_66, project_line_6, " "});
  }
  static std::string suite_header() {
    return "KV-Statik Tragwerksplanung Beton/Stahl/Holz " + today() + " Seite:";
  }

  // The frame of a listing of `passes` blocks: " " of the opening, each
  // block, the lines between the passes, the footer. A run from the input
  // file is one block.
  static std::vector<std::string> expected_frame(int passes) {
    std::vector<std::string> lines = {" ", block_mark};
    if (passes >= 2)
      lines.insert(lines.end(), {" ", " ", choose_kp2, std::string(63, '='), " ", " ", block_mark});
    if (passes >= 3) lines.insert(lines.end(), {" ", " ", block_mark});
    lines.insert(lines.end(), {" ", ruler_66, project_line_7, " "});
    return lines;
  }

  // The listing file with each block, from its title line " ",
  // "KONTAKTPLATTEN" to the end of its sketch and the pass's empty print,
  // replaced by one mark. The sketch ends with a line of 22 blanks that the
  // empty print closes, or (a plate of 20 mm or more) 22 blanks and the
  // weld label, followed by the empty line of the print.
  std::vector<std::string> listing_frame() const {
    const std::vector<std::string> lines = split_crlf_lines(folder_.read_file("ergebnis.003"));
    std::vector<std::string> frame;
    for (std::size_t i = 0; i < lines.size(); ++i) {
      if (!(lines[i] == " " && i + 1 < lines.size() && lines[i + 1] == "KONTAKTPLATTEN")) {
        frame.push_back(lines[i]);
        continue;
      }
      std::size_t end = i + 1;
      while (end < lines.size() && lines[end].rfind(blanks(22) + " a=", 0) != 0 &&
             lines[end] != blanks(22)) {
        ++end;
      }
      if (end < lines.size() && lines[end] != blanks(22)) ++end;  // the empty print's line
      frame.push_back(block_mark);
      i = end;
    }
    return frame;
  }

  program_run_result run() { return folder_.run("contact_plate"); }

  temporary_program_folder folder_;
};

const std::string position_7 = "Pos. 7" + blanks(14);
const std::string title_b = "Kontaktplatte Achse B" + blanks(45);

TEST_F(contact_plate_run, the_sample_folder_runs_to_its_end) {
  folder_.add_sample_file("kv_konta.inp");
  folder_.add_sample_file("material.dat");
  folder_.add_sample_file("projekt.dat");
  // The sketch of another program's run: the plate's listing has none.
  folder_.write_file("ergebnis.bmp", "sketch of another program");
  const program_run_result result = run();
  EXPECT_EQ(result.exit_status, 0) << result.standard_output;
  EXPECT_EQ(occurrences(result.standard_output, "ACHTUNG ! Fehler "), 0);
  EXPECT_FALSE(folder_.has_file("ergebnis.bmp"));
  EXPECT_EQ(split_crlf_lines(folder_.read_file("ergebnis.001")).size(), 13u);
  const std::vector<std::string> frame = listing_frame();
  ASSERT_EQ(frame.size(), 6u);
  EXPECT_EQ(frame[0], " ");
  EXPECT_EQ(frame[1], block_mark);
  EXPECT_EQ(frame[3], ruler_66);
}

TEST_F(contact_plate_run, mode_0_designs_once_and_opens_no_handover_file) {
  // An empty line is the mode 0 left out (other modes are refused).
  for (const std::string mode : {"0", ""}) {
    for (const bool handover_files_present : {false, true}) {
      SCOPED_TRACE(mode + (handover_files_present ? " with files" : " without files"));
      if (handover_files_present) write_handover_files(2, 5, 5);
      write_input(mode);
      const program_run_result result = run();
      // Without the files an attempt to open one would show error 53.
      EXPECT_EQ(result.exit_status, 0) << result.standard_output;
      EXPECT_EQ(occurrences(result.standard_output, "ACHTUNG ! Fehler "), 0);
      EXPECT_EQ(folder_.read_file("ergebnis.001"), expected_cover(position_7, title_b));
      EXPECT_EQ(listing_frame(), expected_frame(1));
    }
  }
}

TEST_F(contact_plate_run, the_system_type_of_kp2min_decides_the_third_pass) {
  struct pass_case {
    int kp2_max_type;
    int kp2_min_type;
    int passes;
  };
  // KP1max.wll is in the folder in every case, holding type 6; it is read
  // only after a suspended type (4 or more) in KP2min.wll.
  for (const pass_case c :
       {pass_case{3, 3, 2}, pass_case{5, 2, 2}, pass_case{2, 4, 3}, pass_case{6, 6, 3}}) {
    SCOPED_TRACE(std::to_string(c.kp2_max_type) + " then " + std::to_string(c.kp2_min_type));
    write_input("1");
    write_handover_files(c.kp2_max_type, c.kp2_min_type, 6);
    const program_run_result result = run();
    EXPECT_EQ(result.exit_status, 0) << result.standard_output;
    EXPECT_EQ(occurrences(result.standard_output, "ACHTUNG ! Fehler "), 0);
    // Position and title stay those of "kv_konta.inp".
    EXPECT_EQ(folder_.read_file("ergebnis.001"), expected_cover(position_7, title_b));
    EXPECT_EQ(listing_frame(), expected_frame(c.passes));
  }
}

// The first message of a refused input mode 1, on its line of "kv_konta.inp".
const std::string line_7_message =
    "Zeile 7 (Eingabeart): Eingabeart 1 liest die Weiterleitungslasten des Vordachprogramms.";

struct missing_handover_case {
  const char* name;
  int kp2_max_type;  // 0: the file is missing
  int kp2_min_type;
  int kp1_max_type;
  std::string missing_line;
  bool names_the_suspended_canopy;
};

void PrintTo(const missing_handover_case& c, std::ostream* os) { *os << c.name; }

class contact_plate_missing_handover : public contact_plate_run,
                                       public ::testing::WithParamInterface<missing_handover_case> {
};

TEST_P(contact_plate_missing_handover, is_refused_before_any_pass_and_a_full_set_runs) {
  // Guards against a pass designed from loads of 0 (one error screen per
  // read) for a hand-over file the folder lacks.
  const missing_handover_case& c = GetParam();
  write_input("1");
  write_handover_files(c.kp2_max_type, c.kp2_min_type, c.kp1_max_type);
  plant_stale_result_files(folder_, refused_run_files);
  const program_run_result result = run();
  EXPECT_EQ(result.exit_status, 2);
  const std::string& screen = result.standard_output;
  // The first message on the input mode's line, then one about the missing
  // files, which names them first.
  const std::string suspended =
      c.names_the_suspended_canopy
          ? " KP2min.wll gehoert zu einem abgehaengten Vordach (Systemtyp 4 bis 6)."
          : "";
  EXPECT_TRUE(
      words_in_order(screen, {"Eingabe-Fehler in kv_konta.inp", line_7_message,
                              c.missing_line + suspended +
                                  " Ein Vordachlauf (kv_vorda.inp) im selben Ordner schreibt sie.",
                              "Die Kontaktplatte wird nicht berechnet."}));
  EXPECT_EQ(screen.find("abgehaengten Vordach") != std::string::npos, c.names_the_suspended_canopy);
  EXPECT_EQ(occurrences(screen, "ACHTUNG ! Fehler"), 0);
  expect_result_files_gone(folder_, refused_run_files);
  // Once a canopy run has left its files, the same folder designs.
  write_handover_files(2, 5, 5);
  const program_run_result designed = run();
  EXPECT_EQ(designed.exit_status, 0) << designed.standard_output;
  EXPECT_EQ(listing_frame(), expected_frame(3));
}

INSTANTIATE_TEST_SUITE_P(
    table, contact_plate_missing_handover,
    ::testing::Values(
        missing_handover_case{"none", 0, 0, 0,
                              "Die Lastdateien KP2max.wll und KP2min.wll fehlen im "
                              "Programmordner.",
                              false},
        missing_handover_case{"only KP2max", 2, 0, 0,
                              "Die Lastdatei KP2min.wll fehlt im Programmordner.", false},
        missing_handover_case{"KP2min without KP2max", 0, 2, 6,
                              "Die Lastdatei KP2max.wll fehlt im Programmordner.", false},
        // Type 4 in KP2min.wll: the third pass needs KP1max.wll.
        missing_handover_case{"suspended set without KP1max", 4, 4, 0,
                              "Die Lastdatei KP1max.wll fehlt im Programmordner.", true},
        missing_handover_case{"suspended, nothing but KP2min", 0, 6, 0,
                              "Die Lastdateien KP2max.wll und KP1max.wll fehlen im "
                              "Programmordner.",
                              true}));

TEST_F(contact_plate_run, a_free_canopy_needs_no_kp1max) {
  // Type 3 in KP2min.wll: two passes, KP1max.wll is never looked for.
  write_input("1");
  write_handover_files(3, 3, 0);
  const program_run_result result = run();
  EXPECT_EQ(result.exit_status, 0) << result.standard_output;
  EXPECT_EQ(listing_frame(), expected_frame(2));
}

struct unreadable_handover_case {
  const char* name;
  int kp2_max_type;  // 0: the file is missing
  int kp2_min_type;
  int kp1_max_type;
  const char* unreadable;             // the file without read permission
  std::vector<std::string> messages;  // in screen order; none: the run designs
};

void PrintTo(const unreadable_handover_case& c, std::ostream* os) { *os << c.name; }

class contact_plate_unreadable_handover
    : public contact_plate_run,
      public ::testing::WithParamInterface<unreadable_handover_case> {};

TEST_P(contact_plate_unreadable_handover, is_refused_naming_it_before_any_pass) {
  // Guards against a pass of zero loads after one error screen per read of
  // a file that is there but cannot be opened.
  const unreadable_handover_case& c = GetParam();
  write_input("1");
  write_handover_files(c.kp2_max_type, c.kp2_min_type, c.kp1_max_type);
  std::filesystem::permissions(folder_.path() / c.unreadable, std::filesystem::perms::none);
  folder_.run_as_ordinary_user();
  if (!c.messages.empty()) {
    plant_stale_result_files(folder_, refused_run_files);
  }
  const program_run_result result = run();
  const std::string& screen = result.standard_output;
  EXPECT_EQ(occurrences(screen, "ACHTUNG ! Fehler"), 0) << screen;
  if (c.messages.empty()) {
    EXPECT_EQ(result.exit_status, 0) << screen;
    EXPECT_EQ(listing_frame(), expected_frame(2));
    return;
  }
  EXPECT_EQ(result.exit_status, 2);
  std::vector<std::string> texts = {"Eingabe-Fehler in kv_konta.inp", line_7_message};
  texts.insert(texts.end(), c.messages.begin(), c.messages.end());
  texts.emplace_back("Die Kontaktplatte wird nicht berechnet.");
  EXPECT_TRUE(words_in_order(screen, texts));
  // A KP2min.wll that cannot be read tells nothing of the need of KP1max.wll.
  if (std::string(c.unreadable) == "KP2min.wll") {
    EXPECT_EQ(screen.find("KP1max"), std::string::npos) << screen;
  }
  expect_result_files_gone(folder_, refused_run_files);
}

INSTANTIATE_TEST_SUITE_P(
    table, contact_plate_unreadable_handover,
    ::testing::Values(
        unreadable_handover_case{
            "KP2max", 2, 5, 5, "KP2max.wll", {"Die Datei KP2max.wll kann nicht gelesen werden."}},
        unreadable_handover_case{"KP2min, KP2max and KP1max missing",
                                 0,
                                 4,
                                 0,
                                 "KP2min.wll",
                                 {"Die Lastdatei KP2max.wll fehlt im Programmordner. Ein "
                                  "Vordachlauf (kv_vorda.inp) im selben Ordner schreibt sie.",
                                  "Die Datei KP2min.wll kann nicht gelesen werden."}},
        unreadable_handover_case{"KP1max of a suspended canopy",
                                 2,
                                 4,
                                 6,
                                 "KP1max.wll",
                                 {"Die Datei KP1max.wll kann nicht gelesen werden."}},
        // Type 3 in KP2min.wll: KP1max.wll is never opened.
        unreadable_handover_case{"KP1max of a free canopy", 2, 3, 6, "KP1max.wll", {}}));

TEST_F(contact_plate_run, a_missing_input_file_is_refused_before_reading) {
  // Guards against a design of zeros after one error screen per read.
  plant_stale_result_files(folder_, refused_run_files);
  const program_run_result result = run();
  EXPECT_EQ(result.exit_status, 2);
  EXPECT_NE(result.standard_output.find("Die Eingabedatei kv_konta.inp fehlt im Programmordner."),
            std::string::npos)
      << result.standard_output;
  EXPECT_EQ(occurrences(result.standard_output, "ACHTUNG ! Fehler"), 0);
  expect_result_files_gone(folder_, refused_run_files);
}

TEST_F(contact_plate_run, faulty_lines_of_the_input_and_material_files_are_refused_together) {
  // Two mistyped values of "kv_konta.inp" and a concrete key without a row
  // in "material.dat": one screen names all three, the input file's lines
  // first, before the input mode (1, without hand-over files) is looked at.
  folder_.write_file("kv_konta.inp", crlf_lines(input_file_lines(
                                         {"1", "3,0", "500", "5", "10", "5", "0", "50", "200",
                                          "fuenf", "12", "14", "2", "2", "200", "0", "g", "1"},
                                         "Kontaktplatte Achse B")));
  folder_.write_lines("material.dat", {"KV-Statik Materialdatei", "Normauswahl", "DIN 1045-1",
                                       "Beton B", "25", "Betonstahl", "500", "Beton C", "31",
                                       "Betonstahl", "503", "Baustahl", "235", "Holz", "113"});
  plant_stale_result_files(folder_, refused_run_files);
  const program_run_result result = run();
  EXPECT_EQ(result.exit_status, 2);
  const std::string& screen = result.standard_output;
  EXPECT_TRUE(words_in_order(
      screen, {"Eingabe-Fehler in kv_konta.inp und material.dat",
               "kv_konta.inp, Zeile 9 (Querschnittsbreite [mm]): \"3,0\" ist keine Zahl",
               "kv_konta.inp, Zeile 25 (Plattenbreite [mm]): \"fuenf\" ist keine Zahl",
               "material.dat, Zeile 9 (Beton C): Schluessel 31 gibt es nicht",
               "Die Kontaktplatte wird nicht berechnet."}));
  EXPECT_EQ(screen.find("Lastdatei"), std::string::npos);
  EXPECT_EQ(occurrences(screen, "ACHTUNG ! Fehler"), 0) << screen;
  expect_result_files_gone(folder_, refused_run_files);
}

TEST_F(contact_plate_run, an_input_of_zeros_designs_the_replaced_values) {
  // Input mode 0 and every value 0, the stud end type empty.
  folder_.write_file("kv_konta.inp",
                     crlf_lines(input_file_lines({"0", "0", "0", "0", "0", "0", "0", "0", "0", "0",
                                                  "0", "0", "0", "0", "0", "0", "", "0"},
                                                 "Nullen")));
  const program_run_result result = run();
  EXPECT_EQ(result.exit_status, 0) << result.standard_output;
  EXPECT_EQ(folder_.read_file("ergebnis.001"), expected_cover(position_7, "Nullen" + blanks(60)));
  // Input mode 0: one design, no hand-over file.
  EXPECT_EQ(listing_frame(), expected_frame(1));
  // The design of the replaced values (all 0, the stud end type empty):
  //   Section raised to 100 x 100, loads 1, 1, 1. Restart: plate 100 x
  //   100, lever (100 - 50) / 2 (0 rows) = 25 mm, Z from M 1 / 25 x 1000 =
  //   40 kN, Z = 41 kN, sigma = 41 / 100 / 100 x 100 = 0.410 kN/cm2.
  //   Layout: 12 mm, 2 x 2; edge 24, margin 0 < 12: 36, 0 + 36 < 60: 60;
  //   axis 48; no stud fits, so both sides become 120 + 48 = 168 rounded
  //   up to 170 mm (160 when it was rounded down, 8 mm short of the two
  //   studs), wider than the section: the edge 60 stays, the margin is
  //   (100 - 170) / 2 = -35 and the stud -35 + 36 = 1 mm from the side
  //   face. Max T = 1 / 4 = 0.25 (0.3), Max Z = 41 / 2 = 20.5 kN.
  //   L1 = 40 x 12 = 480 > 100 - 60: angled (roller 4 x 12 = 48, the axis
  //   already); length 0 -> 5 x 12 = 60.
  //   Zul T = 4.013 x (1 / 72)^2 = 0.0008 < 0.25; Zul Z = 0.9 / 0.7 x
  //   3.1416 x 12 x (60 - 20) / 1000 = 1.9 < 20.5: both failed, and the
  //   plate overhangs its section.
  //   Thickness: table 12; elastic 170 x 0.865 x SQR(0.41 / 16) = 23.54;
  //   0 -> 5, 23 > 5.5: 23, 0.9 x 23 = 20.7 < 25: 25 mm.
  //   Weld: a >= SQR(25) - 0.5 = 4.5 (5), a <= 12 / 2 = 6; 5 mm: Aw =
  //   0.5 x 3.1416 x 1.2 x 4 = 7.5398, I = (2.2^4 - 1.2^4) x 0.049 x 4 =
  //   4.1850, W = 4.1850 / ((17 - 12) / 2) = 1.6740, Sigma 1 = 1 / 1.6740
  //   + 1 / 7.5398 = 0.73, Sigma 2 = 0.13, Sigma 3 = 0.74.
  //   Weight: (4.5239 x (60 + 24) / 10 + 2.5 x 17 x 17) x 0.00785 = 5.97 kg.
  const std::vector<std::string> numbered_lines = {
      "Breite (mm)            =  100 ",
      "Tiefe (mm)             =  100 ",
      "Moment             =    1.00 kNm           1.40 kNm",
      "Querkraft          =    1.00 kN            1.40 kN",
      "Horizontalkraft    =    1.00 kN            1.40 kN",
      "Aussermitte zur Symmetrieachse (mm)     =  0 ",
      "Abstand Lastangriff, aussen (mm)        =  0 ",
      "Platten - Hoehe (mm)                =  170 ",
      "Platten - Breite (mm)               =  170 ",
      "max. Beton-Spannung =  0.410 < zul. =  1.034 kN/cm2",
      "Gewaehlt wurden  4  Bolzen  d= 12  mm  =   4.5 cm2",
      "Erf. Randabstand der Bolzen zur Kontaktplatte =  60  mm",
      "Erf. Achsabstand der Bolzen, untereinander    =  48  mm",
      "Max T , Abscheren    =    0.3 kN",
      "Max Z , Zug          =   20.5 kN",
      "Erf. Verankerungstiefe L1, gerade       =  480 mm   oder",
      "     > Fertigteiltiefe, muss abgewinkelt werden !",
      "Vorgabe Verankerungstiefe = Bolzenlaenge (mm) =  60 ",
      "Bolzen gerade/Winkel - Ende (g/w)             = abgewinkelt",
      "Zul T =    0.0 kN < vorh. Max T=    0.3 kN",
      "Bolzen - Anzahl oder Durchmesser und ggf. Plattengroesse NEU waehlen !",
      "Zul Z =    1.9 kN < vorh. Max Z=   20.5 kN",
      "Bolzen - Anzahl oder Durchmesser und ggf. Plattengroesse NEU waehlen !",
      "*** Bolzennachweis nicht erfuellt: Platte breiter als Profil ***",
      "erf. Platten - Dicke          =   12 mm",
      "erf. Platten - Dicke          =   24 mm",
      "Vorgabe der Platten - Dicke (mm)        =  25 ",
      "a Kehl    >=   5 mm         a Kehl    <=   6 mm",
      "Vorschlag :  a Kehl =  5  mm",
      "Sigma 1 = M/W + N/Aw   =   0.7 KN/cm2",
      "Sigma 2 = Q/Aw         =   0.1 KN/cm2",
      "Sigma 3 = Sigma V      =   0.7 KN/cm2",
      "Spannungen alle < zul. =  13.5 KN/cm2",
      "       System - Skizze   Kontakt - Platte  ca    6.0 kg",
      "            170 mm",
      // 25 mm: the weld label under the plate, then the pass's empty line.
      "     #####################  25 mm",
      blanks(22) + " a= 5 mm",
  };
  const std::vector<std::string> lines = split_crlf_lines(folder_.read_file("ergebnis.003"));
  auto at = lines.begin();
  for (const std::string& expected : numbered_lines) {
    at = std::find(at, lines.end(), expected);
    ASSERT_NE(at, lines.end()) << expected;
  }
  EXPECT_EQ(std::vector<std::string>(at + 1, lines.end()),
            std::vector<std::string>({"", " ", ruler_66, project_line_7, " "}));
}

}  // namespace

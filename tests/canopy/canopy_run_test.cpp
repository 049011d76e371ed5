// Whole runs of the built program in a temporary program folder, headless,
// with no keys (end of input answers every key wait): the load hand-over
// files, the refusals of a missing or faulty input file and of a missing
// section table, and the screens of an unwritable file before the listing.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "canopy_run_support.h"
#include "screen_words.h"
#include "stale_result_files.h"

namespace {

// Runs with the six system pictures and the picture of an earlier run,
// which the run replaces (a missing source picture is a fault of the
// picture: result_file_faults_run_test.cpp).
using canopy_run = canopy_listing_run;

const std::string sample_title =
    "Weiterleitungslasten Vordachberechnung zu Pos: Pos. 8              ";
// Lines 8 to 19 of the sample's files: a 300 x 400 section gives the
// plate 150 x 200 and studs of 300 mm.
const std::string sample_tail =
    " 0 \r\n 0 \r\n 200 \r\n 150 \r\n 12 \r\n 2 \r\n 2 \r\n 300 \r\n 0 \r\n 12 \r\nw\r\n 1 \r\n";

TEST_F(canopy_run, the_sample_writes_its_three_hand_over_files) {
  // Type 6, L 4.25, h 2.0, a 5, 2 bays (k 1.25), 0.5 + 1.0 kN/m2, wind 1.0,
  // sheet 0.1 kN/m2 ("50-1.00").
  //   Purlins: V_edge 4.55 / 11.875 / -1.905 kN, V_mid 11.25 / 27.5 / -6.25.
  //   MAX: P = 2 x 11.875 + 27.5 = 51.25; av2 = 51.25 x 0.33 x 1.15 =
  //   19.449375, am2 = 19.449375 x 0.5 x 1.25 = 12.155859 kNm.
  //   MIN (no rod): av2 = 2 x -1.905 - 6.25 = -10.06 kN, am2 = -1.905 x
  //   4.75 - 6.25 x 2.25 = -23.11125 kNm.
  //   Line 7: 5 x 0.5 x 1.25 x 0.65 = 2.03125 kN.
  //   KP1: av1 = 51.25 x 0.67 x 1.15 = 39.488125 kN, moment 19.7440625;
  //   rod angle atan(1.6 / 2.433333), secant 1.196809: ah1 = 39.488125 x
  //   (4 x 1.196809^2 - 1)^0.5 = 85.87560 kN.
  folder_.add_sample_file("kv_vorda.inp");
  const program_run_result result = folder_.run("canopy");
  EXPECT_EQ(result.exit_status, 0) << result.standard_output << result.standard_error;
  EXPECT_EQ(result.standard_output, "");
  EXPECT_EQ(folder_.read_file("kv-vorda.jpg"), folder_.read_file("kv-vord6.jpg"));
  const std::string head = sample_title + "\r\n 6 \r\n 300 \r\n 400 \r\n";
  EXPECT_EQ(folder_.read_file("KP2max.wll"),
            head + " 12.15586 \r\n 19.44938 \r\n 2.03125 \r\n" + sample_tail);
  EXPECT_EQ(folder_.read_file("KP2min.wll"),
            head + " 23.11125 \r\n 10.06 \r\n 2.03125 \r\n" + sample_tail);
  EXPECT_EQ(folder_.read_file("KP1max.wll"),
            head + " 19.74406 \r\n 39.48812 \r\n 85.8756 \r\n" + sample_tail);
}

TEST_F(canopy_run, a_missing_input_file_is_refused_and_takes_the_hand_over_files) {
  // Guards against a default canopy designed after one error screen per
  // read, and against hand-over files of an earlier run that the contact
  // plate would take for this one's: all three go, KP1max.wll too.
  plant_stale_result_files(folder_, canopy_result_files);
  const program_run_result result = folder_.run("canopy");
  EXPECT_EQ(result.exit_status, 2);
  EXPECT_NE(result.standard_output.find("Die Eingabedatei kv_vorda.inp fehlt im Programmordner."),
            std::string::npos)
      << result.standard_output;
  EXPECT_NE(result.standard_output.find("Das Vordach wird nicht berechnet."), std::string::npos);
  EXPECT_EQ(occurrences(result.standard_output, "ACHTUNG ! Fehler"), 0);
  expect_result_files_gone(folder_, canopy_result_files);
  // The same folder designs again once the file is there.
  folder_.add_sample_file("kv_vorda.inp");
  const program_run_result designed = folder_.run("canopy");
  EXPECT_EQ(designed.exit_status, 0);  // no picture to delete: no error
  EXPECT_EQ(occurrences(designed.standard_output, "ACHTUNG ! Fehler"), 0);
  for (const char* name : {"KP2max.wll", "KP2min.wll", "KP1max.wll"}) {
    EXPECT_EQ(split_crlf_lines(folder_.read_file(name)).size(), 19u) << name;
  }
}

TEST_F(canopy_run, an_input_of_zeros_designs_the_default_canopy) {
  // Every value 0: check_canopy_input makes the default canopy of type 1,
  // L 3, a 5, 2 bays, no loads; sheet "100-0.88" (0.15 kN/m2 in grid B,
  // span 5) of 0.11 kN/m2.
  //   MAX: q = 0.11 x 1.25 x 5 + 0.5 = 1.1875 kN/m, V = 3.5625 kN, M =
  //   9 x 1.1875 / 2 = 5.34375 kNm. MIN: q = 0.099 x 6.25 + 0.2 = 0.81875,
  //   V = 2.45625 kN, M = 3.684375 kNm.
  //   No section: plate width -100 raised to 100, height 150, studs -100.
  write_input(std::vector<std::string>(12, "0"));
  const program_run_result result = folder_.run("canopy");
  EXPECT_EQ(result.exit_status, 0) << result.standard_output;
  const std::vector<std::string> lines = split_crlf_lines(folder_.read_file("KP2max.wll"));
  const std::vector<std::string> expected = {
      " 1 ",   " 0 ",  " 0 ", " 5.34375 ", " 3.5625 ", " 2.03125 ", " 0 ",  " 0 ", " 150 ",
      " 100 ", " 12 ", " 2 ", " 2 ",       "-100 ",    " 0 ",       " 12 ", "w",   " 1 "};
  ASSERT_EQ(lines.size(), 19u);
  EXPECT_EQ(std::vector<std::string>(lines.begin() + 1, lines.end()), expected);
  const std::vector<std::string> min_lines = split_crlf_lines(folder_.read_file("KP2min.wll"));
  EXPECT_EQ(min_lines[4], " 3.684375 ");
  EXPECT_EQ(min_lines[5], " 2.45625 ");
  EXPECT_FALSE(folder_.has_file("KP1max.wll"));
}

TEST_F(canopy_run, a_short_input_file_is_refused_and_leaves_no_result_file) {
  // Head and the beam length only: line 8 is the first that is not there.
  // No error screen; the picture and the hand-over files of an earlier run
  // are removed with the listing.
  folder_.write_lines("kv_vorda.inp",
                      {"Vordach", "Position:", "Pos. 1", "Titel:", "Vordach", "Laenge:", "4.0"});
  plant_stale_result_files(folder_, canopy_result_files);
  const program_run_result result = folder_.run("canopy");
  EXPECT_EQ(result.exit_status, 2);
  EXPECT_NE(result.standard_output.find("Eingabe-Fehler in kv_vorda.inp"), std::string::npos);
  EXPECT_NE(result.standard_output.find("Zeile 8 fehlt: die Datei endet nach Zeile 7."),
            std::string::npos)
      << result.standard_output;
  EXPECT_EQ(occurrences(result.standard_output, "ACHTUNG ! Fehler "), 0);
  expect_result_files_gone(folder_, canopy_result_files);
}

TEST_F(canopy_run, a_free_canopy_removes_an_old_kp1_file_before_the_design) {
  // Type 2: L 4.25, no height, edge purlins only. A free canopy writes no
  // "KP1max.wll": one of an earlier run is a stale result, removed before
  // the design like every result file of the canopy's.
  folder_.write_file("KP1max.wll", "aus einem frueheren Lauf\r\n");
  write_input(
      {"4.25", "0", "5.0", "2.0", "1.0", "0.0", "0.5", "1.0", "1.0", "300.0", "400.0", "1.0"});
  const program_run_result result = folder_.run("canopy");
  EXPECT_EQ(result.exit_status, 0) << result.standard_output;
  EXPECT_FALSE(folder_.has_file("KP1max.wll"));
  EXPECT_EQ(split_crlf_lines(folder_.read_file("KP2max.wll"))[1], " 2 ");
  EXPECT_EQ(split_crlf_lines(folder_.read_file("KP2min.wll"))[1], " 2 ");
}

TEST_F(canopy_run, a_suspended_canopy_with_edge_purlins_writes_three_files_of_type_5) {
  write_input(
      {"4.25", "2.0", "5.0", "2.0", "1.0", "0.0", "0.5", "1.0", "1.0", "300.0", "400.0", "1.0"});
  const program_run_result result = folder_.run("canopy");
  EXPECT_EQ(result.exit_status, 0) << result.standard_output;
  for (const char* name : {"KP2max.wll", "KP2min.wll", "KP1max.wll"}) {
    const std::vector<std::string> lines = split_crlf_lines(folder_.read_file(name));
    ASSERT_EQ(lines.size(), 19u) << name;
    EXPECT_EQ(lines[0], "Weiterleitungslasten Vordachberechnung zu Pos: Pos. 3" + blanks(14));
    EXPECT_EQ(lines[1], " 5 ") << name;
  }
}

TEST_F(canopy_run, a_kp2max_file_that_cannot_be_made_is_refused_by_name) {
  // A folder in the file's place: refused before the design, naming it,
  // with no error screen and no hand-over file written.
  std::filesystem::create_directory(folder_.path() / "KP2max.wll");
  folder_.add_sample_file("kv_vorda.inp");
  const program_run_result result = folder_.run("canopy");
  EXPECT_EQ(result.exit_status, 2);
  EXPECT_NE(
      result.standard_output.find("Die Ergebnisdatei KP2max.wll kann nicht geschrieben werden."),
      std::string::npos)
      << result.standard_output;
  EXPECT_EQ(occurrences(result.standard_output, "ACHTUNG ! Fehler "), 0);
  EXPECT_FALSE(folder_.has_file("KP2min.wll"));
  EXPECT_FALSE(folder_.has_file("KP1max.wll"));
  EXPECT_FALSE(folder_.has_file("ergebnis.003"));
}

TEST_F(canopy_run, faulty_lines_a_bad_steel_key_and_a_missing_table_are_refused_together) {
  // One screen names them all: the input file's lines in line order, then
  // "material.dat", then the table; no design and no result file is left.
  folder_.add_sample_file("kv_vorda.inp");
  std::vector<std::string> input = split_crlf_lines(folder_.read_file("kv_vorda.inp"));
  input.at(8) = "2,0";     // the suspension height
  input.at(12) = "fuenf";  // the bay count
  folder_.write_file("kv_vorda.inp", crlf_lines(input));
  std::vector<std::string> material = split_crlf_lines(folder_.read_file("material.dat"));
  material.at(12) = "240";  // structural steel: S 235 or S 355 only
  folder_.write_file("material.dat", crlf_lines(material));
  remove_file("HEM.dat");
  plant_stale_result_files(folder_, canopy_result_files);
  const program_run_result result = folder_.run("canopy");
  EXPECT_EQ(result.exit_status, 2);
  EXPECT_TRUE(words_in_order(
      result.standard_output,
      {"Eingabe-Fehler in kv_vorda.inp, material.dat und HEM.dat",
       "kv_vorda.inp, Zeile 9 (Hoehe der Abhaengung h [m] (0 = frei auskragend)): \"2,0\" ist "
       "keine Zahl",
       "kv_vorda.inp, Zeile 13 (Anzahl der betrachteten Felder): \"fuenf\" ist keine Zahl",
       "material.dat, Zeile 13 (Baustahl (235, 355)): Schluessel 240 gibt es nicht",
       "Die Profiltabelle HEM.dat fehlt im Programmordner.", "Das Vordach wird nicht berechnet."}));
  EXPECT_EQ(occurrences(result.standard_output, "ACHTUNG ! Fehler"), 0);
  expect_result_files_gone(folder_, canopy_result_files);
}

TEST_F(canopy_run, a_missing_section_table_is_refused_before_the_first_search) {
  // "U.dat" holds the purlins' channels, "I.dat" nothing the canopy uses;
  // the search reads both at every call, so both must be there.
  folder_.add_sample_file("kv_vorda.inp");
  for (const char* table : {"U.dat", "I.dat"}) {
    SCOPED_TRACE(table);
    remove_file(table);
    plant_stale_result_files(folder_, canopy_result_files);
    const program_run_result result = folder_.run("canopy");
    EXPECT_EQ(result.exit_status, 2);
    const std::string screen = screen_words(result.standard_output);
    EXPECT_NE(screen.find(std::string("Eingabe-Fehler in ") + table), std::string::npos)
        << result.standard_output;
    EXPECT_NE(screen.find(std::string("Die Profiltabelle ") + table + " fehlt im Programmordner."),
              std::string::npos)
        << result.standard_output;
    EXPECT_NE(screen.find("Das Vordach wird nicht berechnet."), std::string::npos);
    EXPECT_EQ(occurrences(result.standard_output, "ACHTUNG ! Fehler"), 0);
    expect_result_files_gone(folder_, canopy_result_files);
    folder_.add_sample_file(table);
  }
}

TEST_F(canopy_run, an_empty_section_table_is_refused_by_name_and_line) {
  // Guards a design from nothing: with "IPE.dat" empty, every search read
  // 18 records past the end (54 screens "Fehler 62"), found no IPE ("kein
  // ausreichendes Profil") and the steel cost fell from 3436.65 to 2829.29.
  folder_.add_sample_file("kv_vorda.inp");
  folder_.write_file("IPE.dat", "");
  plant_stale_result_files(folder_, canopy_result_files);
  const program_run_result result = folder_.run("canopy");
  EXPECT_EQ(result.exit_status, 2);
  EXPECT_TRUE(words_in_order(result.standard_output,
                             {"Eingabe-Fehler in IPE.dat",
                              "Profiltabelle IPE.dat, Zeile 1 fehlt: die Datei ist leer. Die "
                              "Tabelle hat 18 Profile, eines je Zeile.",
                              "Das Vordach wird nicht berechnet."}))
      << result.standard_output;
  EXPECT_EQ(occurrences(result.standard_output, "ACHTUNG ! Fehler"), 0);
  expect_result_files_gone(folder_, canopy_result_files);
}

TEST_F(canopy_run, values_beyond_the_design_are_refused_and_leave_no_result_file) {
  // Guards against a smaller canopy designed in place of the typed one (a
  // spacing of 13 m as 5 m, a length of 21 m as 3 m, 21 or 2.5 bays as 2,
  // loads above their bounds as 1 kN/m2). A negative value counts by its
  // magnitude; the live load counts as typed, before the snow drift. A snow
  // drift ratio above 1 and below 2 would be designed as no drift, a
  // negative one as well; one above 9.99 would not fit its listing line.
  struct refusal_run {
    const char* what;
    std::vector<std::pair<std::size_t, std::string>> input;
    std::vector<std::string> messages;
  };
  const std::string length = "Zeile 7 (Laenge der Vordachtraeger L [m]): ";
  const std::string spacing = "Zeile 11 (Achsabstand der Vordachtraeger bzw. Stuetzen a [m]): ";
  const std::string bays = "Zeile 13 (Anzahl der betrachteten Felder): ";
  const std::string dead = "Zeile 19 (zusaetzliche staendige Ausbaulasten ohne EG...): ";
  const std::string live = "Zeile 21 (Nutzlasten incl. Schneelasten [kN/m2]): ";
  const std::string wind = "Zeile 23 (Sonderlastfall Windsog abhebend [kN/m2]): ";
  const std::string load_bound = " kN/m2: eine groessere Last wird nicht bemessen";
  // The label is cut in the message: its first word and the end of the
  // line's name.
  const std::string drift = "Zeile 29 (Schneeverwehung: ";
  const std::string below_2 =
      " - unter 2 rechnet das Programm ohne Schneesack: 1 fuer keinen, ab 2 mit Schneesack";
  const refusal_run runs[] = {
      {"spacing 13",
       {{11, "13"}},
       {spacing + "13 - hoechstens 12 m: ein groesserer Abstand wird nicht bemessen"}},
      // A negative value is refused by its magnitude, and says so.
      {"spacing -13", {{11, "-13"}}, {spacing + "-13 - Betrag hoechstens 12 m"}},
      {"-21 bays", {{13, "-21"}}, {bays + "-21 - Betrag hoechstens 20 Felder"}},
      {"length 21",
       {{7, "21"}},
       {length + "21 - hoechstens 20 m: ein laengerer Vordachtraeger wird nicht bemessen"}},
      {"21 bays",
       {{13, "21"}},
       {bays + "21 - hoechstens 20 Felder: mehr Felder werden nicht bemessen"}},
      {"2.5 bays", {{13, "2.5"}}, {bays + "2.5 - eine Anzahl ist eine ganze Zahl"}},
      {"dead load 20", {{19, "20"}}, {dead + "20 - hoechstens 19" + load_bound}},
      {"live load 10 with no drift", {{21, "10"}}, {live + "10 - hoechstens 9" + load_bound}},
      {"wind 10",
       {{23, "10"}},
       {wind + "10 - hoechstens 9 kN/m2: ein groesserer Windsog wird nicht bemessen"}},
      {"drift ratio 1.5", {{29, "1.5"}}, {drift, "): 1.5" + below_2}},
      {"drift ratio 1.99", {{29, "1.99"}}, {drift, "): 1.99" + below_2}},
      {"drift ratio -1",
       {{29, "-1"}},
       {drift, "): -1 - nicht negativ: 1 fuer keinen Schneesack, ab 2 mit Schneesack"}},
      // The drift line holds a ratio up to 9.99; any above 3 designs 2.5.
      {"drift ratio 10",
       {{29, "10"}},
       {drift, "): 10 - hoechstens 9.99: jedes Verhaeltnis ueber 3 wird mit 2.5 * c1 bemessen"}},
      {"all on one screen, in line order",
       {{7, "-25"}, {11, "12.5"}, {13, "2.5"}, {15, "2"}, {17, "2"}, {21, "9.5"}},
       {length + "-25 - Betrag hoechstens 20 m", spacing + "12.5 - hoechstens 12 m", bays + "2.5",
        "Zeile 15 (Randpfetten (1 = ja, 0 = nein)): 2",
        "Zeile 17 (Mittelpfette (1 = ja, 0 = nein)): 2", live + "9.5"}},
  };
  for (const refusal_run& r : runs) {
    SCOPED_TRACE(r.what);
    write_sample_input_with(r.input);
    plant_stale_result_files(folder_, canopy_result_files);
    const program_run_result result = folder_.run("canopy");
    EXPECT_EQ(result.exit_status, 2);
    std::vector<std::string> screen = {"Eingabe-Fehler in kv_vorda.inp"};
    screen.insert(screen.end(), r.messages.begin(), r.messages.end());
    screen.push_back("Das Vordach wird nicht berechnet.");
    EXPECT_TRUE(words_in_order(result.standard_output, screen));
    expect_result_files_gone(folder_, canopy_result_files);
  }
}

TEST_F(canopy_run, purlin_flags_are_1_or_0) {
  // The flags choose the system (the type in line 2 of "KP2max.wll"):
  // every other number is refused naming the choices, and so is a middle
  // purlin without edge purlins (guards against an edge flag of 2 designed
  // as type 2 without the middle purlin, and a lone middle purlin dropped).
  // An empty line is 0.
  struct flag_run {
    const char* what;
    std::string height, edge, middle;
    int type;             // 0: refused
    std::string message;  // of a refusal
  };
  const std::string edge = "Zeile 15 (Randpfetten (1 = ja, 0 = nein)): ";
  const std::string middle = "Zeile 17 (Mittelpfette (1 = ja, 0 = nein)): ";
  const std::string choices = " - zulaessig sind 1 (ja) und 0 (nein)";
  const flag_run runs[] = {
      {"1 and 1.0", "0", "1", "1.0", 3, ""},
      {"1.0 and empty", "0", "1.0", "", 2, ""},
      {"empty and 0.0", "0", "", "0.0", 1, ""},
      {"suspended, 0 and 0", "2.0", "0", "0", 4, ""},
      {"edge flag 2", "2.0", "2", "1", 0, edge + "2" + choices},
      {"edge flag -1", "0", "-1", "0", 0, edge + "-1" + choices},
      {"middle flag 0.5", "0", "1", "0.5", 0, middle + "0.5" + choices},
      {"middle purlin without edge purlins", "2.0", "0", "1", 0,
       edge + "0 - eine Mittelpfette nur mit Randpfetten, in Zeile 17 steht 1 (ja)"},
  };
  for (const flag_run& r : runs) {
    SCOPED_TRACE(r.what);
    write_sample_input_with({{9, r.height}, {15, r.edge}, {17, r.middle}});
    // An earlier run's picture, which the run deletes without a screen.
    folder_.write_file("kv-vorda.jpg", "Bild eines frueheren Laufs");
    const program_run_result result = folder_.run("canopy");
    if (r.type == 0) {
      EXPECT_EQ(result.exit_status, 2);
      EXPECT_TRUE(words_in_order(result.standard_output, {r.message}));
      EXPECT_FALSE(folder_.has_file("KP2max.wll"));
    } else {
      EXPECT_EQ(result.exit_status, 0) << result.standard_output;
      EXPECT_EQ(split_crlf_lines(folder_.read_file("KP2max.wll")).at(1),
                " " + std::to_string(r.type) + " ");
    }
  }
}

}  // namespace

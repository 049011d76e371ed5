// Whole runs of the built program in a temporary program folder, headless,
// with no keys (end of input answers every key wait).
#include <gtest/gtest.h>

#include <cctype>
#include <ctime>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "listing_test_support.h"
#include "program_folder_fixture.h"
#include "program_run_test.h"
#include "screen_words.h"
#include "stale_result_files.h"

namespace {

// Listing lines 2 to 37 of the sample input (spacing 8 m, 2 spans, g 0.75,
// q 0.5, w 1.5 kN/m2), worked by hand in worked_example_end_to_end.
std::vector<std::string> worked_example_body() {
  return {
      " ",                                                                // 2
      " ",                                                                // 3
      "TRAPEZBLECH DACHPROFILE",                                          // 4
      std::string(23, '='),                                               // 5
      " ",                                                                // 6
      "Eingabedaten System und Belastung",                                // 7
      std::string(33, '='),                                               // 8
      "Achsabstand der Dachtraeger              8.00 m",                  // 9
      "Anzahl der betrachteten Felder           2     ",                  // 10
      "",                                                                 // 11
      "zusaetzliche staendige Ausbaulasten ohne EG T.Blech  0.75 KN/m2",  // 12
      "Nutzlasten incl. Schneelasten                        0.50 KN/m2",  // 13
      "Sonderlastfall Windsog abhebend                      1.50 KN/m2",  // 14
      " ",                                                                // 15
      "",                                                                 // 16
      "Ergebnisse Trapezblech Vordimensionierung",                        // 17
      std::string(41, '='),                                               // 18
      "Trapezblechdachlast EG   1.00 KN/m2 MAX   1.50 KN/m2 MIN  -0.60",  // 19
      "",
      "",
      "",
      "",                                                                 // 20-23
      " ",                                                                // 24
      "Vorschlag Trapezblech 160-1.50",                                   // 25
      std::string(30, '='),                                               // 26
      "mit einem Eigengewicht von ca. 25 kg/m2.",                         // 27
      "Als Zweifeldtraeger Spannweite  8.00 m",                           // 28
      "",                                                                 // 29
      "Der statische Nachweis zu Blech + Verschraubung",                  // 30
      "                       erfolgt durch den Hersteller.",             // 31
      "",                                                                 // 32
      "",                                                                 // 33
      "Ergebnisse Auflager Linienlasten    alles 1-fache Lasten",         // 34
      std::string(32, '='),                                               // 35
      "Dachtraegerlast     EG  10.00 KN/m  MAX  15.00 KN/m  MIN  -6.00",  // 36
      "Giebeltraegerlast   EG   4.00 KN/m  MAX   6.00 KN/m  MIN  -2.40",  // 37
  };
}

class trapezoid_roof_run : public program_run_test {
 protected:
  trapezoid_roof_run() : program_run_test("trapezoid_roof") {}

  void SetUp() override {
    program_run_test::SetUp();
    add_sample_files({"kv-tr050.jpg", "kv-tr085.jpg", "kv-tr100.jpg", "kv-tr106.jpg",
                      "kv-tr135.jpg", "kv-tr150.jpg", "kv-tr160.jpg"});
    folder_.write_file("material.dat",
                       material_file({.concrete_c = "30", .rebar_c = "500", .timber = "110"}));
    // A picture of an earlier run: the run must replace it.
    folder_.write_file("kv-trape.jpg", folder_.read_file("kv-tr050.jpg"));
  }

  // Runs the program; the date of the header is checked against the local
  // date before and after the run (a run across midnight keeps its start
  // date) and replaced by "DD.MM.YYYY".
  program_run_result run_masking_date() {
    const std::string before = today();
    program_run_result result = run();
    const std::string after = today();
    std::string cover = folder_.read_file("ergebnis.001");
    const std::size_t at = cover.find("Holz ") + 5;  // the date follows the identification
    const std::string date = cover.substr(at, 10);
    EXPECT_TRUE(date == before || date == after) << date;
    cover.replace(at, 10, "DD.MM.YYYY");
    masked_cover_ = cover;
    return result;
  }

  static std::string expected_cover(const std::string& position_number,
                                    const std::string& title_line) {
    return cover_file(warehouse_project, position_number, title_line, "DD.MM.YYYY");
  }

  static std::string expected_listing(const std::vector<std::string>& body) {
    std::vector<std::string> lines = {" "};
    lines.insert(lines.end(), body.begin(), body.end());
    lines.insert(lines.end(), {" ", ruler_66, warehouse_project.author.printed, " "});
    return crlf_lines(lines);
  }

  // "kv_trape.inp" with the sample's head and labels and the five value
  // lines as given: spacing, spans, dead, live/snow and wind loads.
  void write_roof_input(const std::vector<std::string>& values) {
    const char* labels[] = {"Achsabstand der Dachtraeger [m]", "Anzahl der betrachteten Felder",
                            "zusaetzliche staendige Ausbaulasten ohne EG T.Blech [kN/m2]",
                            "Nutzlasten incl. Schneelasten [kN/m2]",
                            "Sonderlastfall Windsog abhebend [kN/m2]"};
    std::vector<std::string> lines = {"KV-Statik Eingabe Trapezblechdach", "Positionsnummer",
                                      "Pos. 7.1", "Bezeichnung",
                                      "Trapezblechdach Lagerhalle, Achsen A-E"};
    for (std::size_t i = 0; i < values.size(); ++i)
      lines.insert(lines.end(), {labels[i], values[i]});
    folder_.write_file("kv_trape.inp", crlf_lines(lines));
  }

  std::string masked_cover_;
};

// The files a run writes, and a sketch another program left: planted as an
// earlier run's before a refusal, which must remove them all.
const std::vector<std::string> roof_result_files = {"ergebnis.001", "ergebnis.003", "ergebnis.bmp",
                                                    "kv-trape.jpg"};

TEST_F(trapezoid_roof_run, worked_example_end_to_end) {
  // Spacing 8 m, 2 spans, g 0.75, q 0.5, w 1.5 kN/m2 (the sample input).
  folder_.add_sample_file("kv_trape.inp");
  const program_run_result result = run_masking_date();
  EXPECT_EQ(result.exit_status, 0) << result.standard_output << result.standard_error;
  EXPECT_EQ(occurrences(result.standard_output, "ACHTUNG"), 0);

  // Position "Pos. 7.1" (8) + 12 blanks; title (38 characters) + 28 blanks.
  EXPECT_EQ(masked_cover_, expected_cover("Pos. 7.1" + blanks(12),
                                          "Trapezblechdach Lagerhalle, Achsen A-E" + blanks(28)));

  // Hand calculation:
  //   governing load: down 0.75 + 0.15 + 0.5 = 1.4, up |0.9 x 0.9 - 1.5| = 0.69 -> 1.4
  //   two spans: bands below 3 and 2 have no limit above 8 m; band below 1.5:
  //   row "160-1.50" (below 9 m) holds, "160-1.00" (below 8 m) not;
  //   band below 1.25 fails (1.4) -> 160-1.50, 0.25 kN/m2 = 25 kg/m2, 160 mm.
  //   area loads: EG 0.25 + 0.75 = 1.00, MAX 1.00 + 0.5 = 1.50,
  //               MIN 1.00 x 0.9 - 1.5 = -0.60
  //   roof beams (1.25 x 8 = 10): 10.00, 15.00, -6.00
  //   gable beams (0.5 x 8 = 4):   4.00,  6.00, -2.40
  EXPECT_EQ(folder_.read_file("ergebnis.003"), expected_listing(worked_example_body()));
  EXPECT_EQ(folder_.read_file("kv-trape.jpg"), folder_.read_file("kv-tr160.jpg"));
}

TEST_F(trapezoid_roof_run, missing_input_file_is_refused_and_a_later_run_works) {
  // Guards against a design of default values after one error screen per
  // read: refused before any read, the results of an earlier run removed.
  plant_stale_result_files(folder_, roof_result_files);
  const program_run_result refused = run();
  EXPECT_EQ(refused.exit_status, 2);
  EXPECT_NE(refused.standard_output.find("Die Eingabedatei kv_trape.inp fehlt im Programmordner."),
            std::string::npos)
      << refused.standard_output;
  EXPECT_NE(refused.standard_output.find("Das Trapezblechdach wird nicht berechnet."),
            std::string::npos);
  EXPECT_EQ(occurrences(refused.standard_output, "ACHTUNG ! Fehler"), 0);
  expect_result_files_gone(folder_, roof_result_files);
  // With the file in place the same folder designs again; the refusal took
  // the picture, and nothing to delete is no error.
  folder_.add_sample_file("kv_trape.inp");
  const program_run_result designed = run();
  EXPECT_EQ(designed.exit_status, 0) << designed.standard_output;
  EXPECT_EQ(occurrences(designed.standard_output, "ACHTUNG ! Fehler"), 0);
  EXPECT_EQ(read_lines("ergebnis.003").size(), 41u);
  EXPECT_EQ(folder_.read_file("kv-trape.jpg"), folder_.read_file("kv-tr160.jpg"));
}

TEST_F(trapezoid_roof_run, an_input_of_zeros_is_corrected_to_the_default_roof) {
  folder_.write_lines("kv_trape.inp", {"KV-Statik Eingabe Trapezblechdach", "Positionsnummer",
                                       "Pos. 0", "Bezeichnung", "Nullen", "Achsabstand [m]", "0",
                                       "Felder", "0", "Ausbaulasten [kN/m2]", "0",
                                       "Nutzlasten [kN/m2]", "0", "Windsog [kN/m2]", "0"});
  const program_run_result result = run_masking_date();
  EXPECT_EQ(result.exit_status, 0) << result.standard_output;
  EXPECT_EQ(masked_cover_, expected_cover("Pos. 0" + blanks(14), "Nullen" + blanks(60)));

  // Every value 0, corrected: spacing 5 m, 2 spans, loads 0.
  //   governing load 0.15 (down) against 0.135 (up);
  //   two spans, 0.15 kN/m2, 5 m: the band below 1 ends with "100-0.88"
  //   (below 6 m; "85-0.88" needs below 5 m): 0.11 kN/m2 = 11 kg/m2, 100 mm.
  //   area loads (0.11 is held as 0.1099999994): EG 0.11, MAX 0.11,
  //     MIN 0.1099999994 x 0.9 = 0.0989999995 -> 0.10
  //   roof beams (x 1.25 x 5): 0.6874999963 is rounded to the float 0.6875
  //     -> 0.69; MIN 0.6187499966 -> float 0.6187499762 -> 0.62
  //   gable beams (x 0.5 x 5): 0.2749999985 is rounded to the float
  //     0.2750000060, which prints 0.28 (half up on the held digits);
  //     MIN 0.2474999987 -> float 0.2475000024 -> 0.25
  const std::vector<std::string> listing = read_lines("ergebnis.003");
  ASSERT_EQ(listing.size(), 41u);  // line 1, body 2-37, four footer lines
  EXPECT_EQ(listing[8], "Achsabstand der Dachtraeger              5.00 m");
  EXPECT_EQ(listing[9], "Anzahl der betrachteten Felder           2     ");
  EXPECT_EQ(listing[11], "zusaetzliche staendige Ausbaulasten ohne EG T.Blech  0.00 KN/m2");
  EXPECT_EQ(listing[18], "Trapezblechdachlast EG   0.11 KN/m2 MAX   0.11 KN/m2 MIN   0.10");
  EXPECT_EQ(listing[24], "Vorschlag Trapezblech 100-0.88");
  EXPECT_EQ(listing[26], "mit einem Eigengewicht von ca. 11 kg/m2.");
  EXPECT_EQ(listing[27], "Als Zweifeldtraeger Spannweite  5.00 m");
  EXPECT_EQ(listing[35], "Dachtraegerlast     EG   0.69 KN/m  MAX   0.69 KN/m  MIN   0.62");
  EXPECT_EQ(listing[36], "Giebeltraegerlast   EG   0.28 KN/m  MAX   0.28 KN/m  MIN   0.25");
  EXPECT_EQ(folder_.read_file("kv-trape.jpg"), folder_.read_file("kv-tr100.jpg"));
}

TEST_F(trapezoid_roof_run, first_run_without_a_fixed_picture_shows_no_error_screen) {
  std::filesystem::remove(folder_.path() / "kv-trape.jpg");
  folder_.add_sample_file("kv_trape.inp");
  const program_run_result result = run_masking_date();
  EXPECT_EQ(result.exit_status, 0);
  EXPECT_EQ(occurrences(result.standard_output, "ACHTUNG ! Fehler "), 0);
  EXPECT_EQ(folder_.read_file("kv-trape.jpg"), folder_.read_file("kv-tr160.jpg"));
  EXPECT_EQ(read_lines("ergebnis.003").size(), 41u);
}

TEST_F(trapezoid_roof_run, missing_source_picture_is_named_and_the_run_goes_on) {
  // The lost picture is a fault of its own (one screen naming it, exit 1);
  // the old picture was deleted, so none is left, and the listing stays.
  std::filesystem::remove(folder_.path() / "kv-tr160.jpg");
  folder_.add_sample_file("kv_trape.inp");
  const program_run_result result = run_masking_date();
  EXPECT_EQ(result.exit_status, 1) << result.standard_output;
  EXPECT_EQ(occurrences(result.standard_output, "ACHTUNG"), 1);
  EXPECT_NE(screen_words(result.standard_output).find("Quelldatei kv-tr160.jpg fehlt"),
            std::string::npos)
      << result.standard_output;
  EXPECT_FALSE(folder_.has_file("kv-trape.jpg"));
  const std::vector<std::string> listing = read_lines("ergebnis.003");
  ASSERT_EQ(listing.size(), 41u);
  EXPECT_EQ(listing[24], "Vorschlag Trapezblech 160-1.50");
}

TEST_F(trapezoid_roof_run, faulty_value_lines_are_refused_together_and_leave_no_result_file) {
  // Both lines named on one screen, in line order. "material.dat" is read
  // leniently: its timber key without a row is no fault of this run.
  folder_.write_lines("kv_trape.inp", {"KV-Statik Eingabe Trapezblechdach", "Positionsnummer",
                                       "Pos. 1", "Bezeichnung", "Dach", "Achsabstand [m]", "6.0",
                                       "Felder", "2,0", "Ausbaulasten [kN/m2]", "0.5",
                                       "Nutzlasten [kN/m2]", "fuenf", "Windsog [kN/m2]", "1.0"});
  folder_.write_file("material.dat", material_file({.timber = "999"}));
  plant_stale_result_files(folder_, roof_result_files);
  const program_run_result result = run();
  EXPECT_EQ(result.exit_status, 2);
  EXPECT_TRUE(
      words_in_order(result.standard_output,
                     {"Eingabe-Fehler in kv_trape.inp", "Zeile 9 (Felder): \"2,0\" ist keine Zahl",
                      "Zeile 13 (Nutzlasten [kN/m2]): \"fuenf\" ist keine Zahl",
                      "Das Trapezblechdach wird nicht berechnet."}));
  EXPECT_EQ(occurrences(result.standard_output, "material.dat"), 0);
  EXPECT_EQ(occurrences(result.standard_output, "ACHTUNG ! Fehler"), 0);
  expect_result_files_gone(folder_, roof_result_files);
}

TEST_F(trapezoid_roof_run, without_material_dat_the_roof_is_still_designed) {
  // The roof uses no material value: the missing file costs its error
  // screens (exit status 1), not the design.
  std::filesystem::remove(folder_.path() / "material.dat");
  folder_.add_sample_file("kv_trape.inp");
  const program_run_result result = run();
  EXPECT_EQ(result.exit_status, 1) << result.standard_output;
  EXPECT_EQ(occurrences(result.standard_output, "Eingabe-Fehler"), 0);
  EXPECT_NE(occurrences(result.standard_output, "ACHTUNG ! Fehler  53"), 0);
  const std::vector<std::string> listing = read_lines("ergebnis.003");
  ASSERT_EQ(listing.size(), 41u);
  EXPECT_EQ(listing[24], "Vorschlag Trapezblech 160-1.50");
}

TEST_F(trapezoid_roof_run, an_unreadable_material_file_is_refused_by_name) {
  // Guards against one error screen per read of a file that is there but
  // cannot be read (17, exit status 1) where every other program refuses
  // it by name. Alone, and with a faulty line of the input file, which is
  // named first. A missing file and any line 3 stay lenient (the tests
  // above and below).
  folder_.run_as_ordinary_user();
  std::filesystem::permissions(folder_.path() / "material.dat", std::filesystem::perms::none);
  struct unreadable_run {
    const char* what;
    const char* spans;  // line 9
    std::vector<std::string> screen;
  };
  const std::string unreadable = "Die Datei material.dat kann nicht gelesen werden.";
  const unreadable_run runs[] = {
      {"sample input", "2", {"Eingabe-Fehler in material.dat", unreadable}},
      {"with a faulty line",
       "2,0",
       {"Eingabe-Fehler in kv_trape.inp und material.dat",
        "kv_trape.inp, Zeile 9 (Anzahl der betrachteten Felder): \"2,0\" ist keine Zahl",
        unreadable}},
  };
  for (const unreadable_run& r : runs) {
    SCOPED_TRACE(r.what);
    write_roof_input({"8.00", r.spans, "0.75", "0.50", "1.50"});
    plant_stale_result_files(folder_, roof_result_files);
    const program_run_result result = run();
    EXPECT_EQ(result.exit_status, 2) << result.standard_output;
    std::vector<std::string> screen = r.screen;
    screen.push_back("Das Trapezblechdach wird nicht berechnet.");
    EXPECT_TRUE(words_in_order(result.standard_output, screen));
    EXPECT_EQ(occurrences(result.standard_output, "ACHTUNG ! Fehler"), 0);
    expect_result_files_gone(folder_, roof_result_files);
  }
}

TEST_F(trapezoid_roof_run, a_material_file_naming_no_standard_is_read_leniently) {
  // The roof uses no material value: line 3 "DIN EN 1992", which other
  // programs refuse, designs the sample, byte for byte.
  std::vector<std::string> material = split_crlf_lines(folder_.read_file("material.dat"));
  material.at(2) = "DIN EN 1992";
  folder_.write_file("material.dat", crlf_lines(material));
  folder_.add_sample_file("kv_trape.inp");
  const program_run_result result = run();
  EXPECT_EQ(result.exit_status, 0) << result.standard_output;
  EXPECT_EQ(folder_.read_file("ergebnis.003"), expected_listing(worked_example_body()));
}

TEST_F(trapezoid_roof_run, values_beyond_the_design_are_refused_and_leave_no_result_file) {
  // Guards against a smaller value designed in place of the typed one (a
  // spacing of 10 m as 5 m: roof beams MAX 8.56 kN/m where 9 m gives 16.88;
  // loads above their bounds as 1 kN/m2; 2.5 spans as 2). A negative value
  // counts by its magnitude.
  struct refusal_run {
    const char* what;
    std::vector<std::string> input;
    std::vector<std::string> messages;
  };
  const std::string spacing = "Zeile 7 (Achsabstand der Dachtraeger [m]): ";
  const std::string spacing_bound = " - hoechstens 9 m: ein groesserer Abstand wird nicht bemessen";
  const std::string dead = "Zeile 11 (zusaetzliche staendige Ausbaulasten ohne EG...): ";
  const std::string live = "Zeile 13 (Nutzlasten incl. Schneelasten [kN/m2]): ";
  const std::string wind = "Zeile 15 (Sonderlastfall Windsog abhebend [kN/m2]): ";
  const std::string load_bound = " kN/m2: eine groessere Last wird nicht bemessen";
  const refusal_run runs[] = {
      {"spacing 10", {"10", "2", "0.75", "0.5", "1.5"}, {spacing + "10" + spacing_bound}},
      // A negative value is refused by its magnitude, and says so.
      {"spacing -10",
       {"-10", "2", "0.75", "0.5", "1.5"},
       {spacing + "-10 - Betrag hoechstens 9 m: ein groesserer Abstand wird nicht bemessen"}},
      {"2.5 spans",
       {"8", "2.5", "0.75", "0.5", "1.5"},
       {"Zeile 9 (Anzahl der betrachteten Felder): 2.5 - eine Anzahl ist eine ganze Zahl"}},
      {"dead load 20", {"8", "2", "20", "0.5", "1.5"}, {dead + "20 - hoechstens 19" + load_bound}},
      {"live load 10", {"8", "2", "0.75", "10", "1.5"}, {live + "10 - hoechstens 9" + load_bound}},
      {"wind 10",
       {"8", "2", "0.75", "0.5", "10"},
       {wind + "10 - hoechstens 9 kN/m2: ein groesserer Windsog wird nicht bemessen"}},
      {"all on one screen, in line order",
       {"12", "1.5", "-25", "9.5", "-9.5"},
       {spacing + "12 - hoechstens 9 m", "Zeile 9 (Anzahl der betrachteten Felder): 1.5",
        dead + "-25 - Betrag hoechstens 19", live + "9.5 - hoechstens 9",
        wind + "-9.5 - Betrag hoechstens 9"}},
  };
  for (const refusal_run& r : runs) {
    SCOPED_TRACE(r.what);
    write_roof_input(r.input);
    plant_stale_result_files(folder_, roof_result_files);
    const program_run_result result = run();
    EXPECT_EQ(result.exit_status, 2);
    std::vector<std::string> screen = {"Eingabe-Fehler in kv_trape.inp"};
    screen.insert(screen.end(), r.messages.begin(), r.messages.end());
    screen.push_back("Das Trapezblechdach wird nicht berechnet.");
    EXPECT_TRUE(words_in_order(result.standard_output, screen));
    expect_result_files_gone(folder_, roof_result_files);
  }
}

TEST_F(trapezoid_roof_run, values_at_their_bounds_are_designed_as_typed) {
  // One line per run, by its listing line number (line 1 is the " " of the
  // opened listing).
  struct bound_run {
    const char* what;
    std::vector<std::string> input;
    std::vector<std::pair<std::size_t, std::string>> lines;
  };
  const bound_run runs[] = {
      // The sample at 9 m, "2.0" spans: no row holds a spacing below 9 m,
      // so "lt.Hersteller" with 0.25 kN/m2; area loads as the sample's:
      // 1.00, 1.50, -0.60 (held -0.60000002). Roof beams x 1.25 x 9 =
      // 11.25: 11.25, 16.875 (16.88), -6.75; gable beams x 4.5: 4.50, 6.75,
      // -2.70.
      {"spacing 9 m",
       {"9", "2.0", "0.75", "0.5", "1.5"},
       {{9, "Achsabstand der Dachtraeger              9.00 m"},
        {10, "Anzahl der betrachteten Felder           2     "},
        {25, "Vorschlag Trapezblech lt.Hersteller"},
        {28, "Als Zweifeldtraeger Spannweite  9.00 m"},
        {36, "Dachtraegerlast     EG  11.25 KN/m  MAX  16.88 KN/m  MIN  -6.75"},
        {37, "Giebeltraegerlast   EG   4.50 KN/m  MAX   6.75 KN/m  MIN  -2.70"}}},
      // Loads 19, 9, 9 kN/m2 at 4 m, 2 spans: down 28.15, no band holds:
      // "lt.Hersteller" 0.25. EG 19.25, MAX 28.25, MIN 19.25 x 0.9 - 9 =
      // 8.325, held 8.3249998 (8.32). Roof beams x 1.25 x 4 = 5: 96.25,
      // 141.25, 41.624999 held 41.625 (41.63); gable beams x 2: 38.50,
      // 56.50, 16.6499996 (16.65).
      {"loads 19, 9 and 9 kN/m2",
       {"4", "2", "19", "9", "9"},
       {{12, "zusaetzliche staendige Ausbaulasten ohne EG T.Blech 19.00 KN/m2"},
        {13, "Nutzlasten incl. Schneelasten                        9.00 KN/m2"},
        {14, "Sonderlastfall Windsog abhebend                      9.00 KN/m2"},
        {19, "Trapezblechdachlast EG  19.25 KN/m2 MAX  28.25 KN/m2 MIN   8.32"},
        {25, "Vorschlag Trapezblech lt.Hersteller"},
        {36, "Dachtraegerlast     EG  96.25 KN/m  MAX 141.25 KN/m  MIN  41.63"},
        {37, "Giebeltraegerlast   EG  38.50 KN/m  MAX  56.50 KN/m  MIN  16.65"}}},
  };
  for (const bound_run& r : runs) {
    SCOPED_TRACE(r.what);
    write_roof_input(r.input);
    const program_run_result result = run();
    EXPECT_EQ(result.exit_status, 0) << result.standard_output;
    const std::vector<std::string> listing = read_lines("ergebnis.003");
    ASSERT_EQ(listing.size(), 41u);
    for (const auto& [number, text] : r.lines) EXPECT_EQ(listing[number - 1], text) << number;
  }
}

TEST_F(trapezoid_roof_run, corrected_values_are_marked_in_the_input_lines) {
  // The sample typed as -8 m, -2 spans, -0.75 and -1.5 kN/m2 designs the
  // sample; the four corrected input lines end with the mark, the live load
  // typed as 0.5 does not, nor does the spacing's second line (the span of
  // the sheet).
  write_roof_input({"-8", "-2", "-0.75", "0.5", "-1.5"});
  const program_run_result result = run_masking_date();
  EXPECT_EQ(result.exit_status, 0) << result.standard_output;
  std::vector<std::string> body = worked_example_body();  // index: listing line - 2
  body[9 - 2] = "Achsabstand der Dachtraeger              8.00 m (korrigierte Eingabe)";
  body[10 - 2] = "Anzahl der betrachteten Felder           2      (korrigierte Eingabe)";
  body[12 - 2] =
      "zusaetzliche staendige Ausbaulasten ohne EG T.Blech  0.75 KN/m2 (korrigierte Eingabe)";
  body[14 - 2] =
      "Sonderlastfall Windsog abhebend                      1.50 KN/m2 (korrigierte Eingabe)";
  EXPECT_EQ(folder_.read_file("ergebnis.003"), expected_listing(body));
}

TEST_F(trapezoid_roof_run, more_than_nine_spans_design_the_continuous_sheet_of_nine) {
  // Guards against a count above 9 designed as a two-span sheet: a thinner
  // 150-1.00 with roof beams EG 10.06 / MAX 13.19 kN/m (x 1.25 x 5) where
  // the continuous sheet carries its loads at x 1.1 x 5.
  //
  // Spacing 5 m, g 1.46, q 0.5, w 1.5 kN/m2, by hand:
  //   governing load: down 1.46 + 0.15 + 0.5 = 2.11,
  //     up |1.61 x 0.9 - 1.5| = 0.051 -> 2.11
  //   three or more spans: band below 3, row "150-1.25" (below 6 m) holds,
  //     "150-0.88" (below 5 m) not; 2.11 is in no lower band
  //     -> 150-1.25, 0.18 kN/m2 = 18 kg/m2, 150 mm
  //   area loads: EG 0.18 + 1.46 = 1.64, MAX 1.64 + 0.5 = 2.14,
  //     MIN 1.64 x 0.9 - 1.5 = -0.024 (-0.02)
  //   roof beams (1.1 x 5 = 5.5): 9.02, 11.77, -0.132 (-0.13)
  //   gable beams (0.5 x 5 = 2.5): 4.10, 5.35, -0.06
  // Every count from 3 designs so; one above 9 lists as 9, marked.
  struct span_run {
    const char* typed;
    const char* span_line;  // listing line 10
    bool marked;            // the only mark of the listing
  };
  const std::string spans = "Anzahl der betrachteten Felder           ";
  const span_run runs[] = {
      {"3", "3     ", false},
      {"9", "9     ", false},
      {"10", "9      (korrigierte Eingabe)", true},
      {"12", "9      (korrigierte Eingabe)", true},
      // By its magnitude, 10, then cut to 9: one mark.
      {"-10", "9      (korrigierte Eingabe)", true},
      {"1000000", "9      (korrigierte Eingabe)", true},
  };
  for (const span_run& r : runs) {
    SCOPED_TRACE(r.typed);
    write_roof_input({"5.0", r.typed, "1.46", "0.50", "1.50"});
    const program_run_result result = run();
    EXPECT_NE(result.exit_status, 2) << result.standard_output;
    const std::vector<std::string> listing = read_lines("ergebnis.003");
    ASSERT_EQ(listing.size(), 41u);
    const std::pair<std::size_t, std::string> lines[] = {
        {9, "Achsabstand der Dachtraeger              5.00 m"},
        {10, spans + r.span_line},
        {12, "zusaetzliche staendige Ausbaulasten ohne EG T.Blech  1.46 KN/m2"},
        {19, "Trapezblechdachlast EG   1.64 KN/m2 MAX   2.14 KN/m2 MIN  -0.02"},
        {25, "Vorschlag Trapezblech 150-1.25"},
        {27, "mit einem Eigengewicht von ca. 18 kg/m2."},
        {28, "Als Mehrfeldtraeger Spannweite  5.00 m"},
        {36, "Dachtraegerlast     EG   9.02 KN/m  MAX  11.77 KN/m  MIN  -0.13"},
        {37, "Giebeltraegerlast   EG   4.10 KN/m  MAX   5.35 KN/m  MIN  -0.06"},
    };
    for (const auto& [number, text] : lines) EXPECT_EQ(listing[number - 1], text) << number;
    EXPECT_EQ(occurrences(folder_.read_file("ergebnis.003"), "(korrigierte Eingabe)"),
              r.marked ? 1 : 0);
    EXPECT_EQ(folder_.read_file("kv-trape.jpg"), folder_.read_file("kv-tr150.jpg"));
  }
}

}  // namespace

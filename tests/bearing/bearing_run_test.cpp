// Whole runs of the built bearing program in a temporary program folder,
// headless, with no keys (end of input answers every key wait). The trial
// values themselves are checked in bearing_computation_test.cpp; here the
// files of a run: cover, listing frame, picture, refusals and exit status.
#include <gtest/gtest.h>

#include <initializer_list>
#include <ostream>
#include <string>

#include "listing_test_support.h"
#include "program_folder_fixture.h"

namespace {

const std::initializer_list<std::string> project_file = {"KV-Statik Projektdatei",
                                                         "Bauvorhaben",
                                                         "Neubau Lagerhalle",
                                                         "Strasse",
                                                         "Musterweg 1",
                                                         "Ort",
                                                         "12345 Musterstadt",
                                                         "Bauherr",
                                                         "Bauherr: Muster GmbH",
                                                         "Auftrag",
                                                         "2024-017",
                                                         "Bauteil",
                                                         "Statische Berechnung",
                                                         "Verfasser",
                                                         "Ingenieurbuero Beispiel"};
// Centred in 65 columns: 33 - INT(L / 2) blanks before the value.
const std::string project_line_1 = blanks(25) + "Neubau Lagerhalle" + blanks(23);
const std::string project_line_2 = blanks(28) + "Musterweg 1" + blanks(26);
const std::string project_line_3 = blanks(25) + "12345 Musterstadt" + blanks(23);
const std::string project_line_6 = blanks(23) + "Statische Berechnung" + blanks(22);
const std::string project_line_7 = blanks(22) + "Ingenieurbuero Beispiel" + blanks(20);

const char* const result_files[] = {"ergebnis.001", "ergebnis.003", "kv_lager.aus", "kv-lager.jpg"};

class bearing_run : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_.add_program("bearing");
    folder_.add_sample_file("kv-lage1.jpg");
    folder_.add_sample_file("kv-lage2.jpg");
    folder_.write_lines("projekt.dat", project_file);
    // DIN 1045-88, B 55 and BSt 500.
    folder_.write_lines("material.dat", {"KV-Statik Materialdatei", "Normauswahl", "DIN 1045-88",
                                         "Beton B", "55", "Betonstahl", "500", "Beton C", "30",
                                         "Betonstahl", "500", "Baustahl", "235", "Holz", "311"});
  }

  void write_input(const std::string& notch, const std::string& length, const std::string& width,
                   const std::string& load) {
    folder_.write_lines("kv_lager.inp", {"KV-Statik Eingabe Elastomerlager",
                                         "Position:",
                                         "Pos. 7",
                                         "Titel:",
                                         "Elastomerlager Binderauflager",
                                         "Auflagerbezeichnung:",
                                         "Achse B / 3",
                                         "Traegerhoehe [cm]:",
                                         "80",
                                         "Ausklinkungshoehe [cm]:",
                                         notch,
                                         "Auflagerlaenge [cm]:",
                                         length,
                                         "Auflagerbreite [cm]:",
                                         width,
                                         "Auflagerkraft vertikal [kN]:",
                                         load,
                                         "Auflagerkraft horizontal [kN]:",
                                         "25",
                                         "Verdrehung:",
                                         "10"});
  }

  void leave_stale_results() {
    for (const char* name : result_files) folder_.write_file(name, "old result");
  }

  program_run_result run() { return folder_.run("bearing"); }

  temporary_program_folder folder_;
};

TEST_F(bearing_run, first_run_of_the_sample_shows_one_error_screen) {
  // The shipped sample input in a fresh folder: deleting the missing
  // "kv-lager.jpg" at point 600 is error 53 once, then the run goes on.
  folder_.add_sample_file("kv_lager.inp");
  const program_run_result result = run();
  EXPECT_EQ(result.exit_status, 1);
  EXPECT_EQ(occurrences(result.standard_output, "ACHTUNG ! Fehler"), 1) << result.standard_output;
  EXPECT_EQ(occurrences(result.standard_output, "Fehler  53  in  600 !"), 1)
      << result.standard_output;
  // Notched end (notch 30 cm): the picture of the notched end.
  EXPECT_EQ(folder_.read_file("kv-lager.jpg"), folder_.read_file("kv-lage1.jpg"));
  EXPECT_EQ(
      folder_.read_file("ergebnis.001"),
      crlf_lines({ruler_61, "KV-Statik  Tragwerksplanung Beton/Stahl/Holz" + today() + " Seite:",
                  ruler_66, project_line_1, project_line_2, project_line_3, ruler_66,
                  "Bauherr: Muster GmbH" + blanks(46),
                  "Auftrags Nr. 2024-017" + blanks(12) + "Position Nr. Pos. 7" + blanks(14),
                  "Elastomerlager Binderauflager" + blanks(37), ruler_66, project_line_6, " "}));
  // The listing is opened at the first accepted trial and closed at the end.
  const std::string listing = folder_.read_file("ergebnis.003");
  EXPECT_EQ(listing.substr(0, 3), " \r\n");
  EXPECT_EQ(listing.substr(listing.size() - 3 - project_line_7.size() - 2),
            project_line_7 + "\r\n \r\n");

  // The second run finds the picture: no error screen at all.
  const program_run_result again = run();
  EXPECT_EQ(again.exit_status, 0) << again.standard_output;
  EXPECT_EQ(occurrences(again.standard_output, "ACHTUNG"), 0);
}

TEST_F(bearing_run, plain_end_copies_the_plain_picture) {
  write_input("0", "20", "30", "250");
  folder_.write_file("kv-lager.jpg", "old picture");
  const program_run_result result = run();
  EXPECT_EQ(result.exit_status, 0) << result.standard_output;
  EXPECT_EQ(folder_.read_file("kv-lager.jpg"), folder_.read_file("kv-lage2.jpg"));
  EXPECT_TRUE(folder_.has_file("ergebnis.003"));
}

// Guards against a run that never ends: W = 2e8 mm, where a 5 mm step is
// lost in 32 bits, and a load that no bearing carries.
TEST_F(bearing_run, a_support_2e7_cm_wide_under_a_load_no_bearing_carries_ends) {
  write_input("0", "20", "20000000", "1000000000000");
  folder_.write_file("kv-lager.jpg", "old picture");
  const program_run_result result = run();
  EXPECT_EQ(result.exit_status, 0) << result.standard_output;
  EXPECT_TRUE(folder_.has_file("ergebnis.003"));
}

struct refused_support {
  const char* name;
  const char* length;
  const char* width;
  const char* message;
};

void PrintTo(const refused_support& c, std::ostream* os) { *os << c.name; }

class bearing_refusal : public bearing_run,
                        public ::testing::WithParamInterface<refused_support> {};

TEST_P(bearing_refusal, removes_old_results_and_ends_early) {
  write_input("30", GetParam().length, GetParam().width, "250");
  leave_stale_results();
  const program_run_result result = run();
  EXPECT_EQ(result.exit_status, 2);
  EXPECT_NE(result.standard_output.find("Eingabe-Fehler in kv_lager.inp"), std::string::npos)
      << result.standard_output;
  EXPECT_NE(result.standard_output.find(GetParam().message), std::string::npos)
      << result.standard_output;
  EXPECT_EQ(occurrences(result.standard_output, "ACHTUNG ! Fehler"), 0);
  for (const char* name : result_files) EXPECT_FALSE(folder_.has_file(name)) << name;
}

INSTANTIATE_TEST_SUITE_P(
    cases, bearing_refusal,
    ::testing::Values(
        refused_support{"width 5", "20", "5",
                        "Auflager - Breite 5 cm ist unzulaessig: sie muss groesser als 5 cm sein."},
        refused_support{
            "width 4.9", "20", "4.9",
            "Auflager - Breite 4.9 cm ist unzulaessig: sie muss groesser als 5 cm sein."},
        refused_support{"length 6", "6", "30",
                        "Auflager - Laenge 6 cm ist unzulaessig: sie muss groesser als 6 cm sein."},
        refused_support{
            "length -1", "-1", "30",
            "Auflager - Laenge -1 cm ist unzulaessig: sie muss groesser als 6 cm sein."}));

TEST_F(bearing_run, missing_input_file_is_refused_without_error_screens) {
  leave_stale_results();
  const program_run_result result = run();
  EXPECT_EQ(result.exit_status, 2);
  EXPECT_NE(result.standard_output.find("Die Eingabedatei kv_lager.inp fehlt im Programmordner."),
            std::string::npos)
      << result.standard_output;
  EXPECT_EQ(occurrences(result.standard_output, "ACHTUNG ! Fehler"), 0);
  for (const char* name : result_files) EXPECT_FALSE(folder_.has_file(name)) << name;
}

}  // namespace

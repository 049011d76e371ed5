// Whole runs of the built program and the CAD hand-over file they leave:
// the sample design worked by hand, none from a "KP1max.wll" of zeros, and
// a file that cannot be created.
//
// The sample's final design (C 30/37, S 235): plate 200 x 150 mm, 2 x 2
// studs of 16 mm, 425 mm long, angled; section 300 x 500 mm; M 5 kNm,
// V 10 kN, H 5 kN at 50 mm.
//   Forces: lever (200 - 50) / 1 = 150 mm; 5 / 150 x 1000 = 33.333 kN;
//     10 x 50 / 1000 = 0.5 kNm, 0.5 / 150 x 1000 = 3.333 kN; Z = 5 + 33.333
//     + 3.333 = 41.667 kN; M = 5.5 kNm; sigma = 41.667 / 200 / 150 x 100 =
//     0.13889 kN/cm2.
//   Layout: edge 2 x 16 = 32 mm (margin 75 mm); axis 4 x 16 = 64 = D br;
//     As = 1.6^2 x 3.1416 / 4 x 4 = 8.0425 cm2. L1 = 40 x 16 = 640 > 500 -
//     60: angled ("abgewinkelt", 111), D br 4 x 16 = 64 mm.
//   Thickness: handbook d = 16; elastic min(200, 150) x 0.865 x SQR(0.13889
//     / 16) = 129.75 x 0.093170 = 12.09 (tension SQR(41.667) x 1.443 = 9.31);
//     required 16; INT 16 > 1.1 x 12 = 13.2: 16, table 0.9 x 16 < 15: 15 mm.
//   Weld: max 15 / 2 = 7.5, min SQR(16) - 0.5 = 3.5, start 4 mm:
//     Aw 8.0425 cm2, W = (2.4^4 - 1.6^4) x 0.049 x 4 / 6.8 = 0.76740 cm3;
//     Sigma 1 = 5.5 / 0.7674 + 5 / 8.0425 = 7.789, Sigma 2 = 10 / 8.0425 =
//     1.243, Sigma 3 = 7.887, all below 13.5: a = 4 mm.
//   Weight: (8.0425 x (425 + 64 / 2) / 10 + 1.5 x 20 x 15) x 0.00785 =
//     (367.54 + 450) x 0.00785 = 6.418 kg; line 11 floor(64.68) / 10 = 6.4.
//   Line 23 floor(32.4) = 32; line 25 (200 - 64) / 1 = 136; line 27
//     (150 - 64) / 1 = 86; line 31: 15 < 20, 112.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "contact_plate_test_support.h"
#include "listing_test_support.h"
#include "program_folder_fixture.h"
#include "screen_words.h"

namespace {

// A load hand-over file with the sample's final design and the given plate
// thickness.
std::vector<std::string> sample_handover_lines(int system_type, const std::string& thickness) {
  return {handover_title,
          // GCC 12: a character before a text, not a literal (cmake/gcc12_work_arounds.md).
          ' ' + std::to_string(system_type) + ' ',
          " 300 ",  // section width
          " 500 ",  // section depth
          " 5 ",    // moment
          " 10 ",   // shear
          " 5 ",    // horizontal force
          " 0 ",    // eccentricity
          " 50 ",   // load distance
          " 200 ",  // plate height
          " 150 ",  // plate width
          " 16 ",   // stud diameter
          " 2 ",    // studs per row
          " 2 ",    // stud rows
          " 425 ",  // stud length
          " 0 ",    // projection
          " " + thickness + " ", "w", " 1 "};
}

class contact_plate_cad_run : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_.add_program("contact_plate");
    folder_.add_sample_file("projekt.dat");
    folder_.add_sample_file("material.dat");  // DIN 1045-1, C 30/37, BSt 500S(B), S 235
  }

  program_run_result run() { return folder_.run("contact_plate"); }

  temporary_program_folder folder_;
};

TEST_F(contact_plate_cad_run, the_sample_hands_its_plate_over) {
  folder_.add_sample_file("kv_konta.inp");
  folder_.write_file("kv_konta.aus", crlf_lines(std::vector<std::string>(40, "stale line")));
  const program_run_result result = run();
  EXPECT_EQ(result.exit_status, 0) << result.standard_output;
  EXPECT_EQ(folder_.read_file("kv_konta.aus"), crlf_lines(sample_cad_lines()));
}

TEST_F(contact_plate_cad_run, a_kp1max_of_zeros_is_refused_before_any_pass_writes_the_file) {
  // Guards pass 3 of a suspended canopy designed from a file of zeros (what
  // a missing file once read as), which gave no suspended system type and
  // so replaced the KP2 plate without a comparison.
  std::array<std::string, 18> mode_1 = {"1",   "300", "500", "5", "10", "5",   "0", "50", "200",
                                        "150", "12",  "14",  "2", "2",  "200", "0", "g",  "1"};
  folder_.write_file("kv_konta.inp", crlf_lines(input_file_lines(mode_1, "Kontaktplatte")));
  folder_.write_file("KP2max.wll", crlf_lines(sample_handover_lines(5, "12")));
  folder_.write_file("KP2min.wll", crlf_lines(sample_handover_lines(5, "30")));
  std::vector<std::string> zeros(19, " 0 ");
  zeros[0] = handover_title;
  // GCC 12: a one-letter text assigned as a character (cmake/gcc12_work_arounds.md).
  zeros[17] = 'w';
  folder_.write_file("KP1max.wll", crlf_lines(zeros));
  const program_run_result result = run();
  EXPECT_EQ(result.exit_status, 2) << result.standard_output;
  EXPECT_TRUE(words_in_order(
      result.standard_output,
      {"Lastdatei KP1max.wll, Zeile 2: Systemtyp des Vordachs 0 ist unzulaessig",
       "Lastdatei KP1max.wll, Zeile 15: Bolzenlaenge 0 mm ist unzulaessig: sie muss groesser als "
       "0 sein.",
       "Lastdatei KP1max.wll, Zeile 19: Automatische Bemessung 0 ist unzulaessig"}));
  EXPECT_FALSE(folder_.has_file("kv_konta.aus"));
  EXPECT_FALSE(folder_.has_file("ergebnis.003"));
}

TEST_F(contact_plate_cad_run, a_folder_in_the_way_is_refused_by_name_before_the_design) {
  folder_.add_sample_file("kv_konta.inp");
  std::filesystem::create_directory(folder_.path() / "kv_konta.aus");
  const program_run_result result = run();
  EXPECT_EQ(result.exit_status, 2);
  EXPECT_NE(
      result.standard_output.find("Die Ergebnisdatei kv_konta.aus kann nicht geschrieben werden."),
      std::string::npos)
      << result.standard_output;
  EXPECT_EQ(occurrences(result.standard_output, "ACHTUNG ! Fehler "), 0);
  EXPECT_FALSE(folder_.has_file("ergebnis.003"));
}

}  // namespace

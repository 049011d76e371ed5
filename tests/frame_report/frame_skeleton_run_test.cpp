// End to end: the frame skeleton in a program folder of its own, run
// headless with no input (end of input counts as a key).
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "program_folder_fixture.h"

namespace {

// With the sample files: no error screen, exit status 0, a cover file of
// 13 lines and a listing whose frame stands around the body.
TEST(frame_skeleton_run, sample_files_give_cover_and_listing) {
  temporary_program_folder folder;
  folder.add_program("frame_skeleton");
  for (const char* name : {"material.dat", "projekt.dat", "kv_skel.inp"}) {
    folder.add_sample_file(name);
  }
  const program_run_result run = folder.run("frame_skeleton");
  EXPECT_EQ(run.exit_status, 0) << run.standard_output << run.standard_error;

  const std::vector<std::string> cover = split_crlf_lines(folder.read_file("ergebnis.001"));
  ASSERT_EQ(cover.size(), 13u);
  EXPECT_EQ(cover[0], std::string(61, '-'));
  EXPECT_EQ(cover[1].size(), 61u);
  EXPECT_EQ(cover[8], "Auftrags Nr. 2024-017" + std::string(12, ' ') + "Position Nr. Pos. 1.01" +
                          std::string(11, ' '));
  EXPECT_EQ(cover[9], "Probelauf des Programmrahmens" + std::string(37, ' '));
  EXPECT_EQ(cover[12], " ");

  const std::vector<std::string> listing = split_crlf_lines(folder.read_file("ergebnis.003"));
  ASSERT_GE(listing.size(), 6u);
  EXPECT_EQ(listing.front(), " ");
  // Sample material file: DIN 1045-1, C 30/37, BSt 500S(B).
  EXPECT_EQ(listing[1], "Bemessung nach DIN 1045-1 / DIN EN 1992");
  EXPECT_EQ(listing[3], "Beton      : C 30/37");
  EXPECT_EQ(listing[4], "Betonstahl : BSt 500S(B)");
  EXPECT_EQ(listing[listing.size() - 4], " ");
  EXPECT_EQ(listing[listing.size() - 3], std::string(66, '-'));
  EXPECT_EQ(listing.back(), " ");
}

// Every result file of the skeleton, with the sketch another program left.
const char* const result_files[] = {"ergebnis.001", "ergebnis.003", "ergebnis.bmp"};

// An empty folder lacks both the material file and the input file: both
// are named on one refusal screen (exit status 2, no result file).
TEST(frame_skeleton_run, empty_folder_is_refused_naming_both_missing_files) {
  temporary_program_folder folder;
  folder.add_program("frame_skeleton");
  const program_run_result refused = folder.run("frame_skeleton");
  EXPECT_EQ(refused.exit_status, 2);
  for (const char* message : {"Die Eingabedatei kv_skel.inp fehlt im Programmordner.",
                              "Die Materialdatei material.dat fehlt im Programmordner."}) {
    EXPECT_NE(refused.standard_output.find(message), std::string::npos)
        << message << "\n" << refused.standard_output;
  }
  for (const char* name : result_files) EXPECT_FALSE(folder.has_file(name)) << name;
}

// Material and project file without "kv_skel.inp": refused before the input
// file is opened, without an error screen, and the results of an earlier
// run are removed.
TEST(frame_skeleton_run, missing_input_file_is_refused_and_leaves_no_result_file) {
  temporary_program_folder folder;
  folder.add_program("frame_skeleton");
  for (const char* name : {"material.dat", "projekt.dat"}) folder.add_sample_file(name);
  for (const char* name : result_files) folder.write_file(name, "old result");
  const program_run_result refused = folder.run("frame_skeleton");
  EXPECT_EQ(refused.exit_status, 2);
  const std::string& screen = refused.standard_output;
  for (const char* line : {"Eingabe-Fehler in kv_skel.inp",
                           "Die Eingabedatei kv_skel.inp fehlt im Programmordner.",
                           "Es wird keine Liste geschrieben."}) {
    EXPECT_NE(screen.find(line), std::string::npos) << line << "\n" << screen;
  }
  EXPECT_EQ(screen.find("ACHTUNG ! Fehler"), std::string::npos) << screen;
  for (const char* name : result_files) EXPECT_FALSE(folder.has_file(name)) << name;
}

}  // namespace

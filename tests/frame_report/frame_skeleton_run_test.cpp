// End to end: the frame skeleton in a program folder of its own, run
// headless with no input (end of input counts as a key).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "program_folder_fixture.h"
#include "screen_words.h"
#include "stale_result_files.h"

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
const std::vector<std::string> result_files = {"ergebnis.001", "ergebnis.003", "ergebnis.bmp"};

// An empty folder lacks both the material file and the input file: both
// are named on one refusal screen (exit status 2, no result file).
TEST(frame_skeleton_run, empty_folder_is_refused_naming_both_missing_files) {
  temporary_program_folder folder;
  folder.add_program("frame_skeleton");
  const program_run_result refused = folder.run("frame_skeleton");
  EXPECT_EQ(refused.exit_status, 2);
  for (const char* message : {"Die Eingabedatei kv_skel.inp fehlt im Programmordner.",
                              "Die Materialdatei material.dat fehlt im Programmordner."}) {
    EXPECT_NE(refused.standard_output.find(message), std::string::npos) << message << "\n"
                                                                        << refused.standard_output;
  }
  expect_result_files_gone(folder, result_files);
}

// Material and project file without "kv_skel.inp": refused before the input
// file is opened, without an error screen, and the results of an earlier
// run are removed.
TEST(frame_skeleton_run, missing_input_file_is_refused_and_leaves_no_result_file) {
  temporary_program_folder folder;
  folder.add_program("frame_skeleton");
  for (const char* name : {"material.dat", "projekt.dat"}) folder.add_sample_file(name);
  plant_stale_result_files(folder, result_files);
  const program_run_result refused = folder.run("frame_skeleton");
  EXPECT_EQ(refused.exit_status, 2);
  const std::string& screen = refused.standard_output;
  for (const char* line :
       {"Eingabe-Fehler in kv_skel.inp", "Die Eingabedatei kv_skel.inp fehlt im Programmordner.",
        "Es wird keine Liste geschrieben."}) {
    EXPECT_NE(screen.find(line), std::string::npos) << line << "\n" << screen;
  }
  EXPECT_EQ(screen.find("ACHTUNG ! Fehler"), std::string::npos) << screen;
  expect_result_files_gone(folder, result_files);
}

// An input file that ends inside its head and a "material.dat" the program
// may not read: one refusal names both files, the input file's line first
// with its file's name in front, the message about the whole material file
// naming it.
TEST(frame_skeleton_run, short_input_file_and_unreadable_material_file_are_named_per_file) {
  temporary_program_folder folder;
  folder.add_program("frame_skeleton");
  for (const char* name : {"material.dat", "projekt.dat"}) folder.add_sample_file(name);
  folder.write_lines("kv_skel.inp", {"KV-Statik Eingabedatei des Programmrahmens",
                                     "Positionsnummer:", "Pos. 1.01"});
  std::filesystem::permissions(folder.path() / "material.dat", std::filesystem::perms::none);
  // Root reads any file: the program runs as an ordinary user.
  folder.run_as_ordinary_user();
  plant_stale_result_files(folder, result_files);
  const program_run_result refused = folder.run("frame_skeleton");
  EXPECT_EQ(refused.exit_status, 2);
  EXPECT_TRUE(words_in_order(
      refused.standard_output,
      {"Eingabe-Fehler in kv_skel.inp und material.dat",
       "kv_skel.inp, Zeile 4 fehlt: die Datei endet nach Zeile 3.",
       "Die Datei material.dat kann nicht gelesen werden.", "Es wird keine Liste geschrieben."}));
  EXPECT_EQ(refused.standard_output.find("ACHTUNG ! Fehler"), std::string::npos);
  expect_result_files_gone(folder, result_files);
}

}  // namespace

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

// The skeleton lists material values, so an empty folder is refused for its
// missing material file (exit status 2, no result file). With the material
// file alone every other read fails and is reported; the run still ends
// normally (status 1: error screens were shown) with a complete cover file.
TEST(frame_skeleton_run, empty_folder_is_refused_and_the_material_file_alone_runs_to_its_end) {
  temporary_program_folder folder;
  folder.add_program("frame_skeleton");
  const program_run_result refused = folder.run("frame_skeleton");
  EXPECT_EQ(refused.exit_status, 2);
  EXPECT_NE(refused.standard_output.find("Die Materialdatei material.dat fehlt im Programmordner."),
            std::string::npos)
      << refused.standard_output;
  EXPECT_FALSE(folder.has_file("ergebnis.001"));
  EXPECT_FALSE(folder.has_file("ergebnis.003"));

  folder.add_sample_file("material.dat");
  const program_run_result run = folder.run("frame_skeleton");
  EXPECT_EQ(run.exit_status, 1);
  EXPECT_EQ(split_crlf_lines(folder.read_file("ergebnis.001")).size(), 13u);
  const std::vector<std::string> listing = split_crlf_lines(folder.read_file("ergebnis.003"));
  ASSERT_GE(listing.size(), 4u);
  EXPECT_EQ(listing[1], "Bemessung nach DIN 1045-1 / DIN EN 1992");
  EXPECT_EQ(listing[3], "Beton      : C 30/37");
}

}  // namespace

// Whole runs of the built program in a temporary program folder, headless,
// with no keys (end of input answers every key wait). The run reads its
// input, derives the canopy and ends; it writes no result file yet and
// prints nothing but error screens.
#include <gtest/gtest.h>

#include <string>

#include "listing_test_support.h"
#include "program_folder_fixture.h"

namespace {

class canopy_run : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_.add_program("canopy");
    for (const char* name : {"material.dat", "projekt.dat", "preise.dat", "I.dat", "U.dat",
                             "hea.dat", "HEB.dat", "HEM.dat", "IPE.dat"}) {
      folder_.add_sample_file(name);
    }
  }
  temporary_program_folder folder_;
};

TEST_F(canopy_run, the_sample_input_runs_to_its_end_without_a_screen) {
  folder_.add_sample_file("kv_vorda.inp");
  const program_run_result result = folder_.run("canopy");
  EXPECT_EQ(result.exit_status, 0) << result.standard_output << result.standard_error;
  EXPECT_EQ(result.standard_output, "");
  EXPECT_FALSE(folder_.has_file("ergebnis.001"));
}

TEST_F(canopy_run, a_missing_input_file_gives_thirty_screens_and_goes_on) {
  // 53 for the open, then 52 for each of the 29 reads; no step is numbered
  // yet, so every screen shows 0. The default canopy follows.
  const program_run_result result = folder_.run("canopy");
  EXPECT_EQ(result.exit_status, 1);
  EXPECT_EQ(occurrences(result.standard_output, "ACHTUNG ! Fehler "), 30);
  EXPECT_EQ(occurrences(result.standard_output, "ACHTUNG ! Fehler  53  in  0 !"), 1);
  EXPECT_EQ(occurrences(result.standard_output, "ACHTUNG ! Fehler  52  in  0 !"), 29);
}

TEST_F(canopy_run, a_short_input_file_gives_one_screen_per_read_past_its_end) {
  // Head and the beam length only: lines 8 to 29 are 22 reads past the end.
  folder_.write_lines("kv_vorda.inp",
                      {"Vordach", "Position:", "Pos. 1", "Titel:", "Vordach", "Laenge:", "4.0"});
  const program_run_result result = folder_.run("canopy");
  EXPECT_EQ(result.exit_status, 1);
  EXPECT_EQ(occurrences(result.standard_output, "ACHTUNG ! Fehler  62  in  0 !"), 22);
  EXPECT_EQ(occurrences(result.standard_output, "ACHTUNG ! Fehler "), 22);
}

}  // namespace

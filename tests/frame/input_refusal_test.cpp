// The suite's one refusal of meaningless input: result files removed where
// present, the German screen, exit status 2.
#include <sys/stat.h>

#include <cstdio>
#include <filesystem>

#include "folder_test_support.h"
#include "console_display.h"
#include "input_refusal.h"

namespace {

using InputRefusal = in_temporary_folder;
using InputRefusalDeathTest = in_temporary_folder;

TEST_F(InputRefusal, RemovesExistingFilesRegardlessOfCaseAndSkipsMissingOnes) {
  write_bytes("ERGEBNIS.001", "old cover");
  write_bytes("ergebnis.003", "old listing");
  const auto kept = remove_result_files({"ergebnis.001", "ergebnis.003", "ergebnis.bmp"});
  EXPECT_TRUE(kept.empty());
  EXPECT_FALSE(std::filesystem::exists("ERGEBNIS.001"));
  EXPECT_FALSE(std::filesystem::exists("ergebnis.003"));
  EXPECT_TRUE(recorded_errors().empty()) << "a missing file shows no error screen";
}

TEST_F(InputRefusal, NamesWhatCannotBeRemoved) {
  write_bytes("ergebnis.001", "protected");
  ::chmod("ergebnis.001", 0444);
  std::filesystem::create_directory("ergebnis.003");
  testing::internal::CaptureStderr();
  const auto kept = remove_result_files({"ergebnis.001", "ergebnis.003"});
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(kept, (std::vector<std::string>{"ergebnis.001", "ergebnis.003"}));
  EXPECT_NE(err.find("ergebnis.001"), std::string::npos);
  EXPECT_NE(err.find("ergebnis.003"), std::string::npos);
  EXPECT_TRUE(std::filesystem::exists("ergebnis.001"));
  EXPECT_TRUE(recorded_errors().empty());
  ::chmod("ergebnis.001", 0644);
}

TEST_F(InputRefusalDeathTest, ShowsTheScreenAndEndsWithStatusTwo) {
  write_bytes("ergebnis.003", "old listing");
  write_bytes("ergebnis.bmp", "old sketch");
  EXPECT_EXIT(
      {
        std::freopen("/dev/null", "r", stdin);
        std::freopen("screen.txt", "w", stdout);
        ::unsetenv("DISPLAY");
        start_console_display();  // headless: the screen goes to standard output
        refuse_input("kv_test.inp", {"Wert A 0 ist unzulaessig.", "Wert B -1 ist unzulaessig."},
                     "Das Bauteil wird nicht berechnet.", {"ergebnis.001", "ergebnis.003", "ergebnis.bmp"});
      },
      ::testing::ExitedWithCode(2), "");
  EXPECT_FALSE(std::filesystem::exists("ergebnis.003"));
  EXPECT_FALSE(std::filesystem::exists("ergebnis.bmp"));
  const std::string screen = read_bytes("screen.txt");
  for (const char* line : {"A C H T U N G !  Eingabe-Fehler in kv_test.inp", "     Wert A 0 ist unzulaessig.",
                           "     Wert B -1 ist unzulaessig.", "     Das Bauteil wird nicht berechnet.",
                           "Weiter durch beliebige Taste ..."}) {
    EXPECT_NE(screen.find(line), std::string::npos) << line << "\n" << screen;
  }
}

}  // namespace

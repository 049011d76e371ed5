// The suite's one refusal of meaningless input: result files removed where
// present, the German screen, exit status 2.
#include "input_refusal.h"

#include <sys/stat.h>

#include <cstdio>
#include <filesystem>

#include "console_display.h"
#include "folder_test_support.h"

namespace {

using InputRefusal = in_temporary_folder;
using InputRefusalDeathTest = in_temporary_folder;

// In a death test's child: no key to wait for, and the screen headless on
// standard output into "screen.txt".
void headless_screen_into_file() {
  std::freopen("/dev/null", "r", stdin);
  std::freopen("screen.txt", "w", stdout);
  ::unsetenv("DISPLAY");
  start_console_display();  // headless: the screen goes to standard output
}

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

// A pattern stands for the regular files it matches, like the beam's work
// files "TQ-DLT.*": links and folders of such a name are left alone unnamed.
TEST_F(InputRefusal, RemovesTheRegularFilesAPatternMatches) {
  write_bytes("tq-dlt.123", "pass");
  write_bytes("TQ-DLT.bkb", "record");
  write_bytes("ergebnis.003", "listing of this run");
  write_bytes("target.txt", "pointed at");
  std::filesystem::create_symlink("target.txt", "TQ-DLT.lnk");
  std::filesystem::create_directory("TQ-DLT.dir");
  testing::internal::CaptureStderr();
  const auto kept = remove_result_files({"TQ-DLT.*"});
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  EXPECT_TRUE(kept.empty());
  EXPECT_FALSE(std::filesystem::exists("tq-dlt.123"));
  EXPECT_FALSE(std::filesystem::exists("TQ-DLT.bkb"));
  for (const char* stays : {"ergebnis.003", "target.txt", "TQ-DLT.lnk", "TQ-DLT.dir"}) {
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::symlink_status(stays))) << stays;
  }
}

// The input file found in any case (also through a link) lets the run go
// on and leaves the result files of the last run alone.
TEST_F(InputRefusal, APresentInputFilePassesInAnyCase) {
  for (const char* present : {"kv_test.inp", "KV_Test.INP"}) {
    SCOPED_TRACE(present);
    write_bytes(present, "input");
    write_bytes("ergebnis.003", "old listing");
    refuse_missing_input_file("kv_test.inp", "Das Bauteil wird nicht berechnet.",
                              {"ergebnis.001", "ergebnis.003"});
    EXPECT_TRUE(std::filesystem::exists("ergebnis.003"));
    std::filesystem::remove(present);
  }
  write_bytes("elsewhere.inp", "input");
  std::filesystem::create_symlink("elsewhere.inp", "kv_test.inp");
  refuse_missing_input_file("kv_test.inp", "Das Bauteil wird nicht berechnet.", {"ergebnis.003"});
  EXPECT_TRUE(std::filesystem::exists("ergebnis.003"));
  EXPECT_TRUE(recorded_errors().empty());
}

TEST_F(InputRefusalDeathTest, ShowsTheScreenAndEndsWithStatusTwo) {
  write_bytes("ergebnis.003", "old listing");
  write_bytes("ergebnis.bmp", "old sketch");
  EXPECT_EXIT(
      {
        headless_screen_into_file();
        refuse_input("kv_test.inp", {"Wert A 0 ist unzulaessig.", "Wert B -1 ist unzulaessig."},
                     "Das Bauteil wird nicht berechnet.",
                     {"ergebnis.001", "ergebnis.003", "ergebnis.bmp"});
      },
      ::testing::ExitedWithCode(2), "");
  EXPECT_FALSE(std::filesystem::exists("ergebnis.003"));
  EXPECT_FALSE(std::filesystem::exists("ergebnis.bmp"));
  const std::string screen = read_bytes("screen.txt");
  for (const char* line :
       {"A C H T U N G !  Eingabe-Fehler in kv_test.inp", "     Wert A 0 ist unzulaessig.",
        "     Wert B -1 ist unzulaessig.", "     Das Bauteil wird nicht berechnet.",
        "Weiter durch beliebige Taste ..."}) {
    EXPECT_NE(screen.find(line), std::string::npos) << line << "\n" << screen;
  }
}

// A missing input file ends the run before any read with the one message
// line under the refusal screen, exit status 2, the old results removed. A
// folder of that name or a file of a near name is no input file.
TEST_F(InputRefusalDeathTest, AMissingInputFileIsRefusedWithItsName) {
  struct absent_case {
    const char* what;
    const char* entry;  // what the folder holds instead, or nullptr
    bool folder;
  };
  const absent_case cases[] = {{"nothing", nullptr, false},
                               {"a folder of the name", "KV_TEST.INP", true},
                               {"a file of a near name", "kv_test.inp.bak", false}};
  for (const absent_case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.entry != nullptr && c.folder) std::filesystem::create_directory(c.entry);
    if (c.entry != nullptr && !c.folder) write_bytes(c.entry, "input");
    write_bytes("ergebnis.001", "old cover");
    write_bytes("ergebnis.003", "old listing");
    EXPECT_EXIT(
        {
          headless_screen_into_file();
          refuse_missing_input_file("kv_test.inp", "Das Bauteil wird nicht berechnet.",
                                    {"ergebnis.001", "ergebnis.003", "ergebnis.bmp"});
        },
        ::testing::ExitedWithCode(2), "");
    EXPECT_FALSE(std::filesystem::exists("ergebnis.001"));
    EXPECT_FALSE(std::filesystem::exists("ergebnis.003"));
    const std::string screen = read_bytes("screen.txt");
    for (const char* line :
         {"A C H T U N G !  Eingabe-Fehler in kv_test.inp\n",
          "\n     Die Eingabedatei kv_test.inp fehlt im Programmordner.\n",
          "     Das Bauteil wird nicht berechnet.", "Weiter durch beliebige Taste ..."}) {
      EXPECT_NE(screen.find(line), std::string::npos) << line << "\n" << screen;
    }
    if (c.entry != nullptr) std::filesystem::remove(c.entry);
  }
}

}  // namespace

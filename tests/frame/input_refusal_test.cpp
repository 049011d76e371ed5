// The suite's one refusal of meaningless input: result files removed where
// present, the German screen, exit status 2.
#include "input_refusal.h"

#include <sys/stat.h>

#include <cstdio>
#include <filesystem>

#include "console_display.h"
#include "file_access.h"
#include "folder_test_support.h"
#include "input_faults.h"
#include "result_file_removal.h"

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

// Work files hold nothing of the user's: every entry of a work file's name
// is removed, a link unlinked (what it points at stays), a FIFO unlinked
// unopened, none of them named; a folder stays, and so does every entry of
// another name ("TQ-DLT.lnk" beside "TQ-DLT.222"). A name is no pattern.
TEST_F(InputRefusal, RemovesTheEntriesOfTheWorkFileNamesAlone) {
  write_bytes("tq-dlt.123", "pass");
  write_bytes("TQ-DLT.bkb", "record");
  write_bytes("ergebnis.003", "listing of this run");
  write_bytes("target.txt", "pointed at");
  std::filesystem::create_symlink("target.txt", "TQ-DLT.shw");
  std::filesystem::create_symlink("target.txt", "TQ-DLT.lnk");
  std::filesystem::create_directory("TQ-DLT.erg");
  write_bytes("TQ-DLT.erg/inside", "kept");
  ASSERT_EQ(::mkfifo("TQ-DLT.222", 0644), 0);
  write_bytes("TQ-DLT.xyz", "the user's");
  testing::internal::CaptureStderr();
  const auto kept = remove_work_files(
      {"TQ-DLT.123", "tq-dlt.bkb", "TQ-DLT.shw", "TQ-DLT.222", "TQ-DLT.erg", "TQ-DLT.*"});
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  EXPECT_TRUE(kept.empty());
  for (const char* gone : {"tq-dlt.123", "TQ-DLT.bkb", "TQ-DLT.shw", "TQ-DLT.222"}) {
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(gone))) << gone;
  }
  for (const char* stays :
       {"ergebnis.003", "target.txt", "TQ-DLT.lnk", "TQ-DLT.erg/inside", "TQ-DLT.xyz"}) {
    EXPECT_TRUE(std::filesystem::exists(stays)) << stays;
  }
  EXPECT_EQ(read_bytes("target.txt"), "pointed at");
}

// A result pattern stands for every entry it matches, as a plain name does:
// what may not be replaced stays and is named.
TEST_F(InputRefusal, AResultPatternKeepsAndNamesWhatCannotBeReplaced) {
  write_bytes("kv-plan.1", "plan");
  std::filesystem::create_symlink("kv-plan.1", "KV-PLAN.2");
  testing::internal::CaptureStderr();
  EXPECT_EQ(remove_result_files({"kv-plan.*"}), std::vector<std::string>{"KV-PLAN.2"});
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "KV-PLAN.2: kann nicht geloescht werden\n");
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status("kv-plan.1")));
}

const input_refusal_values test_values{"kv_test.inp",
                                       "Das Bauteil wird nicht berechnet.",
                                       {"ergebnis.001", "ergebnis.003", "ergebnis.bmp"}};

// The input file found in any case (also through a link) lets the run go
// on and leaves the result files of the last run alone.
TEST_F(InputRefusal, APresentInputFilePassesInAnyCase) {
  for (const char* present : {"kv_test.inp", "KV_Test.INP"}) {
    SCOPED_TRACE(present);
    write_bytes(present, "input");
    write_bytes("ergebnis.003", "old listing");
    refuse_unless_input_file_readable(test_values, input_faults{});
    EXPECT_TRUE(std::filesystem::exists("ergebnis.003"));
    EXPECT_EQ(data_file_access(present), file_access::readable);
    std::filesystem::remove(present);
  }
  write_bytes("elsewhere.inp", "input");
  std::filesystem::create_symlink("elsewhere.inp", "kv_test.inp");
  refuse_unless_input_file_readable(test_values, input_faults{});
  EXPECT_TRUE(std::filesystem::exists("ergebnis.003"));
  EXPECT_TRUE(recorded_errors().empty());
}

// A file without read permission is there but cannot be read (an ordinary
// user; root reads it all the same, so the check is left to the whole runs
// that run as an ordinary user).
TEST_F(InputRefusal, AFileWithoutReadPermissionCannotBeRead) {
  if (::geteuid() == 0) GTEST_SKIP() << "root reads every file";
  write_bytes("material.dat", "keys");
  ::chmod("material.dat", 0);
  EXPECT_EQ(data_file_access("material.dat"), file_access::unreadable);
  EXPECT_EQ(data_file_access("MATERIAL.DAT"), file_access::unreadable);
  EXPECT_EQ(data_file_access("hem.dat"), file_access::missing);
  ::chmod("material.dat", 0644);
}

// Messages are broken at blanks, also those a program hands over as one
// line; every message is shown, on as many screens of 18 rows as they need,
// each message whole on one screen where it fits one.
TEST(RefusalScreen, BreaksAtBlanksAndShowsEveryMessageScreenAfterScreen) {
  const std::string long_line =
      "Sporn laenge B1 0.5 m ist unzulaessig: sie muss kleiner als die Breite des Fundaments "
      "von 30 Grad sein.";
  EXPECT_EQ(refusal_screen_pages({long_line}),
            (std::vector<std::vector<std::string>>{{"Sporn laenge B1 0.5 m ist unzulaessig: sie "
                                                    "muss kleiner als die Breite des",
                                                    "Fundaments von 30 Grad sein."}}));
  std::vector<std::string> many;
  for (int line = 1; line <= 39; ++line) {
    many.push_back("Zeile " + std::to_string(line) + " (Wert): \"x\" ist keine Zahl - " +
                   "Dezimalpunkt verwenden, nur die Zahl in die Zeile");
  }
  // Two rows each: nine fill a screen's 18 rows, so 39 take five screens.
  const auto pages = refusal_screen_pages(many);
  ASSERT_EQ(pages.size(), 5u);
  for (std::size_t page = 0; page < 4; ++page) EXPECT_EQ(pages[page].size(), 18u) << page;
  EXPECT_EQ(pages[4].size(), 6u);
  EXPECT_EQ(pages[1][0],
            "Zeile 10 (Wert): \"x\" ist keine Zahl - Dezimalpunkt verwenden, nur die Zahl");
  EXPECT_EQ(pages[4][4],
            "Zeile 39 (Wert): \"x\" ist keine Zahl - Dezimalpunkt verwenden, nur die Zahl");
  // A message of three rows does not begin in the last two rows of a screen.
  std::vector<std::string> mixed(8, many[0]);
  mixed.push_back(long_line + " " + long_line);
  const auto mixed_pages = refusal_screen_pages(mixed);
  ASSERT_EQ(mixed_pages.size(), 2u);
  EXPECT_EQ(mixed_pages[0].size(), 16u);
  EXPECT_EQ(mixed_pages[1].size(), 3u);
  // No message: one screen without message rows.
  EXPECT_EQ(refusal_screen_pages({}).size(), 1u);
}

// The screens of a refusal as the headless run prints them: every message,
// a key prompt after each screen, the closing line on the last only.
TEST_F(InputRefusalDeathTest, ShowsEveryScreenAndTheClosingLineOnTheLast) {
  std::vector<std::string> many;
  for (int line = 1; line <= 20; ++line) {
    many.push_back("Zeile " + std::to_string(line) + " (Wert): \"x\" ist keine Zahl - " +
                   "Dezimalpunkt verwenden, nur die Zahl in die Zeile");
  }
  EXPECT_EXIT(
      {
        headless_screen_into_file();
        refuse_input(test_values, many);
      },
      ::testing::ExitedWithCode(2), "");
  const std::string screen = read_bytes("screen.txt");
  for (int line = 1; line <= 20; ++line) {
    EXPECT_NE(screen.find("Zeile " + std::to_string(line) + " (Wert)"), std::string::npos) << line;
  }
  std::size_t heads = 0;
  std::size_t prompts = 0;
  for (std::size_t at = 0;
       (at = screen.find("Eingabe-Fehler in kv_test.inp", at)) != std::string::npos; ++at)
    ++heads;
  for (std::size_t at = 0;
       (at = screen.find("Weiter durch beliebige Taste", at)) != std::string::npos; ++at)
    ++prompts;
  EXPECT_EQ(heads, 3u);
  EXPECT_EQ(prompts, 3u);
  const std::size_t closing = screen.find("Das Bauteil wird nicht berechnet.");
  ASSERT_NE(closing, std::string::npos);
  EXPECT_GT(closing, screen.find("Zeile 20 (Wert)"));
  EXPECT_EQ(screen.find("weitere"), std::string::npos);
}

TEST(RefusalScreen, BreaksAtBlanksWithin75Columns) {
  const std::string message =
      "Zeile 25 (Nutzlast oben p [kN/m2]): \"7,5\" ist keine Zahl - Dezimalpunkt verwenden, "
      "nur die Zahl in die Zeile";
  EXPECT_EQ(screen_message_lines(message),
            (std::vector<std::string>{
                "Zeile 25 (Nutzlast oben p [kN/m2]): \"7,5\" ist keine Zahl - Dezimalpunkt",
                "verwenden, nur die Zahl in die Zeile"}));
  EXPECT_EQ(screen_message_lines(std::string(80, 'x')),
            (std::vector<std::string>{std::string(75, 'x'), std::string(5, 'x')}));
}

TEST_F(InputRefusalDeathTest, ShowsTheScreenAndEndsWithStatusTwo) {
  write_bytes("ergebnis.003", "old listing");
  write_bytes("ergebnis.bmp", "old sketch");
  EXPECT_EXIT(
      {
        headless_screen_into_file();
        refuse_input(test_values, {"Wert A 0 ist unzulaessig.", "Wert B -1 ist unzulaessig."});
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
// file of a near name is no input file.
TEST_F(InputRefusalDeathTest, AMissingInputFileIsRefusedWithItsName) {
  struct absent_case {
    const char* what;
    const char* entry;  // what the folder holds instead, or nullptr
    bool folder;
  };
  const absent_case cases[] = {{"nothing", nullptr, false},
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
          refuse_unless_input_file_readable(test_values, input_faults{});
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

// Only a name with no entry is missing: any entry of the name that is no
// readable regular file is there and cannot be read, and two entries of one
// name are refused naming both.
TEST_F(InputRefusal, AnEntryOfTheNameThatIsNoReadableFileCannotBeRead) {
  std::filesystem::create_directory("MATERIAL.DAT");
  EXPECT_EQ(data_file_access("material.dat"), file_access::unreadable);
  std::filesystem::remove("MATERIAL.DAT");
  ASSERT_EQ(::mkfifo("material.dat", 0644), 0);  // never opened: no writer would come
  EXPECT_EQ(data_file_access("material.dat"), file_access::unreadable);
  std::filesystem::remove("material.dat");
  std::filesystem::create_symlink("nowhere.dat", "material.dat");
  EXPECT_EQ(data_file_access("material.dat"), file_access::unreadable);
  EXPECT_EQ(unusable_file_message("material.dat"),
            "Die Datei material.dat kann nicht gelesen werden.");
  std::filesystem::remove("material.dat");

  write_bytes("kv_test.inp", "sample");
  write_bytes("KV_TEST.INP", "the user's case");
  EXPECT_EQ(data_file_access("kv_test.inp"), file_access::doubled);
  EXPECT_EQ(unusable_file_message("kv_test.inp"),
            "Zwei Dateien heissen kv_test.inp: kv_test.inp und KV_TEST.INP - eine davon "
            "entfernen oder umbenennen");
}

TEST_F(InputRefusalDeathTest, AFolderOfTheInputFilesNameIsRefusedAsUnreadable) {
  std::filesystem::create_directory("KV_TEST.INP");
  EXPECT_EXIT(
      {
        headless_screen_into_file();
        refuse_unless_input_file_readable(test_values, input_faults{});
      },
      ::testing::ExitedWithCode(2), "");
  EXPECT_NE(read_bytes("screen.txt").find("Die Datei kv_test.inp kann nicht gelesen werden."),
            std::string::npos);
}

// Guards against a head line cut inside a word at the screen's edge: the
// head of several files, and that of a write fault naming a long folder,
// break at blanks.
TEST_F(InputRefusalDeathTest, HeadLinesBreakAtBlanks) {
  input_faults faults;
  for (const char* file : {"kv_test.inp", "material.dat", "projekt.dat", "preise.dat"}) {
    add_file_fault(faults, file, std::string("Die Datei ") + file + " kann nicht gelesen werden.");
  }
  EXPECT_EXIT(
      {
        headless_screen_into_file();
        refuse_input_if_faulty(test_values, faults);
      },
      ::testing::ExitedWithCode(2), "");
  EXPECT_NE(read_bytes("screen.txt")
                .find("     A C H T U N G !  Eingabe-Fehler in kv_test.inp, material.dat, "
                      "projekt.dat\n     und preise.dat\n"),
            std::string::npos)
      << read_bytes("screen.txt");

  const std::string folder = "/ein/recht/langer/Pfad/zu/einem/Programmordner/der/Statik";
  input_faults write_faults;
  add_file_fault(write_faults, "ergebnis.003",
                 "Die Ergebnisdatei ergebnis.003 kann nicht geschrieben werden.");
  EXPECT_EXIT(
      {
        headless_screen_into_file();
        refuse_result_writing_if_faulty(test_values, write_faults, folder);
      },
      ::testing::ExitedWithCode(2), "");
  const std::string screen = read_bytes("screen.txt");
  EXPECT_NE(
      screen.find("     A C H T U N G !  Schreibfehler im Programmordner\n     " + folder + "\n"),
      std::string::npos)
      << screen;
  EXPECT_EQ(screen.find("Eingabe-Fehler"), std::string::npos);
}

}  // namespace

// A result file is whole or named: one error screen per file that could not
// be written whole, later writes dropped, and the file removed at the end.
#include "result_file_faults.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "command_line.h"
#include "file_size_limit.h"
#include "frame_test_support.h"
#include "program_run.h"
#include "result_file_removal.h"
#include "run_command.h"
#include "screen_words.h"
#include "written_files.h"

namespace {

namespace fs = std::filesystem;

using result_file_faults = in_temporary_folder;

TEST_F(result_file_faults, a_cut_listing_is_reported_once_and_removed_at_the_end) {
  // Guards against one screen per failed line (hundreds on a full disk) and
  // against a cut listing staying under its name.
  {
    const file_size_limit limit(4);
    open_file("ergebnis.003", file_mode::writing, 9);
    EXPECT_TRUE(write_line(9, "ok"));
    EXPECT_FALSE(write_line(9, " "));
    EXPECT_FALSE(write_text(9, "Zeile"));
    EXPECT_FALSE(write_number(9, 1.5f, true));
    close_file(9);
    // Opened again on another number: neither written nor named again.
    open_file("ERGEBNIS.003", file_mode::writing, 3);
    EXPECT_FALSE(write_line(3, "neu"));
    close_file(3);
  }
  EXPECT_EQ(recorded_errors(), (std::vector<int>{61}));
  EXPECT_TRUE(result_file_has_fault("Ergebnis.003"));
  EXPECT_EQ(faulted_result_files(), (std::vector<std::string>{"ergebnis.003"}));
  EXPECT_EQ(read_bytes("ergebnis.003"), "ok\r\n");  // kept until the run ends
  write_bytes("ergebnis.001", "whole cover");
  remove_faulted_result_files();
  EXPECT_FALSE(fs::exists("ergebnis.003"));
  EXPECT_TRUE(fs::exists("ergebnis.001"));
}

TEST_F(result_file_faults, a_file_that_cannot_be_created_is_reported_once_for_all_its_writes) {
  // Guards against error 52 on every write to the number whose open failed.
  fs::create_directory("ergebnis.001");
  open_file("ergebnis.001", file_mode::writing, 9);
  EXPECT_FALSE(file_is_open(9));
  for (int line = 0; line < 13; ++line) EXPECT_FALSE(write_line(9, "Zeile"));
  EXPECT_EQ(recorded_errors(), (std::vector<int>{70}));
  // Closed, the number is an ordinary unopened number again.
  close_file(9);
  EXPECT_FALSE(write_line(9, "Zeile"));
  EXPECT_EQ(recorded_errors(), (std::vector<int>{70, 52}));
  remove_faulted_result_files();  // a folder holds no result and stays
  EXPECT_TRUE(fs::is_directory("ergebnis.001"));
}

TEST_F(result_file_faults, a_cut_image_block_is_reported_once) {
  {
    const file_size_limit limit(10);
    open_file("ergebnis.bmp", file_mode::binary, 4);
    const std::string block(100, 'b');
    ::write_bytes(4, block.data(), block.size());
    ::write_bytes(4, block.data(), block.size());
    close_file(4);
  }
  EXPECT_EQ(recorded_errors(), (std::vector<int>{61}));
  remove_faulted_result_files();
  EXPECT_FALSE(fs::exists("ergebnis.bmp"));
}

TEST_F(result_file_faults, a_failed_picture_copy_is_a_fault_of_its_picture) {
  // Guards against a lost picture with no word on the screen: the copy
  // leaves no target, and the program sees one error for the picture.
  struct copy_case {
    const char* what;
    const char* command;
    int code;
  };
  write_bytes("kv-bp-1.jpg", std::string(100, 'p'));
  fs::create_directory("kv-lager.jpg");
  const copy_case cases[] = {
      {"source missing", "cmd /c copy kv-bp-2.jpg kv-bopla.jpg", 53},
      {"target cut at the limit", "cmd /c copy kv-bp-1.jpg kv-konso.jpg", 61},
      {"target a folder", "cmd /c copy kv-bp-1.jpg kv-lager.jpg", 70},
  };
  for (const copy_case& c : cases) {
    recorded_errors().clear();
    {
      const file_size_limit limit(40);
      run_command(c.command);
      run_command(c.command);  // the same picture again: no second screen
    }
    EXPECT_EQ(recorded_errors(), (std::vector<int>{c.code})) << c.what;
  }
  EXPECT_FALSE(fs::exists("kv-bopla.jpg"));
  EXPECT_FALSE(fs::exists("kv-konso.jpg"));
  EXPECT_EQ(faulted_result_files(),
            (std::vector<std::string>{"kv-bopla.jpg", "kv-konso.jpg", "kv-lager.jpg"}));
  // A copy that works, and a command line the suite does not know, are no
  // fault of any file.
  recorded_errors().clear();
  run_command("cmd /c copy kv-bp-1.jpg kv-wst.jpg");
  run_command("cmd /c del kv-bp-1.jpg");
  EXPECT_TRUE(recorded_errors().empty());
  EXPECT_FALSE(result_file_has_fault("kv-wst.jpg"));
}

TEST_F(result_file_faults, causes_and_numbers_from_the_system_error) {
  struct cause_case {
    int error;
    bool opening;
    result_file_fault_cause cause;
    int code;
  };
  const cause_case cases[] = {
      {ENOSPC, false, result_file_fault_cause::disk_full, 61},
      {EDQUOT, false, result_file_fault_cause::disk_full, 61},
      {EFBIG, false, result_file_fault_cause::file_size_limit, 61},
      {EIO, false, result_file_fault_cause::device_error, 57},
      {EACCES, true, result_file_fault_cause::not_creatable, 70},
      {EROFS, true, result_file_fault_cause::not_creatable, 70},
      {ENOENT, true, result_file_fault_cause::not_creatable, 53},
      {ENOSPC, true, result_file_fault_cause::disk_full, 53},
  };
  for (const cause_case& c : cases) {
    EXPECT_EQ(result_file_fault_cause_of(c.error, c.opening), c.cause) << c.error;
    EXPECT_EQ(file_error_code(c.error, c.opening), c.code) << c.error;
  }
}

using result_file_fault_screen = in_temporary_folder_headless;

TEST_F(result_file_fault_screen, names_the_file_and_the_cause_and_never_the_input) {
  // Guards against a disk fault read as an input fault: the screen keeps its
  // form and number, names the file and why, and asks for no input check.
  struct screen_case {
    result_file_fault_cause cause;
    const char* source;
    std::string says;
  };
  const screen_case cases[] = {
      {result_file_fault_cause::disk_full, "",
       "Die Ergebnisdatei ergebnis.003 konnte nicht ganz geschrieben werden: der Datentraeger "
       "ist voll."},
      {result_file_fault_cause::file_size_limit, "",
       "Die Ergebnisdatei ergebnis.003 konnte nicht ganz geschrieben werden: die Grenze fuer die "
       "Dateigroesse ist erreicht."},
      {result_file_fault_cause::device_error, "",
       "Die Ergebnisdatei ergebnis.003 konnte nicht ganz geschrieben werden: Schreibfehler des "
       "Datentraegers."},
      {result_file_fault_cause::not_creatable, "",
       "Die Ergebnisdatei ergebnis.003 konnte nicht angelegt werden."},
      {result_file_fault_cause::source_missing, "kv-bp-2.jpg",
       "Die Ergebnisdatei ergebnis.003 konnte nicht angelegt werden: die Quelldatei kv-bp-2.jpg "
       "fehlt im Programmordner."},
      {result_file_fault_cause::source_unreadable, "kv-bp-2.jpg",
       "Die Ergebnisdatei ergebnis.003 konnte nicht angelegt werden: die Quelldatei kv-bp-2.jpg "
       "kann nicht gelesen werden."},
  };
  runtime_errors().last_label_number = 3001;
  for (const screen_case& c : cases) {
    forget_result_file_faults();
    testing::internal::CaptureStdout();
    install_error_handler();
    EXPECT_TRUE(report_result_file_fault("ergebnis.003", 61, c.cause, c.source));
    EXPECT_FALSE(report_result_file_fault("ergebnis.003", 61, c.cause, c.source));
    install_error_handler(recording_handler);
    const std::string shown = testing::internal::GetCapturedStdout();
    EXPECT_TRUE(words_in_order(
        shown, {"ACHTUNG ! Fehler 61 in 3001 !", "Dieser Fehler Hinweis ist bedeutend!", c.says,
                "Was davon geschrieben ist, wird am Ende des Laufs "
                "entfernt.",
                "Irgendeine Taste"}));
    EXPECT_EQ(shown.find("Eingabedaten"), std::string::npos) << shown;
    EXPECT_EQ(shown.find("ACHTUNG", shown.find("ACHTUNG") + 1), std::string::npos) << shown;
    std::size_t start = 0;
    for (std::size_t end; (end = shown.find('\n', start)) != std::string::npos; start = end + 1) {
      EXPECT_LE(end - start, 80U) << shown.substr(start, end - start);
    }
  }
}

TEST_F(result_file_fault_screen, a_work_file_fault_is_named_so_and_once) {
  // Guards against a work file called a result file, and against a screen
  // for a work file whose fault the run's stop names again right after.
  set_run_result_files(
      {"kv_dlt.inp", "", {"ergebnis.003"}, {}, {"TQ-DLT.222", "tq-dlt.123", "TQ-DLT.bkb"}});
  set_faults_named_by_stop({"tq-dlt.123", "TQ-DLT.bkb"});
  forget_result_file_faults();
  testing::internal::CaptureStdout();
  install_error_handler();
  EXPECT_TRUE(report_result_file_fault("tq-dlt.222", 61, result_file_fault_cause::disk_full));
  EXPECT_TRUE(report_result_file_fault("TQ-DLT.123", 61, result_file_fault_cause::disk_full));
  EXPECT_FALSE(report_result_file_fault("tq-dlt.123", 57, result_file_fault_cause::device_error));
  EXPECT_TRUE(report_result_file_fault("ergebnis.003", 61, result_file_fault_cause::disk_full));
  install_error_handler(recording_handler);
  const std::string shown = testing::internal::GetCapturedStdout();
  set_faults_named_by_stop({});
  set_run_result_files(input_refusal_values{});
  EXPECT_TRUE(words_in_order(
      shown, {"Die Arbeitsdatei tq-dlt.222 konnte nicht ganz geschrieben werden: der Datentraeger "
              "ist voll.",
              "Die Ergebnisdatei ergebnis.003 konnte nicht ganz geschrieben werden"}));
  EXPECT_EQ(shown.find("Ergebnisdatei tq-dlt"), std::string::npos) << shown;
  EXPECT_EQ(shown.find("123"), std::string::npos) << shown;
  // The stop finds the fault and its first cause.
  result_file_fault fault;
  ASSERT_TRUE(result_file_fault_of("TQ-DLT.123", fault));
  EXPECT_EQ(fault.code, 61);
  EXPECT_EQ(fault.cause, result_file_fault_cause::disk_full);
  EXPECT_FALSE(result_file_has_fault("TQ-DLT.bkb"));
}

TEST_F(result_file_faults, an_end_from_outside_removes_every_file_the_run_wrote_and_nothing_else) {
  // Guards against a cut listing, picture or work file staying after a
  // signal, a closed window or out of memory because one way of writing a
  // file (an open for writing or binary access, a copy or join, a rename)
  // left its name out of the record the removal reads.
  write_bytes("kv_dlt.inp", "input");
  write_bytes("kv-bp-2.jpg", "picture");
  write_bytes("ergebnis.bmp", "an earlier run's sketch");
  write_bytes("ERGEBNIS.001", "an earlier run's cover");
  forget_written_files();
  open_file("ergebnis.001", file_mode::writing, 9);  // the cover, in the case of the folder
  write_line(9, "Deckblatt");
  open_file("TQ-DLT.shw", file_mode::writing, 3);
  write_line(3, "work");
  open_file("bild.bmp", file_mode::binary, 4);
  ::write_bytes(4, "BM", 2);
  close_file(4);
  close_file(3);
  run_command("cmd /c copy kv-bp-2.jpg kv-bp.jpg");
  run_command("cmd /c copy TQ-DLT.shw+kv_dlt.inp TQ-DLT.neu");
  rename_file("TQ-DLT.neu", "ergebnis.003");
  EXPECT_EQ(recorded_errors(), std::vector<int>{});
  remove_written_files();
  for (const char* gone :
       {"ERGEBNIS.001", "TQ-DLT.shw", "bild.bmp", "kv-bp.jpg", "TQ-DLT.neu", "ergebnis.003"}) {
    EXPECT_FALSE(fs::exists(gone)) << gone;
  }
  for (const char* kept : {"kv_dlt.inp", "kv-bp-2.jpg", "ergebnis.bmp"}) {
    EXPECT_TRUE(fs::exists(kept)) << kept;
  }
  close_file(9);
  forget_written_files();
}

TEST_F(result_file_fault_screen, a_fatal_end_shows_its_message_headless_and_removes_the_results) {
  // Guards against out of memory leaving a listing without its footer and
  // telling a headless user nothing on standard output.
  write_bytes("ergebnis.001", "cover");
  write_bytes("ergebnis.003", "listing without its footer");
  write_bytes("kv_wst.inp", "input");
  set_run_result_files({"kv_wst.inp", "", {"ergebnis.001", "ergebnis.003", "ergebnis.bmp"}});
  EXPECT_EXIT(
      {
        std::fflush(stdout);
        if (std::freopen("screen.txt", "w", stdout) == nullptr) std::_Exit(9);
        fatal_error("Critical Error #1", "Out of memory");
      },
      ::testing::ExitedWithCode(2), "Critical Error #1: Out of memory");
  EXPECT_NE(read_bytes("screen.txt").find("Critical Error #1\n\nOut of memory"), std::string::npos)
      << read_bytes("screen.txt");
  EXPECT_FALSE(fs::exists("ergebnis.001"));
  EXPECT_FALSE(fs::exists("ergebnis.003"));
  EXPECT_TRUE(fs::exists("kv_wst.inp"));
  set_run_result_files(input_refusal_values{});
}

}  // namespace

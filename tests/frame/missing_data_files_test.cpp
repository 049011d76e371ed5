// A data file the run goes on without is named once: one error screen per
// missing file at the end of a run that designs, with the step at which the
// file was first missed.
#include "missing_data_files.h"

#include <string>
#include <vector>

#include "frame_test_support.h"
#include "runtime_error.h"
#include "screen_words.h"

namespace {

using missing_data_file_screen = in_temporary_folder_headless;

const std::string project_missing =
    "Die Projektdatei projekt.dat fehlt im Programmordner: Deckblatt und Fusszeilen zeigen die "
    "Normzeile aus material.dat.";
const std::string prices_missing =
    "Die Preisdatei preise.dat fehlt im Programmordner: die Preise werden mit 0.00 ausgegeben.";

TEST_F(missing_data_file_screen, names_each_file_once_at_the_step_it_was_first_missed) {
  // Guards against a screen per read of a missing file, and against screens
  // that name no file or send the user to check the input.
  runtime_errors().last_label_number = 3;
  note_missing_data_file("projekt.dat", project_missing);
  runtime_errors().last_label_number = 7;
  note_missing_data_file("Projekt.DAT", "wieder gelesen");  // the same file: dropped
  note_missing_data_file("preise.dat", prices_missing);
  runtime_errors().last_label_number = 12;

  testing::internal::CaptureStdout();
  install_error_handler();
  report_missing_data_files();
  report_missing_data_files();  // shown already: nothing more
  install_error_handler(recording_handler);
  const std::string shown = testing::internal::GetCapturedStdout();

  EXPECT_TRUE(words_in_order(
      shown,
      {"ACHTUNG ! Fehler 53 in 3 !", "DATEI NICHT GEFUNDEN", project_missing, "Irgendeine Taste",
       "ACHTUNG ! Fehler 53 in 7 !", "DATEI NICHT GEFUNDEN", prices_missing, "Irgendeine Taste"}));
  EXPECT_EQ(screen_words(shown).find("ACHTUNG", screen_words(shown).find(prices_missing)),
            std::string::npos)
      << shown;
  EXPECT_EQ(shown.find("wieder gelesen"), std::string::npos) << shown;
  EXPECT_EQ(shown.find("Eingabedaten"), std::string::npos) << shown;
  EXPECT_EQ(runtime_errors().last_label_number, 12);  // the program's own step again
  EXPECT_EQ(missing_data_file_notes(), (std::vector<std::string>{"Hinweis: " + project_missing,
                                                                 "Hinweis: " + prices_missing}));
}

}  // namespace

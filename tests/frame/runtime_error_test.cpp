/*
 * Checks what a raised runtime error shows and how the program carries on after it. The screen
 * test installs the handler that prints, captures standard output around one raise per table row
 * and then puts the recording handler back. The remaining tests count handler entries or read the
 * codes gathered in recorded_errors().
 */
#include <unistd.h>

#include "console_display.h"
#include "console_screen.h"
#include "frame_test_support.h"

using error_screen = in_temporary_folder_headless;

TEST_F(error_screen, rows_while_waiting_for_the_key) {
  struct row_case {
    int code;
    double label;
    std::string row2;
    std::string row4;
  };
  const row_case cases[] = {
      {53, 0, "ACHTUNG ! Fehler  53  in  0 !", "DATEI NICHT GEFUNDEN"},
      {62, 0, "ACHTUNG ! Fehler  62  in  0 !", ""},
      {64, 0, "ACHTUNG ! Fehler  64  in  0 !", "FALSCHER DATEINAME"},
      {52, 0, "ACHTUNG ! Fehler  52  in  0 !", "FALSCHER DATEINAME"},
      {68, 0, "ACHTUNG ! Fehler  68  in  0 !", "GERAETE E/A FEHLER / NICHT VERFUEGBAR"},
      {258, 0, "ACHTUNG ! Fehler  258  in  0 !", ""},
      {9, 2520, "ACHTUNG ! Fehler  9  in  2520 !", "INDEX AUSSERHALB DES BEREICHES"},
      {7, 0, "ACHTUNG ! Fehler  7  in  0 !", "SPEICHERKAPAZIT\xc3\x84T REICHT NICHT AUS"},
  };
  for (const row_case& c : cases) {
    // Headless, the screen is echoed to standard output as it is printed;
    // the key wait takes the end of input as the key.
    runtime_errors().last_label_number = c.label;
    testing::internal::CaptureStdout();
    install_error_handler();
    raise_runtime_error(c.code);
    install_error_handler(recording_handler);
    const std::string shown = testing::internal::GetCapturedStdout();
    // A code without a text keeps its empty row: for 62, row4 is "" and three line breaks stand
    // between row2 and "Dieser".
    const std::string expected = "\n" + c.row2 + "\n\n" + c.row4 +
                                 "\nDieser Fehler Hinweis ist bedeutend!\n\n"
                                 "Bitte ueberpruefen Sie Ihre Eingabedaten!\n"
                                 "Die nachfolgend ausgegebenen (Teil)Ergebnisse sind\n"
                                 "kritsch auf Plausibilit";
    EXPECT_NE(shown.find(expected), std::string::npos) << "code " << c.code << "\n" << shown;
    EXPECT_NE(shown.find("\n\n  Irgendeine Taste (evtl. mehrmals) druecken ...\n"),
              std::string::npos);
  }
}

namespace {
int nested_count = 0;
void nested_handler() {
  ++nested_count;
  // Were this raise routed, the handler would call itself without end.
  raise_runtime_error(52);  // not routed while the handler is active
}
}  // namespace

TEST_F(error_screen, handler_is_never_entered_twice) {
  nested_count = 0;
  install_error_handler(nested_handler);
  raise_runtime_error(53);
  raise_runtime_error(53);
  // Two raises give two entries, so the handler is also ready again once it has returned.
  EXPECT_EQ(nested_count, 2);
}

// Number 7 is not open, so the read raises 52; its value 0 would make the comparison false, and
// only the error makes it true.
TEST_F(error_screen, failing_condition_counts_as_true) {
  // An error raised while a test condition is evaluated makes it true.
  EXPECT_TRUE(test_condition([] { return input_number(7) > 1.0f; }));
  EXPECT_FALSE(test_condition([] { return 1 > 2; }));
  EXPECT_EQ(recorded_errors(), (std::vector<int>{52}));
}

// The failed open raises 53 and leaves number 2 unopened, so each read adds its own 52, keeps the
// string as it was or yields 0.
TEST_F(error_screen, missing_file_costs_one_screen_per_operation) {
  open_file("kv_bopla.inp", file_mode::reading, 2);
  std::string head = "stale";
  line_input(2, head);
  const float thickness = input_number(2);
  EXPECT_EQ(head, "stale");
  EXPECT_EQ(thickness, 0.0f);
  EXPECT_EQ(recorded_errors(), (std::vector<int>{53, 52, 52}));
}

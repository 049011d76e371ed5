// The canopy -> contact plate chain with hand-over files that are not what
// the canopy wrote: each refused before the first pass, naming the file and
// the line where the text stands, exit status 2 and no result left; and a
// canopy whose precast section is 0 mm deep, whose stud length the contact
// plate refuses naming the canopy's input line.
#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "contact_plate_test_support.h"
#include "listing_test_support.h"
#include "program_folder_fixture.h"
#include "screen_words.h"
#include "stale_result_files.h"

namespace {

// A folder with the sample canopy (type 6: all three files) and the contact
// plate in input mode 1.
class contact_plate_handover_chain : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_.add_program("canopy");
    folder_.add_program("contact_plate");
    for (const char* name :
         {"material.dat", "projekt.dat", "preise.dat", "I.dat", "U.dat", "hea.dat", "HEB.dat",
          "HEM.dat", "IPE.dat", "kv_vorda.inp", "kv-vord6.jpg"}) {
      folder_.add_sample_file(name);
    }
    const std::array<std::string, 18> mode_1 = {"1", "300", "500", "5",   "10", "5",
                                                "0", "50",  "200", "150", "12", "14",
                                                "2", "2",   "200", "0",   "g",  "1"};
    folder_.write_file("kv_konta.inp", crlf_lines(input_file_lines(mode_1, "Kontaktplatte")));
  }

  // Runs the canopy and keeps the lines of the files it wrote.
  void run_canopy() {
    const program_run_result canopy = folder_.run("canopy");
    ASSERT_EQ(canopy.exit_status, 0) << canopy.standard_output;
    for (std::size_t i = 0; i < file_names_.size(); ++i) {
      written_[i] = split_crlf_lines(folder_.read_file(file_names_[i]));
      ASSERT_EQ(written_[i].size(), 19u) << file_names_[i];
    }
  }

  // Runs the contact plate on the canopy's files with `file`'s line
  // `line` (from 1) replaced by `text`, or the file cut to its first
  // `line` lines where `cut`; expects the run refused with `messages` (and
  // no other "Lastdatei" message), then the closing lines.
  void expect_refused(const std::string& file, std::size_t line, const std::string& text,
                      const std::vector<std::string>& messages, bool cut = false) {
    SCOPED_TRACE(file + " line " + std::to_string(line) + " \"" + text + "\"");
    for (std::size_t i = 0; i < file_names_.size(); ++i) {
      std::vector<std::string> lines = written_[i];
      if (file_names_[i] == file) {
        if (cut) {
          lines.resize(line);
        } else {
          lines.at(line - 1) = text;
        }
      }
      folder_.write_file(file_names_[i], crlf_lines(lines));
    }
    plant_stale_result_files(folder_, refused_run_files);
    const program_run_result result = folder_.run("contact_plate");
    EXPECT_EQ(result.exit_status, 2) << result.standard_output;
    EXPECT_EQ(occurrences(result.standard_output, "ACHTUNG ! Fehler"), 0) << result.standard_output;
    std::vector<std::string> screen = messages;
    screen.push_back(handover_source_line);
    screen.emplace_back("Die Kontaktplatte wird nicht berechnet.");
    EXPECT_TRUE(words_in_order(result.standard_output, screen));
    EXPECT_EQ(occurrences(screen_words(result.standard_output), "Lastdatei "),
              static_cast<int>(messages.size()));
    expect_result_files_gone(folder_, refused_run_files);
  }

  temporary_program_folder folder_;
  const std::array<std::string, 3> file_names_ = {"KP2max.wll", "KP2min.wll", "KP1max.wll"};
  std::array<std::vector<std::string>, 3> written_;
};

const std::string not_a_number = " ist keine Zahl - nur die Zahl in die Zeile";
const std::string decimal_comma =
    " ist keine Zahl - Dezimalpunkt verwenden, nur die Zahl in die Zeile";

TEST_F(contact_plate_handover_chain, an_edited_file_is_refused_on_the_line_of_its_text) {
  // Guards the lenient reading: "abc" designed as a 100 mm section, a
  // decimal comma that moved every later value up a line, a refusal naming
  // the line after the text, error screens for an empty or cut file and for
  // "1e999", and values the canopy never writes designed by their magnitude.
  struct edit_case {
    const char* file;
    std::size_t line;  // the line replaced, or the lines kept where `cut`
    const char* text;
    std::string message;
    bool cut = false;
  };
  const edit_case cases[] = {
      {"KP2max.wll", 3, "abc",
       "Lastdatei KP2max.wll, Zeile 3 (Querschnittsbreite [mm]): \"abc\"" + not_a_number},
      {"KP2min.wll", 5, " 12.15586,0 ",
       "Lastdatei KP2min.wll, Zeile 5 (Moment M [kNm]): \"12.15586,0\"" + decimal_comma},
      {"KP2max.wll", 3, " 300,5 ",
       "Lastdatei KP2max.wll, Zeile 3 (Querschnittsbreite [mm]): \"300,5\"" + decimal_comma},
      {"KP1max.wll", 7, "",
       "Lastdatei KP1max.wll, Zeile 7 (Horizontalkraft H [kN]) ist leer: das Vordachprogramm "
       "schreibt hier eine Zahl."},
      {"KP1max.wll", 6, "1e999",
       "Lastdatei KP1max.wll, Zeile 6 (Querkraft V [kN]): \"1e999\" liegt ausserhalb des "
       "Zahlenbereichs"},
      // What a full disk leaves.
      {"KP2min.wll", 0, "", "Lastdatei KP2min.wll, Zeile 1 (Titel) fehlt: die Datei ist leer.",
       true},
      {"KP2max.wll", 12, "",
       "Lastdatei KP2max.wll, Zeile 13 (Bolzen je Reihe) fehlt: die Datei endet nach Zeile 12.",
       true},
      {"KP2max.wll", 5, "-12.15586",
       "Lastdatei KP2max.wll, Zeile 5: Moment M -12.15586 kNm ist unzulaessig: das "
       "Vordachprogramm schreibt hier keinen negativen Wert."},
      {"KP2max.wll", 19, "-1",
       "Lastdatei KP2max.wll, Zeile 19: Automatische Bemessung -1 ist unzulaessig: das "
       "Vordachprogramm schreibt 1 (ja)."},
      // Another system type would drop or add the upper plate's pass.
      {"KP2min.wll", 2, "-6",
       "Lastdatei KP2min.wll, Zeile 2: Systemtyp des Vordachs -6 ist unzulaessig: das "
       "Vordachprogramm schreibt die Systemtypen 1 bis 6."},
  };
  run_canopy();
  for (const edit_case& c : cases) expect_refused(c.file, c.line, c.text, {c.message}, c.cut);

  // The files as the canopy wrote them design all three passes.
  for (std::size_t i = 0; i < file_names_.size(); ++i) {
    folder_.write_file(file_names_[i], crlf_lines(written_[i]));
  }
  const program_run_result result = folder_.run("contact_plate");
  EXPECT_EQ(result.exit_status, 0) << result.standard_output;
  EXPECT_EQ(occurrences(folder_.read_file("ergebnis.003"), "KONTAKTPLATTEN"), 3);
}

TEST_F(contact_plate_handover_chain, a_precast_section_0_deep_is_named_at_its_canopy_input_line) {
  // Guards a refusal that sent the user to the hand-over file, which the
  // next canopy run rewrites: the stud length 0 - 100 = -100 mm comes from
  // kv_vorda.inp line 27, the section depth typed 0 (the canopy designs it).
  std::vector<std::string> input = split_crlf_lines(folder_.read_file("kv_vorda.inp"));
  ASSERT_EQ(input.at(25), "Hoehe des Fertigteilquerschnitts [mm]:");
  input.at(26) = "0";
  folder_.write_file("kv_vorda.inp", crlf_lines(input));
  run_canopy();
  plant_stale_result_files(folder_, refused_run_files);
  const program_run_result result = folder_.run("contact_plate");
  EXPECT_EQ(result.exit_status, 2) << result.standard_output;
  std::vector<std::string> screen = {"Eingabe-Fehler in KP2max.wll, KP2min.wll und KP1max.wll"};
  for (const std::string& file : file_names_) {
    screen.push_back("Lastdatei " + file +
                     ", Zeile 15: Bolzenlaenge -100 mm (Hoehe des Fertigteilquerschnitts 0 mm - "
                     "100 mm, kv_vorda.inp Zeile 27) ist unzulaessig: sie darf nicht negativ "
                     "sein.");
  }
  screen.push_back(handover_source_line);
  EXPECT_TRUE(words_in_order(result.standard_output, screen));
  // The section depth 0 itself is the design's 100 mm, as typed into
  // kv_konta.inp: only line 15 is refused.
  EXPECT_EQ(occurrences(screen_words(result.standard_output), "Lastdatei "), 3);
  expect_result_files_gone(folder_, refused_run_files);
}

}  // namespace

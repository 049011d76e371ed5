// Whole runs of the retaining wall on the sample folder with a line deleted
// or inserted in "kv_wst.inp", "preise.dat" or "material.dat": the refusal
// names the shift once, at its first line, in place of a "keine Zahl"
// message per later line with advice that does not help; a fault above the
// shift, the file's end and a line too many stay, and a typo keeps its own
// message. The screen shows exactly the messages of each row.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "listing_test_support.h"
#include "program_folder_fixture.h"
#include "program_run_test.h"

namespace {

struct line_edit {
  enum { replace, remove, insert_before } what;
  int line;               // of the file as shipped, from 1
  std::string text = "";  // for replace and insert_before
};

struct shifted_case {
  const char* what;
  const char* file;
  std::vector<line_edit> edits;  // from the last line to the first
  std::vector<std::string> messages;
};

const std::string shift_deleted =
    " ist keine Zahl - hier steht eine Bezeichnung: oberhalb ist eine Zeile geloescht.";
const std::string shift_inserted =
    " ist keine Zahl - hier steht eine Bezeichnung: oberhalb ist eine Zeile eingefuegt.";
const std::string kv_wst_end = "Zeile 39 (0) fehlt: die Datei endet nach Zeile 38.";
const std::string kv_wst_line_too_many =
    "Zeile 40: die Datei geht weiter, das Programm liest nur bis Zeile 39 - eine Zeile zu viel "
    "eingefuegt? Die Zeile lautet \"0\".";

// Each row's messages: as the refusal screen shows them, one after the
// other, and nothing else between the head and the closing line.
const std::vector<shifted_case> shifted_cases = {
    // Today 16 messages on two screens, 15 of them "Dezimalpunkt verwenden".
    {"value line 9 deleted",
     "kv_wst.inp",
     {{line_edit::remove, 9}},
     {"Zeile 9: \"Staendige Ueberdeckung vorn H2 [m]\"" + shift_deleted, kv_wst_end}},
    {"a label line inserted after line 9",
     "kv_wst.inp",
     {{line_edit::insert_before, 10, "Wandhoehe [m]"}},
     {"Zeile 11: \"Staendige Ueberdeckung vorn H2 [m]\"" + shift_inserted, kv_wst_line_too_many}},
    // The empty line 13 is the toe's value 0; the shift shows at line 15.
    {"an empty line inserted after line 12",
     "kv_wst.inp",
     {{line_edit::insert_before, 13}},
     {"Zeile 15: \"Dicke der Wand D [m]\"" + shift_inserted, kv_wst_line_too_many}},
    {"a typo and a decimal comma keep their messages",
     "kv_wst.inp",
     {{line_edit::replace, 25, "7,5"}, {line_edit::replace, 9, "abc"}},
     {"Zeile 9 (Hoehe Wandfuss und Sporne H1 [m]): \"abc\" ist keine Zahl - nur die Zahl in die "
      "Zeile",
      "Zeile 25 (Nutzlast oben p [kN/m2]): \"7,5\" ist keine Zahl - Dezimalpunkt verwenden, nur "
      "die Zahl in die Zeile"}},
    {"a fault above the shift stays",
     "kv_wst.inp",
     {{line_edit::remove, 15}, {line_edit::replace, 7, "3,00"}},
     {"Zeile 7 (Gesamthoehe der Wand H [m]): \"3,00\" ist keine Zahl - Dezimalpunkt verwenden, "
      "nur die Zahl in die Zeile",
      "Zeile 15: \"Spornlaenge hinten L2 [m]\"" + shift_deleted, kv_wst_end}},
    // The live load typed after a tab on its label line, or before one,
    // used to design with no live load on top (Md 20.92 for 34.33 kNm/m).
    {"a value after a tab on the label line",
     "kv_wst.inp",
     {{line_edit::replace, 25, ""}, {line_edit::replace, 24, "Nutzlast oben p [kN/m2]\t10"}},
     {"Zeile 25 (Nutzlast oben p [kN/m2] 10) ist leer, die Zahl 10 steht in der "
      "Bezeichnungszeile 24: den Wert in Zeile 25 schreiben"}},
    {"a value before a tab on the label line",
     "kv_wst.inp",
     {{line_edit::replace, 25, ""}, {line_edit::replace, 24, "Nutzlast oben p [kN/m2] 10\t"}},
     {"Zeile 25 (Nutzlast oben p [kN/m2] 10) ist leer, die Zahl 10 steht in der "
      "Bezeichnungszeile 24: den Wert in Zeile 25 schreiben"}},
    // Today 90 messages on 11 screens. The headings between the groups
    // stand between the pairs; the file is not checked past its line 199.
    {"an empty line inserted after line 12 of the price list",
     "preise.dat",
     {{line_edit::insert_before, 13}},
     {"Zeile 15: \"Zuschlag B 15 je m3\"" + shift_inserted}},
    {"a key line of the material file deleted",
     "material.dat",
     {{line_edit::remove, 5}},
     {"Zeile 5: \"Betonstahl DIN 1045-88 (220, 420, 500):\"" + shift_deleted,
      "Zeile 15 (311) fehlt: die Datei endet nach Zeile 14."}},
};

class wall_shifted_file : public program_run_test,
                          public ::testing::WithParamInterface<shifted_case> {
 protected:
  wall_shifted_file() : program_run_test("retaining_wall") {}

  void SetUp() override {
    program_run_test::SetUp();
    add_sample_files({"material.dat", "preise.dat", "kv_wst.inp", "kv-wst1.jpg", "kv-wst2.jpg"});
  }
};

void PrintTo(const shifted_case& c, std::ostream* os) { *os << c.what; }

TEST_P(wall_shifted_file, is_named_once_at_its_shift) {
  const shifted_case& c = GetParam();
  std::vector<std::string> lines = split_crlf_lines(folder_.read_file(c.file));
  for (const line_edit& edit : c.edits) {
    const auto at = lines.begin() + (edit.line - 1);
    if (edit.what == line_edit::replace) {
      *at = edit.text;
    } else if (edit.what == line_edit::remove) {
      lines.erase(at);
    } else {
      lines.insert(at, edit.text);
    }
  }
  folder_.write_file(c.file, crlf_lines(lines));
  const program_run_result refused = run();
  EXPECT_EQ(refused.exit_status, 2);
  std::string screen = std::string("Eingabe-Fehler in ") + c.file;
  for (const std::string& message : c.messages) screen += " " + message;
  EXPECT_TRUE(words_in_order(refused.standard_output,
                             {screen + " Die Winkelstuetzwand wird nicht berechnet."}));
}

INSTANTIATE_TEST_SUITE_P(cases, wall_shifted_file, ::testing::ValuesIn(shifted_cases));

}  // namespace

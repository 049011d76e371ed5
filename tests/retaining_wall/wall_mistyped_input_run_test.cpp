// Whole runs of the retaining wall on the sample folder with the mistakes
// people make at a keyboard, alone or several at once, and with files the
// program may not read: each is refused before any result file is
// written (exit status 2, the message on the screen, no error screen, the
// results of an earlier run removed), and the next run with the files put
// right gives the sample's listing again.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "program_folder_fixture.h"
#include "program_run_test.h"
#include "stale_result_files.h"

namespace {

const std::vector<std::string> wall_result_files = {"ergebnis.001", "ergebnis.003", "ergebnis.bmp",
                                                    "kv-wst.jpg"};

enum class edit { line, cut_before_line, insert_before_line, remove_file, forbid_reading };

// Line `number` (from 1) of a file of CR LF lines replaced by `text`, the
// file cut before that line, or `text` inserted as that line.
std::string with_line(const std::string& bytes, int number, const std::string& text, edit what) {
  std::vector<std::string> lines = split_crlf_lines(bytes);
  const auto at = static_cast<std::size_t>(number - 1);
  if (what == edit::cut_before_line) {
    lines.resize(at);
  } else if (what == edit::insert_before_line) {
    lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(at), text);
  } else {
    lines[at] = text;
  }
  std::string out;
  for (const std::string& line : lines) out += line + "\r\n";
  return out;
}

struct change {
  const char* file;
  edit what;
  int line = 0;           // for line, cut_before_line and insert_before_line
  const char* text = "";  // the line's new text
};

struct mistake {
  const char* what;
  std::vector<change> changes;
  const char* refused_file;                // named in the screen's head
  std::vector<std::string> message_lines;  // as they stand on the screen, in this order
};

void PrintTo(const mistake& m, std::ostream* os) { *os << m.what; }

class wall_mistyped_input : public program_run_test, public ::testing::WithParamInterface<mistake> {
 protected:
  wall_mistyped_input() : program_run_test("retaining_wall") {}

  void SetUp() override {
    program_run_test::SetUp();
    add_sample_files({"material.dat", "preise.dat", "kv_wst.inp", "kv-wst1.jpg", "kv-wst2.jpg"});
  }

  void make(const change& c) {
    const std::filesystem::path file = folder_.path() / c.file;
    switch (c.what) {
      case edit::line:
      case edit::cut_before_line:
      case edit::insert_before_line:
        folder_.write_file(c.file, with_line(folder_.read_file(c.file), c.line, c.text, c.what));
        break;
      case edit::remove_file:
        std::filesystem::remove(file);
        break;
      case edit::forbid_reading:
        std::filesystem::permissions(file, std::filesystem::perms::none);
        // Root reads any file: the program runs as an ordinary user.
        folder_.run_as_ordinary_user();
        break;
    }
  }

  // The file as the sample has it, readable by every user.
  void mend(const std::string& file, const std::string& original) {
    using std::filesystem::perms;
    folder_.write_file(file, original);
    std::filesystem::permissions(folder_.path() / file, perms::owner_read | perms::owner_write |
                                                            perms::group_read | perms::others_read);
  }
};

TEST_P(wall_mistyped_input, is_refused_and_the_mended_run_lists_the_sample_again) {
  const mistake& m = GetParam();
  const program_run_result sample = run();
  ASSERT_NE(sample.exit_status, 2) << sample.standard_output;
  const std::string sample_listing = folder_.read_file("ergebnis.003");

  std::map<std::string, std::string> originals;
  for (const change& c : m.changes) originals.emplace(c.file, folder_.read_file(c.file));
  for (const change& c : m.changes) make(c);
  plant_stale_result_files(folder_, wall_result_files);
  const program_run_result refused = run();
  EXPECT_EQ(refused.exit_status, 2);
  EXPECT_NE(refused.standard_output.find(std::string("Eingabe-Fehler in ") + m.refused_file + "\n"),
            std::string::npos)
      << refused.standard_output;
  std::size_t after = 0;
  for (const std::string& line : m.message_lines) {
    const std::size_t at = refused.standard_output.find("\n     " + line + "\n", after);
    EXPECT_NE(at, std::string::npos) << line << "\n" << refused.standard_output;
    if (at != std::string::npos) after = at + line.size();
  }
  EXPECT_NE(refused.standard_output.find("Die Winkelstuetzwand wird nicht berechnet."),
            std::string::npos);
  EXPECT_EQ(refused.standard_output.find("ACHTUNG ! Fehler"), std::string::npos);
  expect_result_files_gone(folder_, wall_result_files);

  for (const auto& [file, original] : originals) mend(file, original);
  const program_run_result mended = run();
  EXPECT_EQ(mended.exit_status, sample.exit_status) << mended.standard_output;
  EXPECT_EQ(folder_.read_file("ergebnis.003"), sample_listing);
}

INSTANTIATE_TEST_SUITE_P(
    cases, wall_mistyped_input,
    ::testing::Values(
        // "7,5" used to read 7 and leave 5 for the next value: live load
        // below 0 and a permanent line load of 5.
        mistake{"decimal_comma_in_line_25",
                {{"kv_wst.inp", edit::line, 25, "7,5"}},
                "kv_wst.inp",
                {"Zeile 25 (Nutzlast oben p [kN/m2]): \"7,5\" ist keine Zahl - Dezimalpunkt",
                 "verwenden, nur die Zahl in die Zeile"}},
        mistake{"unit_after_the_height",
                {{"kv_wst.inp", edit::line, 7, "3.00 m"}},
                "kv_wst.inp",
                {"Zeile 7 (Gesamthoehe der Wand H [m]): \"3.00 m\" ist keine Zahl - nur die",
                 "Zahl in die Zeile"}},
        mistake{"input_file_ending_after_line_30",
                {{"kv_wst.inp", edit::cut_before_line, 31}},
                "kv_wst.inp",
                {"Zeile 31 (Linienlast staendig horizontal [kN/m]) fehlt: die Datei endet",
                 "nach Zeile 30."}},
        // Three typing slips in one file: all named in one run, in line
        // order, however they were made.
        mistake{"three_slips_in_one_run",
                {{"kv_wst.inp", edit::line, 25, "fuenf"},
                 {"kv_wst.inp", edit::line, 7, "3,0"},
                 {"kv_wst.inp", edit::line, 15, "0.30 m"}},
                "kv_wst.inp",
                {"Zeile 7 (Gesamthoehe der Wand H [m]): \"3,0\" ist keine Zahl - Dezimalpunkt",
                 "verwenden, nur die Zahl in die Zeile",
                 "Zeile 15 (Dicke der Wand D [m]): \"0.30 m\" ist keine Zahl - nur die Zahl in",
                 "die Zeile",
                 "Zeile 25 (Nutzlast oben p [kN/m2]): \"fuenf\" ist keine Zahl - nur die Zahl",
                 "in die Zeile"}},
        // Key 29 used to be designed as C 45/55.
        mistake{"din_1045_1_concrete_key_29",
                {{"material.dat", edit::line, 9, "29"}},
                "material.dat",
                {"Zeile 9 (Betonfestigkeitsklasse DIN 1045-1, fck...): Schluessel 29 gibt es",
                 "nicht - zulaessig sind 12, 16, 20, 25, 30, 35, 40, 45, 50, 55, 60, 70, 80,",
                 "90, 100."}},
        // A slip in each file: one screen, the input file first.
        mistake{"a_key_and_a_value_in_one_run",
                {{"material.dat", edit::line, 9, "29"}, {"kv_wst.inp", edit::line, 15, "0.30 m"}},
                "kv_wst.inp und material.dat",
                {"kv_wst.inp, Zeile 15 (Dicke der Wand D [m]): \"0.30 m\" ist keine Zahl - nur",
                 "die Zahl in die Zeile",
                 "material.dat, Zeile 9 (Betonfestigkeitsklasse DIN 1045-1, fck...):",
                 "Schluessel 29 gibt es nicht - zulaessig sind 12, 16, 20, 25, 30, 35, 40,",
                 "45, 50, 55, 60, 70, 80, 90, 100."}},
        // The live load typed on its label line, its value line left
        // empty, used to design with no live load on top: Md 20.92 kNm/m
        // in place of 34.33.
        mistake{"value_typed_on_its_label_line",
                {{"kv_wst.inp", edit::line, 24, "Nutzlast oben p [kN/m2]  10"},
                 {"kv_wst.inp", edit::line, 25, ""}},
                "kv_wst.inp",
                {"Zeile 25 (Nutzlast oben p [kN/m2]  10) ist leer, die Zahl 10 steht in der",
                 "Bezeichnungszeile 24: den Wert in Zeile 25 schreiben"}},
        // Two lines more after the last one read used to be ignored.
        mistake{"two_lines_after_the_last_one_read",
                {{"kv_wst.inp", edit::insert_before_line, 40, "Nutzlast oben p [kN/m2]"},
                 {"kv_wst.inp", edit::insert_before_line, 41, "10"}},
                "kv_wst.inp",
                {"Zeile 40: die Datei geht weiter, das Programm liest nur bis Zeile 39 - eine",
                 "Zeile zu viel eingefuegt? Die Zeile lautet \"Nutzlast oben p [kN/m2]\"."}},
        // A Ctrl-Z after a value ends the file there: named on its line, not
        // as the next line missing.
        mistake{"ctrl_z_after_the_height",
                {{"kv_wst.inp", edit::line, 7, "3.00\x1a"}},
                "kv_wst.inp",
                {"Zeile 7: Dateiende-Zeichen (Strg-Z) nach \"3.00\" - die Datei endet hier"}},
        mistake{"ctrl_z_in_the_price_file",
                {{"preise.dat", edit::line, 10, "98.00\x1a"}},
                "preise.dat",
                {"Zeile 10: Dateiende-Zeichen (Strg-Z) nach \"98.00\" - die Datei endet hier"}},
        mistake{"missing_material_file",
                {{"material.dat", edit::remove_file}},
                "material.dat",
                {"Die Materialdatei material.dat fehlt im Programmordner."}},
        mistake{"unreadable_input_file",
                {{"kv_wst.inp", edit::forbid_reading}},
                "kv_wst.inp",
                {"Die Datei kv_wst.inp kann nicht gelesen werden."}},
        mistake{"unreadable_material_file",
                {{"material.dat", edit::forbid_reading}},
                "material.dat",
                {"Die Datei material.dat kann nicht gelesen werden."}}));

}  // namespace

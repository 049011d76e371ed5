// Whole runs of the retaining wall on the sample folder with the mistakes
// people make at a keyboard: each is refused before any result file is
// written (exit status 2, the message on the screen, no error screen, the
// results of an earlier run removed), and the next run with the files put
// right gives the sample's listing again.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "program_folder_fixture.h"
#include "program_run_test.h"

namespace {

const std::vector<std::string> wall_result_files = {"ergebnis.001", "ergebnis.003", "ergebnis.bmp",
                                                    "kv-wst.jpg"};

// Line `number` (from 1) of a file of CR LF lines replaced by `text`, or
// the file cut before that line when `cut` is set.
std::string with_line(const std::string& bytes, int number, const std::string& text,
                      bool cut = false) {
  std::vector<std::string> lines = split_crlf_lines(bytes);
  const auto at = static_cast<std::size_t>(number - 1);
  if (cut) {
    lines.resize(at);
  } else {
    lines[at] = text;
  }
  std::string out;
  for (const std::string& line : lines) out += line + "\r\n";
  return out;
}

struct mistake {
  const char* what;
  const char* file;                        // the file changed ("" for none)
  int line;                                // the line changed; 0: the file removed
  const char* text;                        // its new text
  bool cut;                                // the file ends before the line
  const char* refused_file;                // named in the screen's head
  std::vector<std::string> message_lines;  // as they stand on the screen
};

void PrintTo(const mistake& m, std::ostream* os) { *os << m.what; }

class wall_mistyped_input : public program_run_test, public ::testing::WithParamInterface<mistake> {
 protected:
  wall_mistyped_input() : program_run_test("retaining_wall") {}

  void SetUp() override {
    program_run_test::SetUp();
    add_sample_files({"material.dat", "preise.dat", "kv_wst.inp", "kv-wst1.jpg", "kv-wst2.jpg"});
  }
};

TEST_P(wall_mistyped_input, is_refused_and_the_mended_run_lists_the_sample_again) {
  const mistake& m = GetParam();
  const program_run_result sample = run();
  ASSERT_NE(sample.exit_status, 2) << sample.standard_output;
  const std::string sample_listing = folder_.read_file("ergebnis.003");

  const std::string original = m.file[0] == 0 ? "" : folder_.read_file(m.file);
  if (m.line == 0) {
    std::filesystem::remove(folder_.path() / m.file);
  } else {
    folder_.write_file(m.file, with_line(original, m.line, m.text, m.cut));
  }
  for (const std::string& name : wall_result_files) folder_.write_file(name, "stale " + name);
  const program_run_result refused = run();
  EXPECT_EQ(refused.exit_status, 2);
  EXPECT_NE(refused.standard_output.find(std::string("Eingabe-Fehler in ") + m.refused_file),
            std::string::npos)
      << refused.standard_output;
  for (const std::string& line : m.message_lines) {
    EXPECT_NE(refused.standard_output.find("\n     " + line + "\n"), std::string::npos)
        << line << "\n"
        << refused.standard_output;
  }
  EXPECT_NE(refused.standard_output.find("Die Winkelstuetzwand wird nicht berechnet."),
            std::string::npos);
  EXPECT_EQ(refused.standard_output.find("ACHTUNG ! Fehler"), std::string::npos);
  for (const std::string& name : wall_result_files) EXPECT_FALSE(folder_.has_file(name)) << name;

  folder_.write_file(m.file, original);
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
                "kv_wst.inp",
                25,
                "7,5",
                false,
                "kv_wst.inp",
                {"Zeile 25 (Nutzlast oben p [kN/m2]): \"7,5\" ist keine Zahl - Dezimalpunkt",
                 "verwenden, nur die Zahl in die Zeile"}},
        mistake{"unit_after_the_height",
                "kv_wst.inp",
                7,
                "3.00 m",
                false,
                "kv_wst.inp",
                {"Zeile 7 (Gesamthoehe der Wand H [m]): \"3.00 m\" ist keine Zahl -",
                 "Dezimalpunkt verwenden, nur die Zahl in die Zeile"}},
        mistake{"input_file_ending_after_line_30",
                "kv_wst.inp",
                31,
                "",
                true,
                "kv_wst.inp",
                {"Zeile 31 (Linienlast staendig horizontal [kN/m]) fehlt: die Datei endet",
                 "nach Zeile 30."}},
        // Key 29 used to be designed as C 45/55.
        mistake{"din_1045_1_concrete_key_29",
                "material.dat",
                9,
                "29",
                false,
                "material.dat",
                {"Zeile 9 (Betonfestigkeitsklasse DIN 1045-1, fck (12, 16, 20...): Schluessel",
                 "29 gibt es nicht - zulaessig sind 12, 16, 20, 25, 30, 35, 40, 45, 50, 55,",
                 "60, 70, 80, 90, 100."}},
        mistake{"missing_material_file",
                "material.dat",
                0,
                "",
                false,
                "material.dat",
                {"Die Materialdatei material.dat fehlt im Programmordner."}}));

}  // namespace

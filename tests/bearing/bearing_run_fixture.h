// The fixture of the bearing program's whole runs: a temporary program
// folder with the program, its pictures and the material file of the tests,
// an input file written from its eight values, and the refusal screen read
// where it breaks long messages.
#pragma once

#include <regex>
#include <string>
#include <vector>

#include "bearing_test_support.h"
#include "folder_test_support.h"
#include "program_run_test.h"
#include "stale_result_files.h"

// The files a refusal removes (the stale ones planted before it). The sketch
// "ergebnis.bmp" is another program's: a refusal removes it too.
inline const std::vector<std::string> result_files = {
    "ergebnis.001", "ergebnis.003", "ergebnis.bmp", "kv_lager.aus", "kv-lager.jpg"};

// Where a text stands on the refusal screen, which breaks long messages at
// blanks; npos when it is not there. The pattern is a POSIX one.
inline std::size_t screen_position(const std::string& screen, const std::string& text) {
  std::smatch match;
  const std::regex pattern(screen_pattern(text), std::regex::extended);
  if (!std::regex_search(screen, match, pattern)) return std::string::npos;
  return static_cast<std::size_t>(match.position(0));
}

class bearing_run : public program_run_test {
 protected:
  bearing_run() : program_run_test("bearing") {}

  void SetUp() override {
    program_run_test::SetUp();
    add_sample_files({"kv-lage1.jpg", "kv-lage2.jpg"});
    folder_.write_file("material.dat", material_file(bearing_materials));
  }

  void write_input(const std::string& notch, const std::string& length, const std::string& width,
                   const std::string& load) {
    write_support("80", notch, length, width, load, "25", "10");
  }

  void write_support(const std::string& height, const std::string& notch, const std::string& length,
                     const std::string& width, const std::string& load,
                     const std::string& horizontal, const std::string& rotation) {
    folder_.write_lines("kv_lager.inp", {"KV-Statik Eingabe Elastomerlager",
                                         "Position:",
                                         "Pos. 7",
                                         "Titel:",
                                         "Elastomerlager Binderauflager",
                                         "Auflagerbezeichnung:",
                                         "Achse B / 3",
                                         "Traegerhoehe [cm]:",
                                         height,
                                         "Ausklinkungshoehe [cm]:",
                                         notch,
                                         "Auflagerlaenge [cm]:",
                                         length,
                                         "Auflagerbreite [cm]:",
                                         width,
                                         "Auflagerkraft vertikal [kN]:",
                                         load,
                                         "Auflagerkraft horizontal [kN]:",
                                         horizontal,
                                         "Verdrehung:",
                                         rotation});
  }
};

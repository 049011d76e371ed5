// Support for whole runs of the canopy program: a temporary program folder
// with the program, the sample data files, section tables and system
// pictures, the input written from its twelve values, and the listing body
// read back.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "listing_test_support.h"
#include "program_folder_fixture.h"

// Every file a run may write, and a sketch another program left: planted
// as an earlier run's before a refusal, which must remove them all.
inline const std::vector<std::string> canopy_result_files = {
    "ergebnis.001", "ergebnis.003", "ergebnis.bmp", "kv-vorda.jpg",
    "KP2max.wll",   "KP2min.wll",   "KP1max.wll"};

class canopy_program_folder : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_.add_program("canopy");
    for (const char* name : {"material.dat", "projekt.dat", "preise.dat", "I.dat", "U.dat",
                             "hea.dat", "HEB.dat", "HEM.dat", "IPE.dat"}) {
      folder_.add_sample_file(name);
    }
  }
  // "kv_vorda.inp" with the twelve values in file order: L, h, a, bays,
  // edge and middle purlin flags, added load, live load, wind suction,
  // section width and depth, snow drift ratio.
  void write_input(const std::vector<std::string>& values) {
    std::string bytes =
        crlf_lines({"KV-Statik Eingabe Vordach", "Position:", "Pos. 3", "Titel:", "Vordach"});
    for (const std::string& value : values) bytes += crlf_lines({"Wert:", value});
    folder_.write_file("kv_vorda.inp", bytes);
  }
  // The sample "kv_vorda.inp" with some value lines replaced, by their line
  // number (7 the beam length ... 29 the snow drift ratio).
  void write_sample_input_with(const std::vector<std::pair<std::size_t, std::string>>& lines) {
    folder_.add_sample_file("kv_vorda.inp");
    std::vector<std::string> input = split_crlf_lines(folder_.read_file("kv_vorda.inp"));
    for (const auto& [number, text] : lines) input.at(number - 1) = text;
    folder_.write_file("kv_vorda.inp", crlf_lines(input));
  }
  void remove_file(const std::string& name) { std::filesystem::remove(folder_.path() / name); }
  temporary_program_folder folder_;
};

// Runs that write the listing: the six system pictures are there, and so
// is the picture of an earlier run, which the run replaces without an
// error screen.
class canopy_listing_run : public canopy_program_folder {
 protected:
  void SetUp() override {
    canopy_program_folder::SetUp();
    for (const char* name : {"kv-vord1.jpg", "kv-vord2.jpg", "kv-vord3.jpg", "kv-vord4.jpg",
                             "kv-vord5.jpg", "kv-vord6.jpg"}) {
      folder_.add_sample_file(name);
    }
    folder_.write_file("kv-vorda.jpg", "Bild eines frueheren Laufs");
  }

  // The sample "preise.dat" with its steel prices replaced: factors 1,
  // `per_part` per steel part (line 164), `per_tonne` per t (line 162),
  // no extra for S 235 (line 166).
  void write_prices(const std::string& per_part, const std::string& per_tonne) {
    std::vector<std::string> lines = split_crlf_lines(folder_.read_file("preise.dat"));
    lines.at(161) = per_tonne;
    lines.at(163) = per_part;
    folder_.write_file("preise.dat", crlf_lines(lines));
  }

  // Lines 2 up to the footer of "ergebnis.003"; checks the first line and
  // the footer's frame (" ", ruler, project line 7, " ").
  std::vector<std::string> listing_body() const {
    const std::vector<std::string> lines = split_crlf_lines(folder_.read_file("ergebnis.003"));
    if (lines.size() < 5) return {};
    EXPECT_EQ(lines.front(), " ");
    EXPECT_EQ(lines[lines.size() - 4], " ");
    EXPECT_EQ(lines[lines.size() - 3], ruler_66);
    EXPECT_EQ(lines.back(), " ");
    return {lines.begin() + 1, lines.end() - 4};
  }
};

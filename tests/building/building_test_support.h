// Support for the building program's tests: an empty current folder per
// test with the recording error handler, and input files in the layout of
// "KV_Decke.inp".
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "building_program.h"
#include "building_start_up.h"
#include "folder_test_support.h"
#include "input_listing.h"
#include "listing_test_support.h"
#include "program_folder_fixture.h"
#include "start_geometry.h"
#include "text_files.h"

// The 39 values of the sample "KV_Decke.inp" as written in the file: a
// 4 x 6.0 m by 6.0 + 7.5 + 6.0 m grid, columns 0.30 / 0.40, walls 3.00 x
// 0.25, EG 3.50 m, two OG of 3.00 m, DG 3.00 m, footings 0.60 / 0.80 m,
// 250 kN/m2, slabs 0.22 / 0.22 / 0.20 m with heads 0.10 / 0.10 / 0, finish
// 1.5 throughout, live 5.0 / 2.0 / 2.0, 10 kN horizontal at the slab over
// EG, partitions 1.25 kN/m2, wind zone 2, earthquake zone 1.
using building_input_texts = std::array<std::string, 39>;

inline building_input_texts sample_input_texts() {
  return {"6.0",  "4",    "6.0",  "7.5", "1",    "0.30", "0.30", "0.40", "0.40", "3.00",
          "0.25", "3.50", "3.00", "2",   "3.00", "0.60", "0.80", "250",  "0.22", "0.10",
          "0.22", "0.10", "0.20", "0",   "1.5",  "5.0",  "10",   "0",    "1.5",  "2.0",
          "0",    "0",    "1.5",  "2.0", "0",    "0",    "1.25", "2",    "1"};
}

// Position (from 1) of each value in the file.
enum input_position {
  at_axis_a1 = 1,
  at_axis_count = 2,
  at_axis_a2 = 3,
  at_axis_a3 = 4,
  at_mid_axis_count = 5,
  at_col_outer_sx = 6,
  at_col_outer_sy = 7,
  at_col_inner_sx = 8,
  at_col_inner_sy = 9,
  at_wall_sx = 10,
  at_wall_sy = 11,
  at_storey_h_eg = 12,
  at_storey_h_og = 13,
  at_og_count = 14,
  at_storey_h_dg = 15,
  at_found_h_outer = 16,
  at_found_h_inner = 17,
  at_soil_pressure = 18,
  at_slab_h_eg = 19,
  at_slab_hv_eg = 20,
  at_slab_h_og = 21,
  at_slab_hv_og = 22,
  at_slab_h_dg = 23,
  at_slab_hv_dg = 24,
  at_finish_eg = 25,
  at_live_eg = 26,
  at_hload_eg = 27,
  at_live_og = 30,
  at_mload_dg = 36,
  at_partition_load = 37,
  at_wind_zone = 38,
  at_quake_zone = 39,
};

inline void set_input(building_input_texts& texts, input_position at, const std::string& value) {
  texts[static_cast<std::size_t>(at - 1)] = value;
}

// The 83 lines of an input file: head, then a label line before each value.
inline std::vector<std::string> input_file_lines(const building_input_texts& values) {
  std::vector<std::string> lines = {"KV-Statik Eingabe Gebaeude", "Position:", "Pos. 1",
                                    "Titel:", "Buerogebaeude mit Flachdecken"};
  for (std::size_t i = 0; i < values.size(); ++i) {
    lines.push_back("Wert " + std::to_string(i + 1) + ":");
    lines.push_back(values[i]);
  }
  return lines;
}

// The typed values' lines and labels as input_file_lines writes them (value
// p on line 2p + 5 under "Wert p:"), for routines that name them; the values
// stay 0.
inline void number_typed_values(building_program& p) {
  for (int i = 0; i < building_input_count; ++i) {
    p.typed_input[static_cast<std::size_t>(i)].line_number = 2 * (i + 1) + 5;
    p.typed_input[static_cast<std::size_t>(i)].label = "Wert " + std::to_string(i + 1) + ":";
  }
}

// The sample building as read and corrected (nothing to correct), with
// its start geometry: C 30/37 gives the start depth 22 cm.
inline void set_sample_building(building_program& p) {
  building_values& b = p.building;
  b.axis_a1 = 6.0F;
  b.axis_count = 4;
  b.axis_a2 = 6.0F;
  b.axis_a3 = 7.5F;
  b.mid_axis_count = 1;
  b.col_outer_sx = b.col_outer_sy = 0.30F;
  b.col_inner_sx = b.col_inner_sy = 0.40F;
  b.wall_sx = 3.00F;
  b.wall_sy = 0.25F;
  b.storey_h_eg = 3.50F;
  b.storey_h_og = 3.00F;
  b.og_count = 2;
  b.storey_h_dg = 3.00F;
  b.found_h_outer = 0.60F;
  b.found_h_inner = 0.80F;
  b.soil_pressure_allow = 250;
  b.slab_h_eg = b.slab_h_og = 0.22F;
  b.slab_hv_eg = b.slab_hv_og = 0.10F;
  b.slab_h_dg = 0.20F;
  b.finish_eg = b.finish_og = b.finish_dg = 1.5F;
  b.live_eg = 5.0F;
  b.live_og = b.live_dg = 2.0F;
  b.hload_eg = 10;
  b.partition_load = 1.25F;
  b.wind_zone = 2;
  p.section.quake_zone = 1;
  b.axis_y_max = b.axis_max = 7.5F;
  b.axis_end_max = 6.0F;
}

inline const std::string filler = "   ";

// Lines 1 to 16 of the input block of the sample grid, sections and ground
// floor: areas 0.3 x 0.3 = 0.090, 0.4 x 0.4 = 0.160, 3 x 0.25 = 0.750 m2.
inline std::vector<std::string> sample_block_top() {
  return {
      filler,
      "GEBAEUDEMODELL  MIT  FLACHDECKEN   E I N G A B E N",
      std::string(67, '='),
      filler,
      "Eingabedaten ACHSEN",
      "Allgemeiner Achsabstand   A1   6.00 m  Anzahl Achsen        4 ",
      "Achsabstand Aussen Achsen A2   6.00 m",
      "Achsabstand Mittel Achsen A3   7.50 m  Anzahl Mittel Achsen 1 ",
      filler,
      "Eingabedaten STUETZEN Querschnitte *",
      "Aussen Stuetzen Sx 1  0.30 m  Sy 1  0.30 m  Flaeche 1  0.090 m2",
      "Innen Stuetzen  Sx 2  0.40 m  Sy 2  0.40 m  Flaeche 2  0.160 m2",
      "Innen Waende    Sx 3  3.00 m  Sy 3  0.25 m  Flaeche 3  0.750 m2",
      filler,
      "Eingabedaten HOEHEN",
      "Geschosshoehe im  EG H1    3.50 m",
  };
}

// Each test in an empty folder of its own with the recording handler.
using building_in_temporary_folder = in_temporary_folder;

// Runs a listing writer with result_channel open on a file of its own and
// returns the lines it wrote (the current folder is a test's own).
template <typename Writer>
std::vector<std::string> listing_of(Writer&& writer) {
  open_file("listing.txt", file_mode::writing, result_channel);
  writer();
  close_file(result_channel);
  std::ifstream in("listing.txt", std::ios::binary);
  return split_crlf_lines({std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()});
}

// Index of the first line equal to `text` from `from` on; the size when
// there is none.
inline std::size_t line_index(const std::vector<std::string>& lines, const std::string& text,
                              std::size_t from = 0) {
  for (std::size_t i = from; i < lines.size(); ++i) {
    if (lines[i] == text) return i;
  }
  return lines.size();
}

// The line `offset` lines after the first line equal to `anchor` (from
// `from` on); empty when the anchor is missing.
inline std::string line_after(const std::vector<std::string>& lines, const std::string& anchor,
                              std::size_t offset, std::size_t from = 0) {
  const std::size_t at = line_index(lines, anchor, from);
  return at + offset < lines.size() ? lines[at + offset] : std::string();
}

// The number that starts at column `from` (from 0) of a line; NaN-free 0
// when the line is too short.
inline double number_at(const std::string& line, std::size_t from) {
  return from < line.size() ? std::strtod(line.c_str() + from, nullptr) : 0;
}

// The 39 input values from one line of blank-separated texts.
inline building_input_texts input_of(const std::string& values) {
  building_input_texts texts;
  std::istringstream in(values);
  for (std::string& text : texts) in >> text;
  return texts;
}

// A file's bytes (lines ended with CR LF) with line `line` (from 1)
// replaced by `text`.
inline std::string with_line(const std::string& bytes, int line, const std::string& text) {
  std::vector<std::string> lines = split_crlf_lines(bytes);
  lines.at(static_cast<std::size_t>(line - 1)) = text;
  std::string joined;
  for (const std::string& l : lines) joined += l + "\r\n";
  return joined;
}

// Replaces one value line of the sample "material.dat" in a program folder
// (the fck "30" or the steel key "503").
inline void set_material_value(temporary_program_folder& folder, const std::string& from,
                               const std::string& to) {
  std::string material = folder.read_file("material.dat");
  const std::size_t at = material.find("\r\n" + from + "\r\n");
  ASSERT_NE(at, std::string::npos) << from;
  material.replace(at + 2, from.size(), to);
  folder.write_file("material.dat", material);
}

// Whole runs of the built program in a temporary program folder with the
// sample's material, project and price files.
class building_run : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_.add_program("building");
    for (const char* name : {"material.dat", "projekt.dat", "preise.dat"}) {
      folder_.add_sample_file(name);
    }
  }
  void write_input(const building_input_texts& values) {
    std::string bytes;
    for (const std::string& line : input_file_lines(values)) bytes += line + "\r\n";
    folder_.write_file("KV_Decke.inp", bytes);
  }
  std::vector<std::string> listing() const {
    return split_crlf_lines(folder_.read_file("ergebnis.003"));
  }

  temporary_program_folder folder_;
};

// A program after steps 1 to 6 on the sample's material, project and price
// files, copied into the current folder: the building of
// set_sample_building changed by `change` before its start geometry, the
// input block written and the listing open on result_channel.
template <typename Change>
std::unique_ptr<building_program> designable_program(Change&& change) {
  for (const char* name : {"material.dat", "projekt.dat", "preise.dat"}) {
    if (!std::filesystem::exists(name)) {
      std::filesystem::copy_file(std::string(KV_SAMPLE_FILES) + "/" + name, name);
    }
  }
  auto p = std::make_unique<building_program>();
  start_up_frame(*p);
  install_error_handler(recording_handler);
  set_start_values(*p);
  set_sample_building(*p);
  change(*p);
  derive_start_geometry(*p);
  write_input_listing(*p);
  return p;
}

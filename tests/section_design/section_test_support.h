// Test support for the section design: the materials of a common grade and
// a listing file on the result channel in a temporary folder.
#pragma once

#include <string>

#include "folder_test_support.h"
#include "listing_test_support.h"
#include "material_selection.h"
#include "working_material_set.h"

// B 25 with BSt 500 (DIN 1045-88, Tab. 13 and the suite's grade table).
inline working_material_set b25_with_bst500() {
  working_material_set m;
  m.beta_r = 17.5;
  m.beta_s = 500;
  m.tau_012 = static_cast<float>(0.75);
  m.tau_02 = static_cast<float>(1.8);
  m.tau_03 = static_cast<float>(3.0);
  m.tau_011a = static_cast<float>(0.35);
  m.tau_011b = static_cast<float>(0.5);
  m.tau_02_slab = static_cast<float>(1.8);
  return m;
}

inline material_selection din_1045_88_names() {
  material_selection s;
  s.norm_code = 111;
  s.norm_name = "DIN 1045-88";
  s.concrete_name_b = "B25";
  s.rebar_name_b = "BSt 500/550";
  return s;
}

inline material_selection din_1045_1_names() {
  material_selection s;
  s.norm_code = 112;
  s.norm_name = "DIN 1045-1 / DIN EN 1992";
  s.concrete_name_c = "C 25/30";
  s.rebar_name_c = "BSt 500S(B)";
  return s;
}

// Each test runs in an empty folder of its own with "ergebnis.003" open on
// the result channel; listing() closes it and returns its bytes.
class listing_test : public in_temporary_folder {
 protected:
  void SetUp() override {
    in_temporary_folder::SetUp();
    open_file("ergebnis.003", file_mode::writing, result_channel);
  }
  std::string listing() {
    close_file(result_channel);
    return read_bytes("ergebnis.003");
  }
};

// Support for the corbel program's unit tests: a corbel program state built
// from the inputs and the two material sets the tests use, an empty current
// folder of its own per test, and the listing lines a writer produced on
// result_channel.
#pragma once

#include <string>
#include <vector>

#include "corbel_frame.h"
#include "corbel_program.h"
#include "folder_test_support.h"
#include "material_file.h"

struct corbel_case_input {
  float load_f;
  float dynamic_code;
  float kb;
  float a;
  float h1;
  float h2;
  float sb;
};

inline corbel_input make_input(const corbel_case_input& c) {
  corbel_input in;
  in.corbel_position = "Stuetze B3";
  in.load_position = "Unterzug Pos. 4";
  in.dynamic_code = c.dynamic_code;
  in.load_f = c.load_f;
  in.corbel_width_kb = c.kb;
  in.load_distance_a = c.a;
  in.corbel_height_h1 = c.h1;
  in.haunch_height_h2 = c.h2;
  in.column_width_sb = c.sb;
  return in;
}

// A rectangular section b x D with the effective depth h', the moment M
// (kNm) and the corbel's 16 mm bars.
inline rect_section section_of(float b, float h_eff, float h_total, float moment = 0) {
  rect_section s;
  s.rect_m = moment;
  s.rect_b = b;
  s.rect_h_eff = h_eff;
  s.rect_h_total = h_total;
  s.rect_bar_diameter = 1.6f;
  return s;
}

// The material file's choice with the grade rows the reader sets: DIN
// 1045-88 (111) or DIN 1045-1 (112), concrete key and steel key of that
// standard (the other standard's keys stay at the defaults).
inline material_selection make_materials(float norm_code, float concrete_key, float steel_key) {
  material_selection m;
  choose_norm(m, norm_code == norm_din_1045_88 ? "DIN 1045-88" : "DIN 1045-1 / DIN EN 1992");
  m.concrete_class_b = 55;
  m.rebar_key_b = 500;
  m.concrete_class_c = 45;
  m.rebar_key_c = 503;
  if (norm_code == norm_din_1045_88) {
    m.concrete_class_b = concrete_key;
    m.rebar_key_b = steel_key;
  } else {
    m.concrete_class_c = concrete_key;
    m.rebar_key_c = steel_key;
  }
  set_concrete_grade_b(m);
  set_rebar_grade_b(m);
  set_concrete_grade_c(m);
  set_rebar_grade_c(m);
  return m;
}

// A program state after the input and the material selection (steps 6, 7).
inline corbel_program make_corbel(const corbel_case_input& c, const material_selection& m) {
  corbel_program p;
  p.input = make_input(c);
  p.materials = m;
  select_corbel_material(p.materials, p.material);
  return p;
}

using corbel_in_temporary_folder = in_temporary_folder;

#include "material_file.h"

#include <algorithm>

#include "file_access.h"
#include "input_readers.h"
#include "material_grade_tables.h"
#include "refusal_texts.h"
#include "text_files.h"
#include "value_line_check.h"

namespace {

// Every product or quotient of the grade values is formed in extended
// precision and rounded once to the stored 32-bit value.
float stored(long double value) { return static_cast<float>(value); }

void assign_concrete_row_b(material_selection& m, const concrete_grade_b_row& row) {
  m.concrete_name_b = row.name;
  m.beta_r = stored(row.beta_r);
  if (row.k == 0) {
    m.tau_012 = stored(row.tau_012);
    m.tau_02 = stored(row.tau_02);
    m.tau_03 = stored(row.tau_03);
    m.tau_011a = stored(row.tau_011a);
    m.tau_011b = stored(row.tau_011b);
    m.tau_02_slab = stored(row.tau_02_slab);
  } else {
    // High-strength grades: tau012 = betaR x k, the others in fixed ratios
    // to it, each step reading the rounded value of the step before.
    m.tau_012 = stored(static_cast<long double>(m.beta_r) * row.k);
    m.tau_02 = stored(static_cast<long double>(m.tau_012) * 2.4);
    m.tau_03 = stored(static_cast<long double>(m.tau_02) * 1.666);
    m.tau_011a = stored(static_cast<long double>(m.tau_012) * 0.45);
    m.tau_011b = stored(static_cast<long double>(m.tau_011a) * 1.4);
    m.tau_02_slab = m.tau_02;
  }
  m.e_modulus = stored(row.e_modulus);
  m.g_modulus = stored(row.g_modulus);
}

void assign_concrete_row_c(material_selection& m, const concrete_grade_c_row& row) {
  m.concrete_name_c = row.name;
  m.beta_r_c = stored(row.stored_beta_r);
  // tau012 from the undivided strength: fcm / 1.75 x k in one rounding.
  m.tau_012_c = stored(static_cast<long double>(m.beta_r_c) / 1.75 * row.k);
  m.tau_02_c = stored(static_cast<long double>(m.tau_012_c) * 2.4);
  m.tau_03_c = stored(static_cast<long double>(m.tau_02_c) * 1.666);
  m.tau_011a_c = stored(static_cast<long double>(m.tau_012_c) * 0.45);
  m.tau_011b_c = stored(static_cast<long double>(m.tau_011a_c) * 1.4);
  m.tau_02_slab_c = m.tau_02_c;
  m.e_cm = stored(row.e_cm);
  m.g_modulus_c = stored(row.g_modulus);
}

void assign_rebar_row_c(material_selection& m, const rebar_grade_c_row& row) {
  m.rebar_name_c = row.name;
  m.f_yk = stored(row.f_yk);
}

// One key group: a label line, dropped, then the key as one number.
float read_key(std::string& label) {
  line_input(data_file_number, label);
  return input_number(data_file_number);
}

// The keys of a grade table, from the smallest.
template <typename Row, std::size_t N>
std::vector<float> keys_of(const Row (&table)[N]) {
  std::vector<float> keys;
  for (const Row& row : table) keys.push_back(row.key);
  std::sort(keys.begin(), keys.end());
  return keys;
}

}  // namespace

float norm_of_standard_line(const std::string& standard_line) {
  if (standard_line.find("-1") != std::string::npos) return norm_din_1045_1;
  if (standard_line.find("88") != std::string::npos) return norm_din_1045_88;
  return 0;
}

std::string standard_line_fault(const std::string& standard_line) {
  return quoted_typed_text(standard_line) +
         " waehlt keine der beiden Normen - zulaessig sind \"DIN 1045-1 / DIN EN 1992\" (ein Text "
         "mit "
         "\"-1\") und \"DIN 1045-88\" (ein Text mit \"88\")";
}

void choose_norm(material_selection& materials, const std::string& standard_line) {
  if (standard_line.find("-1") != std::string::npos) {
    materials.norm_code = norm_din_1045_1;
    materials.norm_name = "DIN 1045-1 / DIN EN 1992";
  } else {
    materials.norm_code = norm_din_1045_88;
    materials.norm_name = "DIN 1045-88";
  }
}

// Each group: the clamp, then the row of the key. A key inside its bounds
// without a row of its own (met only in the lenient read) becomes the key of
// the default row it falls back to, so that key, name and values always name
// one grade.
void set_concrete_grade_b(material_selection& materials) {
  materials.concrete_class_b = clamp_key(materials.concrete_class_b, concrete_bounds_b);
  assign_concrete_row_b(materials, row_of_key(materials.concrete_class_b, concrete_grade_table_b,
                                              concrete_default_row_b));
}

void set_rebar_grade_b(material_selection& materials) {
  materials.rebar_key_b = clamp_key(materials.rebar_key_b, rebar_bounds_b);
  materials.rebar_name_b =
      row_of_key(materials.rebar_key_b, rebar_grade_table_b, rebar_default_row_b).name;
}

void set_concrete_grade_c(material_selection& materials) {
  materials.concrete_class_c = clamp_key(materials.concrete_class_c, concrete_bounds_c);
  assign_concrete_row_c(materials, row_of_key(materials.concrete_class_c, concrete_grade_table_c,
                                              concrete_default_row_c));
  // Only now the strength in the sense of betaR: fcm / 1.75.
  materials.beta_r_c = stored(static_cast<long double>(materials.beta_r_c) / 1.75);
}

void set_rebar_grade_c(material_selection& materials) {
  materials.rebar_key_c = clamp_key(materials.rebar_key_c, rebar_bounds_c);
  assign_rebar_row_c(materials,
                     row_of_key(materials.rebar_key_c, rebar_grade_table_c, rebar_default_row_c));
}

void set_steel_grade(material_selection& materials) {
  materials.steel_key = clamp_key(materials.steel_key, steel_bounds);
  materials.steel_name = row_of_key(materials.steel_key, steel_grade_table, steel_default_row).name;
}

void set_timber_grade(material_selection& materials) {
  materials.timber_key = clamp_key(materials.timber_key, timber_bounds);
  materials.timber_name =
      row_of_key(materials.timber_key, timber_grade_table, timber_default_row).name;
}

namespace {

// The six keys of lines 5 to 15 in file order: the field, the keys of its
// table and the step that sets its grade.
enum class key_use { din_1045_88, din_1045_1, structural_steel, timber };

struct key_group {
  float material_selection::*key;
  std::vector<float> (*table_keys)();
  void (*set_grade)(material_selection&);
  key_use use;
};

const key_group key_groups[6] = {
    {&material_selection::concrete_class_b, [] { return keys_of(concrete_grade_table_b); },
     set_concrete_grade_b, key_use::din_1045_88},
    {&material_selection::rebar_key_b, [] { return keys_of(rebar_grade_table_b); },
     set_rebar_grade_b, key_use::din_1045_88},
    {&material_selection::concrete_class_c, [] { return keys_of(concrete_grade_table_c); },
     set_concrete_grade_c, key_use::din_1045_1},
    {&material_selection::rebar_key_c, [] { return keys_of(rebar_grade_table_c); },
     set_rebar_grade_c, key_use::din_1045_1},
    {&material_selection::steel_key, [] { return keys_of(steel_grade_table); }, set_steel_grade,
     key_use::structural_steel},
    {&material_selection::timber_key, [] { return keys_of(timber_grade_table); }, set_timber_grade,
     key_use::timber},
};

// Whether the run uses a group's key; `norm` is the standard of line 3 (0
// when it names none: then no concrete or reinforcing steel key is looked up).
bool key_is_used(const key_group& group, float norm, const material_keys_used& used) {
  switch (group.use) {
    case key_use::din_1045_88:
      return !used.din_1045_1_always && norm == norm_din_1045_88;
    case key_use::din_1045_1:
      return used.din_1045_1_always || norm == norm_din_1045_1;
    case key_use::structural_steel:
      return used.structural_steel;
    case key_use::timber:
      return used.timber;
  }
  return false;
}

// The grades of a file that cannot be read: every key 0, so every group's
// default row.
void set_default_grades(material_selection& materials) {
  for (const key_group& group : key_groups) {
    materials.*group.key = 0;
    group.set_grade(materials);
  }
}

}  // namespace

void read_material_file_leniently(material_selection& materials, frame_line_texts& lines) {
  open_file(material_file_name, file_mode::reading, data_file_number);
  std::string dropped;
  line_input(data_file_number, dropped);           // line 1
  line_input(data_file_number, dropped);           // line 2
  read_into_line_buffer(data_file_number, lines);  // line 3: the standard
  choose_norm(materials, lines.line_buffer);
  for (const key_group& group : key_groups) {  // lines 4 to 15
    materials.*group.key = read_key(dropped);
    group.set_grade(materials);
  }
  close_file(data_file_number);
}

// The same lines, each of which must be there; the key lines checked as
// value lines; line 3 must name a standard; every key the run uses without a
// row of its own gathered as a fault.
void read_material_file(material_selection& materials, frame_line_texts& lines,
                        input_faults& faults, const material_keys_used& used) {
  if (!gather_file_access_fault(
          material_file_name, "Die Materialdatei material.dat fehlt im Programmordner.", faults)) {
    set_default_grades(materials);
    return;
  }
  open_file(material_file_name, file_mode::reading, data_file_number);
  const std::string file_name = open_file_name(data_file_number);
  std::string dropped;
  read_required_line(data_file_number, faults, dropped);            // line 1
  read_required_line(data_file_number, faults, dropped);            // line 2
  read_required_line(data_file_number, faults, lines.line_buffer);  // line 3: the standard
  choose_norm(materials, lines.line_buffer);
  const float norm = norm_of_standard_line(lines.line_buffer);
  if (norm == 0 && !file_has_ended(faults, file_name)) {
    add_line_fault(faults, file_name, standard_line_number, "",
                   standard_line_fault(lines.line_buffer));
  }
  for (const key_group& group : key_groups) {  // lines 4 to 15
    const labelled_number read = read_labelled_number(data_file_number, faults);
    materials.*group.key = read.value;
    const std::vector<float> keys = group.table_keys();
    // A key line that is faulty, or past the file's end, has been named
    // already.
    if (read.read_cleanly && key_is_used(group, norm, used) &&
        std::find(keys.begin(), keys.end(), read.value) == keys.end()) {
      add_line_fault(faults, file_name, read.line_number, read.label,
                     material_key_fault(read.value, keys));
    }
    group.set_grade(materials);
  }
  close_file(data_file_number);
}

std::string material_key_fault(float key, const std::vector<float>& table_keys) {
  std::string keys;
  for (const float k : table_keys) keys += (keys.empty() ? "" : ", ") + refused_value_text(k);
  return "Schluessel " + refused_value_text(key) + " gibt es nicht - zulaessig sind " + keys + ".";
}

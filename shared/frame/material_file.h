// Reader of the material file "material.dat" (15 lines):
//   1, 2  free text           3  standard line ("-1" anywhere: DIN 1045-1)
//   4/5   DIN 1045-88 concrete key       6/7   DIN 1045-88 reinforcing steel
//   8/9   DIN 1045-1 concrete key        10/11 DIN 1045-1 reinforcing steel
//   12/13 structural steel key           14/15 timber key
// (each key after a label line that is read and dropped).
#pragma once

#include <string>
#include <vector>

#include "input_faults.h"
#include "line_texts.h"
#include "material_selection.h"

inline constexpr char material_file_name[] = "material.dat";

// The keys of "material.dat" that a program's run uses, beside the concrete
// and reinforcing steel keys of the standard in force, which every program
// that reads the file uses. Every program names its keys: a program that
// begins to design steel or timber says so here, or its key is not checked.
struct material_keys_used {
  // The building designs to DIN 1045-1 whatever line 3 says: its concrete
  // and reinforcing steel keys are those of DIN 1045-1.
  bool din_1045_1_always = false;
  bool structural_steel = false;  // programs that design steel members
  bool timber = false;            // the beam's timber alternative
};

// Reads "material.dat" on file number 2 (which must be free) and sets every
// field of `materials`; line 3 goes into `lines.line_buffer`. Closes file
// number 2 before it returns. For every program that uses a material value:
// a missing or unreadable file, a file that ends early, a key line that is
// not one number (value_line_check.h), a standard line that names neither
// standard and a key that the run uses without a row of its own in its table
// are faults gathered into `faults`, for the program to refuse with those of
// its input file; the grades of a faulty file are the default rows, so that
// the run can go on to its input file. A key the run does not use is read as
// a number and not looked up.
void read_material_file(material_selection& materials, frame_line_texts& lines,
                        input_faults& faults, const material_keys_used& used);

// The keys of a program that uses only the concrete and reinforcing steel
// keys of the standard in force.
inline constexpr material_keys_used concrete_and_rebar_keys{};

// Line 3 of the file: the standard line.
inline constexpr int standard_line_number = 3;

// The standard a line 3 names: a text with "-1" DIN 1045-1 / DIN EN 1992
// (it wins where both occur), one with "88" DIN 1045-88, as their norm codes;
// 0 for any other.
float norm_of_standard_line(const std::string& standard_line);

// The fault's words for a line 3 that names neither standard ("... waehlt
// keine der beiden Normen - zulaessig sind ...").
std::string standard_line_fault(const std::string& standard_line);

// The roof program's reading, which uses no material value: a missing or
// short file is reported read by read and leaves the defaults of the clamps,
// and a key without a row takes its table's default row.
void read_material_file_leniently(material_selection& materials, frame_line_texts& lines);

// The fault's words for a key that has no row of its own in its table: the
// key and the keys of the table.
std::string material_key_fault(float key, const std::vector<float>& table_keys);

// The steps of the reader, one group each, on the key already stored
// (choose_norm: the lenient reading's choice, DIN 1045-88 for any line
// without "-1"):
// clamp, then the row whose key equals the key exactly, else the group's
// default row, whose key then replaces the key (and the computed shear
// limits of the concrete groups). A refusing read has refused every key
// without a row of its own, so that only the lenient read of the roof
// program meets the clamp or the default row.
void choose_norm(material_selection& materials, const std::string& standard_line);
void set_concrete_grade_b(material_selection& materials);
void set_rebar_grade_b(material_selection& materials);
void set_concrete_grade_c(material_selection& materials);
void set_rebar_grade_c(material_selection& materials);
void set_steel_grade(material_selection& materials);
void set_timber_grade(material_selection& materials);

// The load hand-over file (`wll_file`): the loads of one contact plate of a
// steel canopy beam, written by the canopy program and read by the
// contact-plate program in its hand-over mode. A plain text file of exactly
// 19 lines, CR LF, one item per line:
//
//   line  field                    unit  meaning
//    1    wll_title                text  "Weiterleitungslasten Vordachberechnung zu Pos: "
//                                        + the 20-column position number (67 characters)
//    2    canopy_system_type       1..6  4 to 6: a suspended canopy, "KP1max.wll" exists
//    3    precast_section_width    mm    precast section that holds the plate
//    4    precast_section_depth    mm
//    5    wll_moment               kNm   moment M on the plate, a magnitude
//    6    wll_shear                kN    shear force V, a magnitude
//    7    wll_horizontal_force     kN    horizontal force H, a magnitude
//    8    wll_eccentricity         mm    eccentricity to the axis of symmetry
//    9    wll_load_distance        mm    distance of the load from the outer face
//   10    wll_plate_height         mm    (height before width)
//   11    wll_plate_width          mm
//   12    wll_stud_diameter        mm
//   13    wll_studs_per_row        -     studs side by side
//   14    wll_stud_rows            -     rows one below the other
//   15    wll_stud_length          mm    also the anchorage depth
//   16    wll_stud_projection      mm    projecting length f
//   17    wll_plate_thickness      mm    (after the stud values)
//   18    wll_end_type             text  stud end, "g" straight or "w" angled
//   19    wll_auto                 -     above 0: automatic dimensioning
//
// Text lines (1 and 18) hold the text alone; a number line holds the
// number's plain text form (a blank or "-", at most 7 significant digits)
// and one blank, so every number reads back whole as its printed value.
// Both routines work on file number 2, which must be free, and leave it
// closed.
#pragma once

#include <array>
#include <string>

#include "input_faults.h"

// The three files of one canopy run. "KP1max.wll" is written only for a
// suspended canopy and not deleted by a run that designs: a reader takes it
// only when line 2 of "KP2min.wll" is 4 or more. A refused canopy run
// removes all three.
inline constexpr char kp2_max_file_name[] = "KP2max.wll";  // lower plate KP2, MAX loads
inline constexpr char kp2_min_file_name[] = "KP2min.wll";  // lower plate KP2, MIN loads
inline constexpr char kp1_max_file_name[] = "KP1max.wll";  // upper plate KP1, MAX loads

// Line 1 is this text followed by the canopy's position number.
inline constexpr char wll_title_text[] = "Weiterleitungslasten Vordachberechnung zu Pos: ";

// Lowest system type of a suspended canopy (tension rod, plate KP1).
inline constexpr float first_suspended_system_type = 4;

// The 19 lines of one file, in the units of the table above.
struct wll_record {
  std::string wll_title;            // line 1
  float canopy_system_type = 0;     // line 2
  float precast_section_width = 0;  // line 3, mm
  float precast_section_depth = 0;  // line 4, mm
  float wll_moment = 0;             // line 5, kNm
  float wll_shear = 0;              // line 6, kN
  float wll_horizontal_force = 0;   // line 7, kN
  float wll_eccentricity = 0;       // line 8, mm
  float wll_load_distance = 0;      // line 9, mm
  float wll_plate_height = 0;       // line 10, mm
  float wll_plate_width = 0;        // line 11, mm
  float wll_stud_diameter = 0;      // line 12, mm
  float wll_studs_per_row = 0;      // line 13
  float wll_stud_rows = 0;          // line 14
  float wll_stud_length = 0;        // line 15, mm
  float wll_stud_projection = 0;    // line 16, mm
  float wll_plate_thickness = 0;    // line 17, mm
  std::string wll_end_type;         // line 18
  float wll_auto = 0;               // line 19
};

inline constexpr int wll_line_count = 19;
inline constexpr int wll_end_type_line = 18;  // the text field among the numbers

// The line of a number field in the file, 2 to 17 or 19, so that a reader
// can name the line of a value it refuses.
int wll_line_number(float wll_record::*field);
// What the contact plate takes a line (1 to 19) to be, as its messages name
// it ("Querschnittsbreite", "Bolzen je Reihe", "Bolzenende"), and the unit
// of a number ("mm"; empty for a count, code or text).
std::string wll_line_words(int line);
std::string wll_line_unit(int line);

// The canopy's input file and its value lines that hand-over lines are
// formed from: line 3 is the section width typed there, line 4 the depth,
// line 15 the depth less stud_length_allowance.
inline constexpr char canopy_input_file_name[] = "kv_vorda.inp";
inline constexpr int canopy_section_width_line = 25;
inline constexpr int canopy_section_depth_line = 27;
inline constexpr float stud_length_allowance = 100;  // mm

// Creates (or empties) the file and writes the record's 19 lines. A file
// that cannot be created shows its open error and then one error 52 per
// line; nothing is written and the caller goes on.
void write_wll_file(const std::string& file_name, const wll_record& record);

// Whether each line, by its number (1 to 19; index 0, no line, is false),
// was there and held what the format says.
using wll_clean_lines = std::array<bool, wll_line_count + 1>;
// A record that was not read from a file: every line as written.
inline constexpr wll_clean_lines every_wll_line_clean = [] {
  wll_clean_lines clean{};
  clean.fill(true);
  clean[0] = false;  // no line
  return clean;
}();

// Reads a file that is there and can be read (the caller has looked) into
// `record`, as strictly as an input file: every number line holds one
// number by the value line rule (value_line_check.h), an empty one
// included; line 18 holds a text field without a comma or an open
// quotation mark; line 1 is any text. Each faulty line is gathered into
// `faults` as a line of `file_name`, labelled with its meaning ("Zeile 3
// (Querschnittsbreite [mm]): ..."), and reads 0 or an empty text. A file
// that ends before line 19 is named once, on the first line it lacks
// ("Zeile 5 (Moment M [kNm]) fehlt: die Datei endet nach Zeile 4."), every
// line after reading 0 or empty; one that goes on past line 19 with more
// than blanks is named on that line. No error screen for any of these.
wll_clean_lines read_wll_file(const std::string& file_name, wll_record& record,
                              input_faults& faults);

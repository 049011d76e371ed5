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
// closed; every failing file operation goes to the run-time error handler
// and the routine carries on with its next line.
#pragma once

#include <string>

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

// The line of a number field in the file, 2 to 17 or 19, so that a reader
// can name the line of a value it refuses.
int wll_line_number(float wll_record::*field);

// Creates (or empties) the file and writes the record's 19 lines. A file
// that cannot be created shows its open error and then one error 52 per
// line; nothing is written and the caller goes on.
void write_wll_file(const std::string& file_name, const wll_record& record);

// Reads the file's 19 lines into `record`, each read replacing its field in
// place: line 1 whole (`line_input`), lines 2 to 17 and 19 as numbers
// (`input_number`), line 18 as a text field (`input_text`).
// - Missing file: error 53, then one error 52 per read (19); every number
//   becomes 0, both texts keep what the caller's record held.
// - Short file: one error 62 per read past its end; such a number is 0, the
//   title or end type empty.
void read_wll_file(const std::string& file_name, wll_record& record);

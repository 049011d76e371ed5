// The six steel section tables of the program folder and their three record
// layouts, as data.
//
// A section table file is plain text without a header: one record per
// line, its numbers (decimal point) separated by commas and blanks; record k
// is row k, counted from 1, and only empty lines may follow the last one.
// Each program checks the tables it reads before its design
// (section_table_check.h); the reader then takes the numbers as a stream.
// Each file lists its series from the smallest section to the largest, so
// the first adequate row of a search is the smallest adequate section.
//
// Units of the columns the programs use: designation number (-), area A
// (cm2), second moment of area Iy about the strong axis (cm4), elastic
// section modulus Wy (cm3), edge and fibre distances from the centroid (cm,
// signed; the programs take absolute values).
#pragma once

#include <array>

enum class section_layout { wide_flange, channel, narrow_i };

// The columns of one record layout, counted from 1. Column 0 names a value
// the layout does not hold (it reads as 0).
struct section_layout_record {
  section_layout layout;
  int numbers_per_record;
  int designation_number;
  int section_area;
  int inertia_y;
  int modulus_y;        // 0: derived per row, inertia_y / abs(fibre_distance_1)
  int edge_distance_1;  // flange width b = abs(edge 1) + abs(edge 2)
  int edge_distance_2;
  int fibre_distance_1;  // governs the section modulus
  int fibre_distance_2;  // depth h = abs(fibre 1) + abs(fibre 2)
};

inline constexpr std::array<section_layout_record, 3> section_layouts = {{
    // Wide flange (HEA, HEB, HEM, IPE): 3 mass, 4 Iz, 5 Wz and 7 the table
    // Wy are read and not used.
    {section_layout::wide_flange, 11, 1, 2, 6, 0, 8, 9, 10, 11},
    // Channel (UPN): 2 h, 4 b, 7 Iz, 8 Wz, 9 e, 10 mass not used.
    {section_layout::channel, 10, 1, 3, 5, 6, 0, 0, 0, 0},
    // Narrow I (IPN): 2 h, 6 b, 7 Iz, 8 Wz not used.
    {section_layout::narrow_i, 8, 1, 3, 4, 5, 0, 0, 0, 0},
}};

const section_layout_record& layout_record(section_layout layout);

// The six tables, in the order in which the canopy's profile search reads
// them.
enum class section_series { narrow_i, channel, hea, heb, hem, ipe };

// One table file: its name as written (the folder matches names regardless
// of case), the series letters that the listing texts put before the
// designation number, its record count and its layout.
struct section_table_file {
  section_series series;
  const char* name;
  const char* series_letters;
  int record_count;
  section_layout layout;
};

inline constexpr std::array<section_table_file, 6> section_table_files = {{
    {section_series::narrow_i, "I.dat", "", 18, section_layout::narrow_i},
    {section_series::channel, "U.dat", "U", 18, section_layout::channel},
    {section_series::hea, "hea.dat", "HEA", 24, section_layout::wide_flange},
    {section_series::heb, "HEB.dat", "HEB", 24, section_layout::wide_flange},
    {section_series::hem, "HEM.dat", "HEM", 24, section_layout::wide_flange},
    {section_series::ipe, "IPE.dat", "IPE", 18, section_layout::wide_flange},
}};

const section_table_file& table_file(section_series series);

// File number on which every section table is read; the programs use it for
// nothing else.
inline constexpr int section_table_file_number = 3;

// Rows 0 to 25 of an in-memory table (the largest file has 24 records) and
// the columns 1 to 11 of the longest record.
inline constexpr int section_table_last_row = 25;
inline constexpr int section_record_numbers_max = 11;

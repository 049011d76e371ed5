// The load hand-over file: its bytes, a record written and read back, and
// the strict reader on lines that are not what the canopy writes, on a file
// cut short and on one that goes on.
#include "wll_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "folder_test_support.h"
#include "line_texts.h"
#include "number_text.h"

namespace {

class wll_file_in_folder : public in_temporary_folder {};

// A KP2max file of a type 6 canopy on a 300 x 400 section.
wll_record sample_record() {
  wll_record r;
  r.wll_title = std::string(wll_title_text) + "Pos. 8              ";
  r.canopy_system_type = 6;
  r.precast_section_width = 300;
  r.precast_section_depth = 400;
  r.wll_moment = 12.15586f;
  r.wll_shear = 19.449375f;
  r.wll_horizontal_force = 1.4300001f;  // a 32-bit product that prints as 1.43
  r.wll_eccentricity = 0;
  r.wll_load_distance = 0;
  r.wll_plate_height = 200;
  r.wll_plate_width = 150;
  r.wll_stud_diameter = 12;
  r.wll_studs_per_row = 2;
  r.wll_stud_rows = 2;
  r.wll_stud_length = -10;
  r.wll_stud_projection = 0;
  r.wll_plate_thickness = 12;
  // GCC 12: a one-letter text assigned as a character (cmake/gcc12_work_arounds.md).
  r.wll_end_type = 'w';
  r.wll_auto = 1;
  return r;
}

// The numbers of a record in file order (lines 2 to 17 and 19).
std::vector<float> numbers_of(const wll_record& r) {
  return {r.canopy_system_type,
          r.precast_section_width,
          r.precast_section_depth,
          r.wll_moment,
          r.wll_shear,
          r.wll_horizontal_force,
          r.wll_eccentricity,
          r.wll_load_distance,
          r.wll_plate_height,
          r.wll_plate_width,
          r.wll_stud_diameter,
          r.wll_studs_per_row,
          r.wll_stud_rows,
          r.wll_stud_length,
          r.wll_stud_projection,
          r.wll_plate_thickness,
          r.wll_auto};
}

// The file of sample_record(): 19.449375 has eight significant digits, 7
// give 19.44938 (the 32-bit value is 19.4493751525...).
const std::string sample_bytes =
    "Weiterleitungslasten Vordachberechnung zu Pos: Pos. 8              \r\n"
    " 6 \r\n 300 \r\n 400 \r\n 12.15586 \r\n 19.44938 \r\n 1.43 \r\n"
    " 0 \r\n 0 \r\n 200 \r\n 150 \r\n 12 \r\n 2 \r\n 2 \r\n-10 \r\n 0 \r\n 12 \r\n"
    "w\r\n 1 \r\n";

TEST_F(wll_file_in_folder, nineteen_lines_text_alone_numbers_with_one_blank) {
  write_wll_file(kp2_max_file_name, sample_record());
  EXPECT_TRUE(recorded_errors().empty());
  EXPECT_EQ(read_bytes("KP2max.wll"), sample_bytes);
}

TEST_F(wll_file_in_folder, a_record_read_back_holds_its_printed_values_and_writes_the_same_bytes) {
  const wll_record written = sample_record();
  write_wll_file(kp2_min_file_name, written);
  const std::string first_bytes = read_bytes(kp2_min_file_name);

  wll_record read;
  input_faults faults;
  // Names are matched regardless of case.
  EXPECT_EQ(read_wll_file("kp2min.WLL", read, faults), every_wll_line_clean);
  EXPECT_TRUE(faults.found.empty());
  EXPECT_TRUE(recorded_errors().empty());
  EXPECT_EQ(read.wll_title, written.wll_title);
  EXPECT_EQ(read.wll_title.size(), 67u);
  EXPECT_EQ(read.wll_end_type, "w");
  const std::vector<float> in = numbers_of(written);
  const std::vector<float> out = numbers_of(read);
  for (std::size_t i = 0; i < in.size(); ++i) {
    SCOPED_TRACE(i);
    // Each number is the 32-bit value of its printed text.
    EXPECT_EQ(out[i], std::stof(number_text(in[i])));
  }
  EXPECT_EQ(read.wll_horizontal_force, 1.43f);
  EXPECT_EQ(read.wll_shear, 19.44938f);
  EXPECT_EQ(read.wll_stud_length, -10);

  write_wll_file(kp2_min_file_name, read);
  EXPECT_EQ(read_bytes(kp2_min_file_name), first_bytes);
}

TEST_F(wll_file_in_folder, each_number_is_named_by_the_line_that_holds_it) {
  // Guards a refusal that names the wrong line of a hand-over file: the
  // line given for a field holds that field's value in the written file.
  struct field_line {
    float wll_record::*field;
    int line;  // as the format's table gives it
  };
  const field_line cases[] = {
      {&wll_record::canopy_system_type, 2},    {&wll_record::precast_section_width, 3},
      {&wll_record::precast_section_depth, 4}, {&wll_record::wll_plate_height, 10},
      {&wll_record::wll_plate_width, 11},      {&wll_record::wll_studs_per_row, 13},
      {&wll_record::wll_stud_rows, 14},        {&wll_record::wll_stud_length, 15},
      {&wll_record::wll_plate_thickness, 17},  {&wll_record::wll_auto, 19},
  };
  wll_record record = sample_record();
  // A distinct value on each line looked at.
  record.wll_studs_per_row = 3;
  record.wll_stud_rows = 4;
  record.wll_plate_thickness = 17;
  write_wll_file(kp2_max_file_name, record);
  const std::string bytes = read_bytes(kp2_max_file_name);
  for (const field_line& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(wll_line_number(c.field), c.line);
    std::size_t start = 0;
    for (int k = 1; k < c.line; ++k) start = bytes.find("\r\n", start) + 2;
    const std::string line = bytes.substr(start, bytes.find("\r\n", start) - start);
    EXPECT_EQ(line, number_text(record.*c.field) + " ");
  }
}

// The lines of the file of sample_record() (without CR LF), to be changed.
std::vector<std::string> sample_lines() { return split_crlf_lines(sample_bytes); }

// The faults as a refusal shows them, after the file's name.
std::vector<std::string> fault_texts(const input_faults& faults) {
  std::vector<std::string> texts;
  for (const input_fault& fault : faults.found) {
    EXPECT_EQ(fault.file_name, "KP2max.wll");
    texts.push_back(fault_text(fault));
  }
  return texts;
}

TEST_F(wll_file_in_folder, a_number_line_holds_one_number_and_a_faulty_one_moves_no_other) {
  // Guards a line read leniently: "abc" designed as 0, and a decimal comma
  // that left ",0" for the next read, so that every later field moved up a
  // line (line 6 designed with the horizontal force of line 7).
  struct line_case {
    std::size_t line;
    const char* text;  // written on the line
    const char* fault;
  };
  const line_case cases[] = {
      {3, "abc",
       "Zeile 3 (Querschnittsbreite [mm]): \"abc\" ist keine Zahl - nur die Zahl in die Zeile"},
      {5, "nan", "Zeile 5 (Moment M [kNm]): \"nan\" ist keine Zahl - nur die Zahl in die Zeile"},
      {5, " 12.15586,0 ",
       "Zeile 5 (Moment M [kNm]): \"12.15586,0\" ist keine Zahl - Dezimalpunkt verwenden, nur "
       "die Zahl in die Zeile"},
      // The message stands on the line of the text, not on the next one.
      {3, " 300,5 ",
       "Zeile 3 (Querschnittsbreite [mm]): \"300,5\" ist keine Zahl - Dezimalpunkt verwenden, "
       "nur die Zahl in die Zeile"},
      {13, "2 2", "Zeile 13 (Bolzen je Reihe): \"2 2\" ist keine Zahl - nur die Zahl in die Zeile"},
      {3, "1e999",
       "Zeile 3 (Querschnittsbreite [mm]): \"1e999\" liegt ausserhalb des Zahlenbereichs "
       "(Betrag hoechstens 3.4E+38)"},
      // An input file's empty value line reads 0; the canopy writes a number
      // on every line.
      {19, "",
       "Zeile 19 (Automatische Bemessung) ist leer: das Vordachprogramm schreibt hier "
       "eine Zahl."},
      {10, "   ",
       "Zeile 10 (Plattenhoehe [mm]) ist leer: das Vordachprogramm schreibt hier eine "
       "Zahl."},
      // Line 18 is a text field: a comma would end it and leave the rest.
      {18, "w,g",
       "Zeile 18 (Bolzenende): \"w,g\" enthaelt ein Komma - den Text ohne Komma eingeben"},
  };
  const wll_record written = sample_record();
  for (const line_case& c : cases) {
    SCOPED_TRACE(c.text);
    std::vector<std::string> lines = sample_lines();
    lines.at(c.line - 1) = c.text;
    write_lines(kp2_max_file_name, lines);

    wll_record read;
    input_faults faults;
    const wll_clean_lines clean = read_wll_file(kp2_max_file_name, read, faults);
    EXPECT_TRUE(recorded_errors().empty());
    EXPECT_EQ(fault_texts(faults), std::vector<std::string>{c.fault});
    wll_clean_lines expected_clean = every_wll_line_clean;
    expected_clean.at(c.line) = false;
    EXPECT_EQ(clean, expected_clean);
    // Every other line holds its own value; the faulty one reads 0 (or empty).
    const std::vector<float> in = numbers_of(written);
    const std::vector<float> out = numbers_of(read);
    for (std::size_t i = 0; i < in.size(); ++i) {
      const std::size_t line = i < 16 ? i + 2 : 19;  // lines 2 to 17, then 19
      SCOPED_TRACE(line);
      EXPECT_EQ(out[i], line == c.line ? 0 : std::stof(number_text(in[i])));
    }
    EXPECT_EQ(read.wll_end_type, c.line == 18 ? "" : "w");
    EXPECT_FALSE(file_is_open(data_file_number));
  }
}

TEST_F(wll_file_in_folder, a_file_cut_short_is_named_once_on_the_first_line_it_lacks) {
  // Guards a file that a full disk left empty or cut, read with one error
  // screen per missing line and designed with loads of 0.
  struct cut_case {
    std::size_t lines_kept;  // of the 19 written
    const char* fault;
  };
  const cut_case cases[] = {
      {0, "Zeile 1 (Titel) fehlt: die Datei ist leer."},
      {4, "Zeile 5 (Moment M [kNm]) fehlt: die Datei endet nach Zeile 4."},
      {17, "Zeile 18 (Bolzenende) fehlt: die Datei endet nach Zeile 17."},
      {18, "Zeile 19 (Automatische Bemessung) fehlt: die Datei endet nach Zeile 18."},
  };
  for (const cut_case& c : cases) {
    SCOPED_TRACE(c.lines_kept);
    std::vector<std::string> lines = sample_lines();
    lines.resize(c.lines_kept);
    write_lines(kp2_max_file_name, lines);

    wll_record read = sample_record();
    input_faults faults;
    const wll_clean_lines clean = read_wll_file(kp2_max_file_name, read, faults);
    EXPECT_TRUE(recorded_errors().empty());
    EXPECT_EQ(fault_texts(faults), std::vector<std::string>{c.fault});
    for (std::size_t line = 1; line <= 19; ++line) {
      EXPECT_EQ(clean.at(line), line <= c.lines_kept) << line;
    }
    EXPECT_EQ(read.wll_auto, 0);  // past the end in every case
    EXPECT_EQ(read.wll_end_type.empty(), c.lines_kept < 18);
    EXPECT_EQ(read.wll_moment, c.lines_kept >= 5 ? 12.15586f : 0);
  }
}

TEST_F(wll_file_in_folder, a_byte_26_inside_a_line_is_named_on_its_line) {
  // Guards the end mark of an old editor being reported as line 5 missing
  // while the file goes on to line 19.
  std::vector<std::string> lines = sample_lines();
  lines.at(3) = " 400 \x1a";
  write_lines(kp2_max_file_name, lines);
  wll_record read = sample_record();
  input_faults faults;
  read_wll_file(kp2_max_file_name, read, faults);
  EXPECT_EQ(fault_texts(faults),
            std::vector<std::string>{
                "Zeile 4: Dateiende-Zeichen (Strg-Z) nach \"400\" - die Datei endet hier"});
}

TEST_F(wll_file_in_folder, a_file_that_goes_on_past_line_19_is_named_on_the_first_line_of_text) {
  // Guards a second record or a line inserted above being taken without a word.
  struct tail_case {
    std::vector<std::string> tail;  // after line 19
    std::vector<std::string> faults;
  };
  const tail_case cases[] = {
      {{}, {}},
      {{"", "   "}, {}},  // empty lines are no fault
      {{"", " 1 "},
       {"Zeile 21: \"1\" - die Datei geht weiter, das Vordachprogramm schreibt nur 19 Zeilen"}},
  };
  for (const tail_case& c : cases) {
    std::vector<std::string> lines = sample_lines();
    lines.insert(lines.end(), c.tail.begin(), c.tail.end());
    write_lines(kp2_max_file_name, lines);
    wll_record read;
    input_faults faults;
    EXPECT_EQ(read_wll_file(kp2_max_file_name, read, faults), every_wll_line_clean);
    EXPECT_EQ(fault_texts(faults), c.faults);
    EXPECT_EQ(read.wll_auto, 1);
  }
}

TEST_F(wll_file_in_folder, a_file_that_cannot_be_made_gives_its_open_error_alone) {
  std::filesystem::create_directory(kp2_max_file_name);  // a folder in the file's place
  write_wll_file(kp2_max_file_name, sample_record());
  // Its 19 lines are dropped without a screen each.
  EXPECT_EQ(recorded_errors(), (std::vector<int>{70}));
  // File number 2 is free again for the next file.
  write_wll_file(kp2_min_file_name, sample_record());
  EXPECT_EQ(recorded_errors(), (std::vector<int>{70}));
  EXPECT_EQ(read_bytes(kp2_min_file_name), sample_bytes);
}

}  // namespace

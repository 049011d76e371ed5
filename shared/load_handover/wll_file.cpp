#include "wll_file.h"

#include <array>
#include <cstddef>

#include "line_texts.h"
#include "text_files.h"

namespace {

// How a line is written and read.
enum class wll_line_kind {
  whole_line,  // text alone; read with line_input
  number,      // number text and one blank; read with input_number
  text_field,  // text alone; read with input_text
};

struct wll_line {
  wll_line_kind kind;
  float wll_record::*number;      // number lines
  std::string wll_record::*text;  // text lines
};

constexpr wll_line number_line(float wll_record::*field) {
  return {wll_line_kind::number, field, nullptr};
}

// The 19 lines in file order.
constexpr std::array<wll_line, 19> wll_lines = {{
    {wll_line_kind::whole_line, nullptr, &wll_record::wll_title},
    number_line(&wll_record::canopy_system_type),
    number_line(&wll_record::precast_section_width),
    number_line(&wll_record::precast_section_depth),
    number_line(&wll_record::wll_moment),
    number_line(&wll_record::wll_shear),
    number_line(&wll_record::wll_horizontal_force),
    number_line(&wll_record::wll_eccentricity),
    number_line(&wll_record::wll_load_distance),
    number_line(&wll_record::wll_plate_height),
    number_line(&wll_record::wll_plate_width),
    number_line(&wll_record::wll_stud_diameter),
    number_line(&wll_record::wll_studs_per_row),
    number_line(&wll_record::wll_stud_rows),
    number_line(&wll_record::wll_stud_length),
    number_line(&wll_record::wll_stud_projection),
    number_line(&wll_record::wll_plate_thickness),
    {wll_line_kind::text_field, nullptr, &wll_record::wll_end_type},
    number_line(&wll_record::wll_auto),
}};

}  // namespace

int wll_line_number(float wll_record::*field) {
  for (std::size_t i = 0; i < wll_lines.size(); ++i) {
    if (wll_lines[i].number == field) return static_cast<int>(i) + 1;
  }
  return 0;  // not a number field of the file
}

void write_wll_file(const std::string& file_name, const wll_record& record) {
  open_file(file_name, file_mode::writing, data_file_number);
  for (const wll_line& line : wll_lines) {
    if (line.kind == wll_line_kind::number) {
      write_number(data_file_number, record.*line.number, true);
    } else {
      write_line(data_file_number, record.*line.text);
    }
  }
  close_file(data_file_number);
}

void read_wll_file(const std::string& file_name, wll_record& record) {
  open_file(file_name, file_mode::reading, data_file_number);
  for (const wll_line& line : wll_lines) {
    switch (line.kind) {
      case wll_line_kind::whole_line:
        line_input(data_file_number, record.*line.text);
        break;
      case wll_line_kind::number:
        record.*line.number = input_number(data_file_number);
        break;
      case wll_line_kind::text_field:
        input_text(data_file_number, record.*line.text);
        break;
    }
  }
  close_file(data_file_number);
}

#include "wll_file.h"

#include <array>
#include <cstddef>

#include "input_readers.h"
#include "line_texts.h"
#include "text_files.h"
#include "value_line_check.h"

namespace {

// How a line is written and read.
enum class wll_line_kind {
  whole_line,  // text alone; read whole
  number,      // number text and one blank; read as one number
  text_field,  // text alone; read as a text field
};

struct wll_line {
  wll_line_kind kind;
  float wll_record::*number;      // number lines
  std::string wll_record::*text;  // text lines
  const char* words;              // what the contact plate takes the line to be
  const char* unit;               // of a number; empty for a count, code or text
};

constexpr wll_line number_line(float wll_record::*field, const char* words, const char* unit) {
  return {wll_line_kind::number, field, nullptr, words, unit};
}

// The 19 lines in file order.
constexpr std::array<wll_line, wll_line_count> wll_lines = {{
    {wll_line_kind::whole_line, nullptr, &wll_record::wll_title, "Titel", ""},
    number_line(&wll_record::canopy_system_type, "Systemtyp des Vordachs", ""),
    number_line(&wll_record::precast_section_width, "Querschnittsbreite", "mm"),
    number_line(&wll_record::precast_section_depth, "Querschnittshoehe", "mm"),
    number_line(&wll_record::wll_moment, "Moment M", "kNm"),
    number_line(&wll_record::wll_shear, "Querkraft V", "kN"),
    number_line(&wll_record::wll_horizontal_force, "Horizontalkraft H", "kN"),
    number_line(&wll_record::wll_eccentricity, "Ausmitte e", "mm"),
    number_line(&wll_record::wll_load_distance, "Lastabstand a", "mm"),
    number_line(&wll_record::wll_plate_height, "Plattenhoehe", "mm"),
    number_line(&wll_record::wll_plate_width, "Plattenbreite", "mm"),
    number_line(&wll_record::wll_stud_diameter, "Bolzendurchmesser", "mm"),
    number_line(&wll_record::wll_studs_per_row, "Bolzen je Reihe", ""),
    number_line(&wll_record::wll_stud_rows, "Anzahl Bolzenreihen", ""),
    number_line(&wll_record::wll_stud_length, "Bolzenlaenge", "mm"),
    number_line(&wll_record::wll_stud_projection, "Ueberstand f", "mm"),
    number_line(&wll_record::wll_plate_thickness, "Plattendicke", "mm"),
    {wll_line_kind::text_field, nullptr, &wll_record::wll_end_type, "Bolzenende", ""},
    number_line(&wll_record::wll_auto, "Automatische Bemessung", ""),
}};

// The line's meaning as a refusal names it: "Querschnittsbreite [mm]".
std::string line_label(const wll_line& line) {
  const std::string unit = line.unit;
  return unit.empty() ? line.words : std::string(line.words) + " [" + unit + "]";
}

// One line that is there, read into its field: a number line by the value
// line rule (an empty line is a fault too: the canopy writes a number on
// each), a text field without a comma or an open quotation mark. A faulty
// line is passed over whole and reads 0 or an empty text.
bool read_present_line(int file_number, const wll_line& line, const std::string& text,
                       int line_number, const std::string& file_name, wll_record& record,
                       input_faults& faults) {
  const std::string label = line_label(line);
  std::string reason;
  std::string separator = ": ";
  switch (line.kind) {
    case wll_line_kind::whole_line:
      line_input(file_number, record.*line.text);
      return true;
    case wll_line_kind::number: {
      const value_line_result checked = check_value_line(text);
      if (!checked.accepted) {
        reason = checked.reason;
      } else if (text.find_first_not_of(' ') == std::string::npos) {
        reason = "ist leer: das Vordachprogramm schreibt hier eine Zahl.";
        separator = ' ';  // GCC 12: a character, not "" (cmake/gcc12_work_arounds.md).
      } else {
        record.*line.number = checked.value;
        std::string taken;
        line_input(file_number, taken);
        return true;
      }
      record.*line.number = 0;
      break;
    }
    case wll_line_kind::text_field:
      reason = text_value_line_fault(text);
      if (reason.empty()) {
        input_text(file_number, record.*line.text);
        return true;
      }
      (record.*line.text).clear();
      break;
  }
  faults.found.push_back({file_name, line_number, label, reason, separator});
  std::string passed_over;
  line_input(file_number, passed_over);
  return false;
}

// After line 19, a line that holds more than blanks: a line inserted, or a
// second file appended.
std::string line_after_the_last(int /*last_line_read*/, const std::string& text) {
  return quoted_typed_text(text) + " - die Datei geht weiter, das Vordachprogramm schreibt nur " +
         std::to_string(wll_line_count) + " Zeilen";
}

}  // namespace

int wll_line_number(float wll_record::*field) {
  for (std::size_t i = 0; i < wll_lines.size(); ++i) {
    if (wll_lines[i].number == field) return static_cast<int>(i) + 1;
  }
  return 0;  // not a number field of the file
}

std::string wll_line_words(int line) {
  return wll_lines.at(static_cast<std::size_t>(line) - 1).words;
}

std::string wll_line_unit(int line) {
  return wll_lines.at(static_cast<std::size_t>(line) - 1).unit;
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

wll_clean_lines read_wll_file(const std::string& file_name, wll_record& record,
                              input_faults& faults) {
  wll_clean_lines clean{};
  open_file(file_name, file_mode::reading, data_file_number);
  bool ended = false;
  for (std::size_t i = 0; i < wll_lines.size(); ++i) {
    const wll_line& line = wll_lines[i];
    std::string text;
    int line_number = 0;
    if (!ended && peek_next_line(data_file_number, text, line_number) != next_line_state::line) {
      // A file cut short (a full disk leaves one of 0 bytes): named once,
      // on the first line it lacks.
      ended = true;
      input_fault end =
          end_of_file_fault(data_file_number, static_cast<int>(i) + 1, line_label(line));
      end.file_name = file_name;
      faults.found.push_back(end);
    }
    if (ended) {
      if (line.number != nullptr) record.*line.number = 0;
      if (line.text != nullptr) (record.*line.text).clear();
      continue;
    }
    clean.at(i + 1) =
        read_present_line(data_file_number, line, text, line_number, file_name, record, faults);
  }
  if (!ended) {
    input_faults following;
    gather_lines_not_read(data_file_number, following, line_after_the_last);
    for (input_fault& fault : following.found) {
      fault.file_name = file_name;
      faults.found.push_back(fault);
    }
  }
  close_file(data_file_number);
  return clean;
}

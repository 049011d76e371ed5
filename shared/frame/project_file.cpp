#include "project_file.h"

#include <array>

#include "file_access.h"
#include "input_readers.h"
#include "text_files.h"

namespace {

constexpr int project_line_4_columns = 66;
constexpr int order_number_columns = 20;
constexpr int project_file_lines = 15;
constexpr int project_values = 7;

// What a run without the file prints: every field is formed from the line
// buffer as the material file's reading left it, its line 3 (the standard),
// or from an empty text where that file was not read either.
std::string missing_project_file_message(const frame_line_texts& lines) {
  const std::string head = "Die Projektdatei projekt.dat fehlt im Programmordner: ";
  if (lines.line_buffer.empty())
    return head + "Deckblatt und Fusszeilen bleiben ohne Projektangaben.";
  return head + "Deckblatt und Fusszeilen zeigen die Normzeile aus material.dat.";
}

// Gathers "Zeile N fehlt" for a project file that ends before its last
// line; true when it holds all its lines.
bool gather_project_file_end(input_faults& faults) {
  const std::size_t before = faults.found.size();
  open_file(project_file_name, file_mode::reading, data_file_number);
  std::string line;
  for (int n = 1; n <= project_file_lines; ++n) read_required_line(data_file_number, faults, line);
  close_file(data_file_number);
  return faults.found.size() == before;
}

// The seven value lines, read through the line buffer: line 1 unused, then
// seven pairs of a label line, dropped, and a value line.
std::array<std::string, project_values> read_project_values(frame_line_texts& lines) {
  std::array<std::string, project_values> values;
  open_file(project_file_name, file_mode::reading, data_file_number);
  std::string dropped;
  line_input(data_file_number, dropped);  // line 1
  for (std::string& value : values) {
    line_input(data_file_number, dropped);
    read_into_line_buffer(data_file_number, lines);
    value = lines.line_buffer;
  }
  close_file(data_file_number);
  return values;
}

}  // namespace

std::string centre_in_65(const std::string& value, const std::string& blank_pad) {
  const std::string s = blank_pad + value + blank_pad;
  long start = static_cast<long>(s.size() / 2) - 32;  // counting from 1
  // With its 62 blanks blank_pad keeps start at 30 or more; a pad not yet
  // set starts at the first character and is filled up to 65 columns.
  if (start < 1) start = 1;
  std::string field = s.substr(static_cast<std::size_t>(start - 1), centred_columns);
  field.resize(centred_columns, ' ');
  return field;
}

void read_project_file(project_header& header, frame_line_texts& lines) {
  lines.blank_pad = std::string(blank_pad_columns, ' ');
  std::array<std::string, project_values> values;
  switch (optional_data_file_access(project_file_name, missing_project_file_message(lines))) {
    case file_access::readable:
      values = read_project_values(lines);
      break;
    case file_access::missing:
      // The reads of a file that is not there would leave the line buffer
      // as it is: every field is formed from it.
      values.fill(lines.line_buffer);
      break;
    case file_access::doubled:
    case file_access::unreadable:
      return;  // not opened: `header` stays as it was
  }
  header.project_line_1 = centre_in_65(values[0], lines.blank_pad);
  header.project_line_2 = centre_in_65(values[1], lines.blank_pad);
  header.project_line_3 = centre_in_65(values[2], lines.blank_pad);
  header.project_line_4 = pad_and_cut(values[3], lines.blank_pad, project_line_4_columns);
  header.order_number = pad_and_cut(values[4], lines.blank_pad, order_number_columns);
  header.project_line_6 = centre_in_65(values[5], lines.blank_pad);
  header.project_line_7 = centre_in_65(values[6], lines.blank_pad);
}

void read_project_file(project_header& header, frame_line_texts& lines, input_faults& faults) {
  // A file that ends early is refused by name, not read with an error
  // screen per missing line.
  if (gather_optional_file_fault(project_file_name, faults) && !gather_project_file_end(faults)) {
    lines.blank_pad = std::string(blank_pad_columns, ' ');
    return;
  }
  read_project_file(header, lines);
}

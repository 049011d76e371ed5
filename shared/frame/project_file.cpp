#include "project_file.h"

#include "file_access.h"
#include "input_readers.h"
#include "text_files.h"

namespace {

constexpr int project_line_4_columns = 66;
constexpr int order_number_columns = 20;
constexpr int project_file_lines = 15;

// Whether a file of the name is there that the reading below must not open:
// it cannot be read, or two entries bear the name.
bool unusable_project_file() {
  const file_access access = data_file_access(project_file_name);
  return access != file_access::readable && access != file_access::missing;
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
  if (unusable_project_file()) return;
  open_file(project_file_name, file_mode::reading, data_file_number);
  std::string dropped;
  line_input(data_file_number, dropped);  // line 1

  // Seven pairs of a label line, dropped, and a value line into the buffer.
  auto next_value = [&]() -> const std::string& {
    line_input(data_file_number, dropped);
    read_into_line_buffer(data_file_number, lines);
    return lines.line_buffer;
  };
  header.project_line_1 = centre_in_65(next_value(), lines.blank_pad);
  header.project_line_2 = centre_in_65(next_value(), lines.blank_pad);
  header.project_line_3 = centre_in_65(next_value(), lines.blank_pad);
  header.project_line_4 = pad_and_cut(next_value(), lines.blank_pad, project_line_4_columns);
  header.order_number = pad_and_cut(next_value(), lines.blank_pad, order_number_columns);
  header.project_line_6 = centre_in_65(next_value(), lines.blank_pad);
  header.project_line_7 = centre_in_65(next_value(), lines.blank_pad);

  close_file(data_file_number);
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

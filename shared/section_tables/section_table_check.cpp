#include "section_table_check.h"

#include <string>

#include "file_access.h"
#include "section_table_text_check.h"
#include "text_files.h"

namespace {

// The lines of a table that can be read, up to a byte 26 that ends the
// reading, and where that byte cuts the file short.
section_table_text read_table_text(const std::string& name) {
  section_table_text text;
  open_file(name, file_mode::reading, section_table_file_number);
  std::string line;
  int line_number = 0;
  while (peek_next_line(section_table_file_number, line, line_number) == next_line_state::line) {
    text.lines.push_back(line);
    line_input(section_table_file_number, line);
  }
  if (!end_mark_cut(section_table_file_number, text.end_mark_line, text.text_before_end_mark)) {
    text.end_mark_line = 0;
  }
  close_file(section_table_file_number);
  return text;
}

// The faults of a table's text, each a message that names the table and
// its line, so that it reads alike whatever else the refusal names.
void gather_text_faults(const section_table_file& file, input_faults& faults) {
  const std::string name = file.name;
  const int numbers_per_record = layout_record(file.layout).numbers_per_record;
  for (const input_fault& fault :
       section_table_text_faults(read_table_text(name), file.record_count, numbers_per_record)) {
    add_file_fault(faults, name, "Profiltabelle " + name + ", " + fault_text(fault));
  }
}

}  // namespace

void gather_section_table_faults(std::initializer_list<section_series> series,
                                 input_faults& faults) {
  for (const section_series one : series) {
    const section_table_file& file = table_file(one);
    const std::string name = file.name;
    if (gather_file_access_fault(name, "Die Profiltabelle " + name + " fehlt im Programmordner.",
                                 faults)) {
      gather_text_faults(file, faults);
    }
  }
}

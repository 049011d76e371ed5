#include "section_table_check.h"

#include <string>

#include "file_access.h"
#include "section_table_text_check.h"

namespace {

// The faults of a table's text, each a message that names the table and
// its line, so that it reads alike whatever else the refusal names.
void gather_text_faults(const section_table_file& file, input_faults& faults) {
  const std::string name = file.name;
  const int numbers_per_record = layout_record(file.layout).numbers_per_record;
  for (const input_fault& fault : section_table_text_faults(
           read_section_table_text(name), file.record_count, numbers_per_record)) {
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

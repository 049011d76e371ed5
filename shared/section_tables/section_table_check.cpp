#include "section_table_check.h"

#include <string>

#include "file_access.h"

void gather_section_table_faults(std::initializer_list<section_series> series,
                                 input_faults& faults) {
  for (const section_series one : series) {
    const std::string name = table_file(one).name;
    gather_file_access_fault(name, "Die Profiltabelle " + name + " fehlt im Programmordner.",
                             faults);
  }
}

#include "section_table_check.h"

#include <string>

void gather_section_table_faults(std::initializer_list<section_series> series,
                                 input_faults& faults) {
  for (const section_series one : series) {
    const std::string name = table_file(one).name;
    switch (data_file_access(name)) {
      case file_access::missing:
        add_input_fault(faults, name, "Die Profiltabelle " + name + " fehlt im Programmordner.");
        break;
      case file_access::unreadable:
        add_input_fault(faults, name, unreadable_file_message(name));
        break;
      case file_access::readable:
        break;
    }
  }
}

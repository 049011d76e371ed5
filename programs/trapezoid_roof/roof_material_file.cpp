#include "roof_material_file.h"

#include "file_access.h"
#include "material_file.h"

void read_roof_material_file(material_selection& materials, frame_line_texts& lines,
                             input_faults& faults) {
  if (data_file_access(material_file_name) == file_access::unreadable) {
    add_file_fault(faults, material_file_name, unreadable_file_message(material_file_name));
    return;
  }
  read_material_file_leniently(materials, lines);
}

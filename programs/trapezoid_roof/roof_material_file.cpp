#include "roof_material_file.h"

#include "file_access.h"
#include "material_file.h"

void read_roof_material_file(material_selection& materials, frame_line_texts& lines,
                             input_faults& faults) {
  // Only a name with no entry at all is read as missing.
  if (data_file_access(material_file_name) != file_access::missing &&
      !gather_optional_file_fault(material_file_name, faults)) {
    return;
  }
  read_material_file_leniently(materials, lines);
}

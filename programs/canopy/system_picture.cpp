/*
 * Serves the command lookup and the actual copy from one table, so both use the same picture for a
 * type.
 */
#include "system_picture.h"

#include "picture_copy.h"

namespace {

// The copy target must match system_picture_name, the file handed to copy_picture.
constexpr picture_copy_row picture_commands[] = {
    {1, "cmd /c copy kv-vord1.jpg kv-vorda.jpg"}, {2, "cmd /c copy kv-vord2.jpg kv-vorda.jpg"},
    {3, "cmd /c copy kv-vord3.jpg kv-vorda.jpg"}, {4, "cmd /c copy kv-vord4.jpg kv-vorda.jpg"},
    {5, "cmd /c copy kv-vord5.jpg kv-vorda.jpg"}, {6, "cmd /c copy kv-vord6.jpg kv-vorda.jpg"},
};

}  // namespace

std::string system_picture_command(float canopy_system_type) {
  return picture_copy_command(picture_commands, canopy_system_type);
}

void copy_system_picture(float canopy_system_type) {
  copy_picture(system_picture_name, picture_commands, canopy_system_type);
}

#include "system_picture.h"

#include <array>

#include "run_command.h"
#include "text_files.h"

namespace {

struct picture_row {
  float canopy_system_type;
  const char* command;
};

constexpr std::array<picture_row, 6> picture_commands = {{
    {1, "cmd /c copy kv-vord1.jpg kv-vorda.jpg"},
    {2, "cmd /c copy kv-vord2.jpg kv-vorda.jpg"},
    {3, "cmd /c copy kv-vord3.jpg kv-vorda.jpg"},
    {4, "cmd /c copy kv-vord4.jpg kv-vorda.jpg"},
    {5, "cmd /c copy kv-vord5.jpg kv-vorda.jpg"},
    {6, "cmd /c copy kv-vord6.jpg kv-vorda.jpg"},
}};

}  // namespace

std::string system_picture_command(float canopy_system_type) {
  for (const picture_row& row : picture_commands) {
    if (canopy_system_type == row.canopy_system_type) return row.command;
  }
  return "";
}

void copy_system_picture(float canopy_system_type) {
  delete_files(system_picture_name);
  const std::string command = system_picture_command(canopy_system_type);
  if (!command.empty()) run_command(command);
}

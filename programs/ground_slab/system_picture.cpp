#include "system_picture.h"

#include "run_command.h"
#include "text_files.h"

namespace {

struct picture_row {
  float wall_type;
  const char* command;
};

const picture_row picture_commands[5] = {
    {1, "cmd /c copy kv-bp-1.jpg kv-bopla.jpg"}, {2, "cmd /c copy kv-bp-2.jpg kv-bopla.jpg"},
    {3, "cmd /c copy kv-bp-3.jpg kv-bopla.jpg"}, {4, "cmd /c copy kv-bp-4.jpg kv-bopla.jpg"},
    {5, "cmd /c copy kv-bp-5.jpg kv-bopla.jpg"},
};

}  // namespace

std::string system_picture_command(float wall_type) {
  for (const picture_row& row : picture_commands) {
    if (wall_type == row.wall_type) return row.command;
  }
  return "";
}

void copy_system_picture(float wall_type) {
  delete_files(system_picture_name);
  const std::string command = system_picture_command(wall_type);
  if (!command.empty()) run_command(command);
}

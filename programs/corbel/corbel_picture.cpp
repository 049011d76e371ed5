#include "corbel_picture.h"

#include "run_command.h"
#include "text_files.h"

namespace {

struct picture_row {
  float corbel_type;
  const char* command;
};

const picture_row picture_commands[4] = {
    {1, "cmd /c copy kv-kons1.jpg kv-konso.jpg"},
    {2, "cmd /c copy kv-kons2.jpg kv-konso.jpg"},
    {3, "cmd /c copy kv-kons3.jpg kv-konso.jpg"},
    {4, "cmd /c copy kv-kons4.jpg kv-konso.jpg"},
};

}  // namespace

std::string corbel_picture_command(float corbel_type) {
  for (const picture_row& row : picture_commands) {
    if (corbel_type == row.corbel_type) return row.command;
  }
  return "";
}

void copy_corbel_picture(float corbel_type) {
  delete_files(corbel_picture_name);
  const std::string command = corbel_picture_command(corbel_type);
  if (!command.empty()) run_command(command);
}

/*
 * Ties each wall type to the shell command that copies its drawing, with one table serving both
 * the command lookup and the copy itself.
 */
#include "system_picture.h"

#include "picture_copy.h"

namespace {

// The target in every command must stay equal to system_picture_name, the name copy_system_picture
// passes along.
constexpr picture_copy_row picture_commands[] = {
    {1, "cmd /c copy kv-bp-1.jpg kv-bopla.jpg"}, {2, "cmd /c copy kv-bp-2.jpg kv-bopla.jpg"},
    {3, "cmd /c copy kv-bp-3.jpg kv-bopla.jpg"}, {4, "cmd /c copy kv-bp-4.jpg kv-bopla.jpg"},
    {5, "cmd /c copy kv-bp-5.jpg kv-bopla.jpg"},
};

}  // namespace

std::string system_picture_command(float wall_type) {
  return picture_copy_command(picture_commands, wall_type);
}

void copy_system_picture(float wall_type) {
  copy_picture(system_picture_name, picture_commands, wall_type);
}

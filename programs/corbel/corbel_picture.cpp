/*
 * Keeps one table from corbel type to copy command and passes it to both the command lookup and
 * the copying, so the two cannot drift apart.
 */
#include "corbel_picture.h"

#include "picture_copy.h"

namespace {

constexpr picture_copy_row picture_commands[] = {
    {1, "cmd /c copy kv-kons1.jpg kv-konso.jpg"},
    {2, "cmd /c copy kv-kons2.jpg kv-konso.jpg"},
    {3, "cmd /c copy kv-kons3.jpg kv-konso.jpg"},
    {4, "cmd /c copy kv-kons4.jpg kv-konso.jpg"},
};

}  // namespace

std::string corbel_picture_command(float corbel_type) {
  return picture_copy_command(picture_commands, corbel_type);
}

void copy_corbel_picture(float corbel_type) {
  copy_picture(corbel_picture_name, picture_commands, corbel_type);
}

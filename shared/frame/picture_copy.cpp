/*
 * Looks up a copy command by type key and runs it after deleting the old picture, which goes even
 * when no row matches.
 */
#include "picture_copy.h"

#include "run_command.h"
#include "text_files.h"

std::string picture_copy_command(std::span<const picture_copy_row> rows, float key) {
  for (const picture_copy_row& row : rows) {
    // Exact float comparison, without tolerance; the first of duplicate keys wins.
    if (key == row.key) return row.command;
  }
  return "";
}

void delete_previous_picture(const char* picture_name) {
  if (file_exists(picture_name)) delete_files(picture_name);
}

void copy_picture(const char* picture_name, std::span<const picture_copy_row> rows, float key) {
  delete_previous_picture(picture_name);
  const std::string command = picture_copy_command(rows, key);
  if (!command.empty()) run_command(command);
}

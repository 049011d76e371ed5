// The ready-made system picture that a program copies for the input front
// end: one copy command per type key, run after the old picture is deleted.
#pragma once

#include <span>
#include <string>

struct picture_copy_row {
  float key;            // the type the picture shows
  const char* command;  // "cmd /c copy SOURCE TARGET"
};

// The command of the row whose key equals `key`; empty when no row has it.
std::string picture_copy_command(std::span<const picture_copy_row> rows, float key);

// Deletes `picture_name` (a missing file is reported as run-time error 53),
// so that a picture left behind belongs to this run, then runs the command
// of `key`, if the table has one. A failed copy is not looked at.
void copy_picture(const char* picture_name, std::span<const picture_copy_row> rows, float key);

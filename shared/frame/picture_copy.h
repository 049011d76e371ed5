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

// Deletes the picture a previous run left under `picture_name`, so that a
// picture left behind belongs to this run. A folder where no run has left
// one (every first run) has nothing to delete, and that is no error.
void delete_previous_picture(const char* picture_name);

// Deletes the previous picture, then runs the command of `key`, if the
// table has one. A failed copy shows its error screen (run_command.h).
void copy_picture(const char* picture_name, std::span<const picture_copy_row> rows, float key);

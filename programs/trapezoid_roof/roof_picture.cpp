#include "roof_picture.h"

#include "picture_copy.h"
#include "run_command.h"
#include "text_files.h"

// The height is written with three digits in the source name.
const profile_picture profile_pictures[profile_picture_count] = {
    {50, "cmd /c copy kv-tr050.jpg kv-trape.jpg"},  {85, "cmd /c copy kv-tr085.jpg kv-trape.jpg"},
    {100, "cmd /c copy kv-tr100.jpg kv-trape.jpg"}, {106, "cmd /c copy kv-tr106.jpg kv-trape.jpg"},
    {135, "cmd /c copy kv-tr135.jpg kv-trape.jpg"}, {150, "cmd /c copy kv-tr150.jpg kv-trape.jpg"},
    {160, "cmd /c copy kv-tr160.jpg kv-trape.jpg"},
};

void copy_system_picture(const roof_values& roof) {
  // Deleting first means a picture left behind belongs to this run.
  delete_previous_picture(roof_picture_name);
  // Each height is tested on its own; they are distinct, so at most one
  // copy runs. A failed copy shows its own error screen.
  for (const profile_picture& picture : profile_pictures) {
    if (roof.profile_height == picture.profile_height) run_command(picture.copy_command);
  }
}

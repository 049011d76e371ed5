/*
 * Chooses one of two ready-made drawings by the toe length and copies it into place by a shell
 * command, after deleting the previous picture.
 */
#include "wall_picture.h"

#include "picture_copy.h"
#include "run_command.h"
#include "runtime_error.h"
#include "text_files.h"

std::string wall_picture_command(float toe_length_l1) {
  return toe_length_l1 > 0 ? "cmd /c copy kv-wst1.jpg kv-wst.jpg"
                           : "cmd /c copy kv-wst2.jpg kv-wst.jpg";
}

void copy_wall_picture(float toe_length_l1) {
  set_label(3010);
  delete_previous_picture(wall_picture_name);
  run_command(wall_picture_command(toe_length_l1));
}

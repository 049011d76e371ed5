/*
 * Continues one result listing across the passes: the pass number alone decides what precedes a
 * block, and the empty print ends it.
 */
#include "pass_listing.h"

#include <string>

#include "result_files.h"
#include "text_files.h"

void open_pass_listing(const contact_plate_program& program) {
  const float pass_number = program.plate.pass_number;
  if (pass_number < 2) {
    open_result_files(program.texts, program.project, program.head, sketch_image::none);
    return;
  }
  // Reached from pass 2 on: the listing opened by the first pass is continued.
  write_line(result_channel, " ");
  write_line(result_channel, " ");
  if (pass_number == 2) {
    write_line(result_channel, choose_kp2_line);
    write_line(result_channel, std::string(63, '='));
    write_line(result_channel, " ");
    write_line(result_channel, " ");
  }
}

void end_pass_block() { print_file(result_channel, "", false, false, true); }

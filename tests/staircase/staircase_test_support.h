// Support for the staircase program's unit tests: an empty current folder
// of its own per test with the recording error handler, the listing lines
// a writer produced on result_channel, and the worked flight of the sample.
#pragma once

#include <string>
#include <vector>

#include "folder_test_support.h"
#include "program_folder_fixture.h"
#include "staircase_values.h"
#include "text_files.h"

class staircase_in_temporary_folder : public in_temporary_folder {
 protected:
  // Runs a listing writer with result_channel open on a file of its own and
  // returns the lines it wrote.
  template <typename Writer>
  static std::vector<std::string> listing_of(Writer&& writer) {
    open_file("listing.txt", file_mode::writing, result_channel);
    writer();
    close_file(result_channel);
    return split_crlf_lines(read_bytes("listing.txt"));
  }
};

// The sample flight as read: L 3.40, H 2.80, n 16, d 0.16, every tread and
// riser open, landings 0.20 m, corbels open, finish 1.0, soffit 0.5 and
// live load 3.5 kN/m2.
inline staircase_values sample_flight() {
  staircase_values s;
  s.stair_length = 3.4F;
  s.stair_height = 2.8F;
  s.riser_count = 16;
  s.stair_thickness = 0.16F;
  s.landing_height_bottom = 0.2F;
  s.landing_height_top = 0.2F;
  s.stair_finish_load = 1.0F;
  s.stair_soffit_load = 0.5F;
  s.stair_live_load = 3.5F;
  return s;
}

// Support for the ground slab program's unit tests: an empty current folder
// of its own per test with the recording error handler, and the listing
// lines a writer produced on result_channel.
#pragma once

#include <string>
#include <vector>

#include "folder_test_support.h"
#include "program_folder_fixture.h"
#include "text_files.h"

class slab_in_temporary_folder : public in_temporary_folder {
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

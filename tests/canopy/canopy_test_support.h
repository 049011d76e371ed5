// Support for the canopy's unit tests: an empty current folder of its own
// per test with the recording error handler, and the files of the sample
// program folder copied into it on request.
#pragma once

#include <filesystem>
#include <string>

#include "folder_test_support.h"
#include "section_table_files.h"

class canopy_in_temporary_folder : public in_temporary_folder {
 protected:
  static void copy_sample_file(const std::string& name) {
    std::filesystem::copy_file(std::filesystem::path(KV_SAMPLE_FILES_DIR) / name, name);
  }
  static void copy_sample_section_tables() {
    for (const section_table_file& file : section_table_files) copy_sample_file(file.name);
  }
};

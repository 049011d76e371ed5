// Feeds arbitrary bytes as a data file to the line, number and text readers.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <unistd.h>

#include "runtime_error.h"
#include "text_files.h"

namespace {

void ignore_error() {}

bool enter_scratch_folder() {
  char pattern[] = "/tmp/kv_fuzz_XXXXXX";
  return ::mkdtemp(pattern) != nullptr && ::chdir(pattern) == 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool ready = enter_scratch_folder();
  if (!ready || size == 0) return 0;
  install_error_handler(ignore_error);
  {
    std::ofstream out("input.dat", std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data + 1), static_cast<std::streamsize>(size - 1));
  }
  open_file("input.dat", file_mode::reading, 2);
  std::string text;
  // Every read consumes at least one byte or ends at the end of the file;
  // the bound only guards the fuzzer against a reader that does not.
  for (std::size_t reads = 0; reads <= size + 1 && !end_of_file(2); ++reads) {
    switch ((data[0] + reads) % 3) {
      case 0:
        line_input(2, text);
        break;
      case 1:
        (void)input_number(2);
        break;
      default:
        input_text(2, text);
        break;
    }
  }
  if (!end_of_file(2)) std::abort();  // a reader that stopped consuming
  close_file(2);
  return 0;
}

// Feeds arbitrary bytes as a data file to the line, number and text readers,
// to the checks of the programs' value lines and to the checked readers that
// gather a file's faults, and to the check of a section table's text.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>

#include "input_readers.h"
#include "runtime_error.h"
#include "section_table_text_check.h"
#include "text_files.h"
#include "value_line_check.h"

namespace {

void ignore_error() {}

// A scratch folder of its own for each input, entered while the readers
// run on it and removed afterwards, so that no run of the fuzzer leaves
// folders behind in /tmp.
class scratch_folder {
 public:
  scratch_folder() {
    char pattern[] = "/tmp/kv_fuzz_XXXXXX";
    if (::getcwd(previous_, sizeof previous_) == nullptr) return;
    if (::mkdtemp(pattern) == nullptr) return;
    path_ = pattern;
    entered_ = ::chdir(pattern) == 0;
  }
  ~scratch_folder() {
    if (path_.empty()) return;
    if (entered_) {
      ::unlink("input.dat");
      if (::chdir(previous_) != 0) std::abort();
    }
    ::rmdir(path_.c_str());
  }
  scratch_folder(const scratch_folder&) = delete;
  scratch_folder& operator=(const scratch_folder&) = delete;
  bool entered() const { return entered_; }

 private:
  char previous_[4096] = {};
  std::string path_;
  bool entered_ = false;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const scratch_folder folder;
  if (!folder.entered()) return 0;
  install_error_handler(ignore_error);
  {
    std::ofstream out("input.dat", std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data + 1), static_cast<std::streamsize>(size - 1));
  }
  open_file("input.dat", file_mode::reading, 2);
  std::string text;
  input_faults faults;
  // Every read consumes at least one byte or ends at the end of the file;
  // the bound only guards the fuzzer against a reader that does not.
  for (std::size_t reads = 0; reads <= size + 1 && !end_of_file(2); ++reads) {
    switch ((data[0] + reads) % 5) {
      case 0:
        line_input(2, text);
        break;
      case 1:
        (void)input_number(2);
        break;
      case 2: {
        // The checks of a value line and a text value line look at the
        // line without reading it; the line is then read whole.
        int line_number = 0;
        if (peek_next_line(2, text, line_number) == next_line_state::line) {
          (void)check_value_line(text);
          (void)text_value_line_fault(text);
        }
        line_input(2, text);
        break;
      }
      case 3:
        input_text(2, text);
        break;
      default:
        // A label line and its value line, or its text line.
        if ((reads & 1) == 0) {
          (void)read_labelled_number(2, faults);
        } else {
          (void)read_labelled_text_line(2, faults);
        }
        break;
    }
  }
  if (!end_of_file(2)) std::abort();  // a reader that stopped consuming
  close_file(2);
  // The same bytes as a section table of up to 24 records of up to 11 numbers.
  (void)section_table_text_faults(read_section_table_text("input.dat"), 1 + data[0] % 24,
                                  1 + data[0] % 11);
  return 0;
}

// End-to-end test support: a temporary program folder with a program and its
// data files, the program run in it headless, and its result files read back.
#pragma once

#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

struct program_run_result {
  int exit_status = -1;  // -1 when a signal ended it
  int end_signal = 0;    // the signal that ended it, 0 when it exited
  std::string standard_output;
  std::string standard_error;
};

class temporary_program_folder {
 public:
  temporary_program_folder();
  // A folder made inside `parent` (a small file system of a test's own).
  explicit temporary_program_folder(const std::filesystem::path& parent);
  ~temporary_program_folder();
  temporary_program_folder(const temporary_program_folder&) = delete;
  temporary_program_folder& operator=(const temporary_program_folder&) = delete;

  const std::filesystem::path& path() const { return folder_; }

  // Copies a built program (by its target name) into the folder.
  void add_program(const std::string& program);
  // Copies a file of the sample program folder (sample/files) into the folder.
  void add_sample_file(const std::string& name);
  // Copies every file of the sample program folder: a fresh copy of the
  // folder the build assembles, but for its programs.
  void add_all_sample_files();
  // Writes a file with the given bytes; "\n" is NOT translated.
  void write_file(const std::string& name, const std::string& bytes);
  // Writes text lines, each ended with CR LF.
  void write_lines(const std::string& name, const std::initializer_list<std::string>& lines);
  bool has_file(const std::string& name) const;
  std::string read_file(const std::string& name) const;

  // Runs with a file size limit (ulimit -f, in bytes) from now on, as a
  // nearly full disk or a user's limit would.
  void limit_file_size(long bytes) { file_size_limit_ = bytes; }

  // Runs with a limit on the address space (prlimit --as, in bytes) from
  // now on, so that memory runs out.
  void limit_address_space(long bytes) { address_space_limit_ = bytes; }

  // Runs with the reader of its standard output gone from the start (as
  // `PROGRAM | true`): nothing it prints can be written.
  void close_standard_output_reader(bool closed) { output_reader_closed_ = closed; }

  // Runs with at most `count` open files (ulimit -n) from now on; the
  // standard input, output and error take three of them.
  void limit_open_files(long count) { open_file_limit_ = count; }

  // Runs as an ordinary user from now on (uid and gid 65534 where the tests
  // run as root), so that a file without read permission cannot be read;
  // the folder is opened to every user for the program's result files.
  void run_as_ordinary_user();

  // Runs the program with DISPLAY unset and the given standard input
  // (empty: end of input at once). Gives up after `timeout_seconds`.
  program_run_result run(const std::string& program, const std::string& input = "",
                         int timeout_seconds = 60) const;

 private:
  std::filesystem::path folder_;
  long file_size_limit_ = -1;      // none
  long address_space_limit_ = -1;  // none
  long open_file_limit_ = -1;      // none
  bool output_reader_closed_ = false;
  bool ordinary_user_ = false;
};

// The bytes of a file of the sample program folder (sample/files).
std::string read_sample_file(const std::string& name);

// Splits a text file into its lines at CR LF (the last line may be open).
std::vector<std::string> split_crlf_lines(const std::string& bytes);

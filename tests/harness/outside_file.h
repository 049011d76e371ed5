// Test support: a file in a temporary folder of its own, outside the
// program folder, for links that point out of the folder. A write that
// follows such a link would change `content()` or create `missing()`.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

class outside_file {
 public:
  outside_file() {
    std::string pattern = (std::filesystem::temp_directory_path() / "kv_outside_XXXXXX").string();
    if (::mkdtemp(pattern.data()) != nullptr) folder_ = pattern;
    std::ofstream(path(), std::ios::binary) << "outside";
  }
  ~outside_file() {
    std::error_code ec;
    std::filesystem::remove_all(folder_, ec);
  }
  outside_file(const outside_file&) = delete;
  outside_file& operator=(const outside_file&) = delete;

  // The file, holding "outside".
  std::filesystem::path path() const { return folder_ / "target.dat"; }
  // A name beside it that does not exist (the target of a dangling link).
  std::filesystem::path missing() const { return folder_ / "created.dat"; }
  std::string content() const {
    std::ifstream in(path(), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

 private:
  std::filesystem::path folder_;
};

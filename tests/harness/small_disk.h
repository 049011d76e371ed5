// A small disk of its own (a tmpfs) for a test's program folder, unmounted
// at the test's end; not mounted where mounting is not permitted, and a
// test then skips. Runs whose disk fills up meet it here.
#pragma once

#include <stdlib.h>
#include <sys/mount.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

class small_disk {
 public:
  explicit small_disk(long bytes) {
    namespace fs = std::filesystem;
    std::string pattern = (fs::temp_directory_path() / "kv_disk_XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) return;
    path_ = pattern;
    const std::string options = "size=" + std::to_string(bytes) + ",mode=0755";
    mounted_ = ::mount("tmpfs", path_.c_str(), "tmpfs", 0, options.c_str()) == 0;
  }
  ~small_disk() {
    if (mounted_) ::umount2(path_.c_str(), MNT_DETACH);
    std::error_code ec;
    if (!path_.empty()) std::filesystem::remove_all(path_, ec);
  }
  small_disk(const small_disk&) = delete;
  small_disk& operator=(const small_disk&) = delete;

  bool mounted() const { return mounted_; }
  const std::filesystem::path& path() const { return path_; }

  // Fills the disk, then gives back `free_bytes` of it (0: a full disk).
  void leave_free(long free_bytes) const {
    const std::filesystem::path filler = path_ / "filler";
    std::FILE* out = std::fopen(filler.c_str(), "wb");
    if (out == nullptr) return;
    const std::string block(4096, 'f');
    while (std::fwrite(block.data(), 1, block.size(), out) == block.size() &&
           std::fflush(out) == 0) {
    }
    std::fclose(out);
    const auto size = static_cast<long>(std::filesystem::file_size(filler));
    std::filesystem::resize_file(filler,
                                 static_cast<std::uintmax_t>(std::max(0L, size - free_bytes)));
  }

 private:
  std::filesystem::path path_;
  bool mounted_ = false;
};

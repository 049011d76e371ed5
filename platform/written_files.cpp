#include "written_files.h"

#include <unistd.h>

#include <atomic>
#include <csignal>
#include <cstring>

namespace {

// A run writes a fixed set of names (a program's results and work files):
// far fewer than this.
constexpr int capacity = 64;
constexpr std::size_t longest_name = 255;  // NAME_MAX

char names[capacity][longest_name + 1];
// Raised only after the name it counts is in the table.
volatile std::sig_atomic_t count = 0;

bool recorded(const std::string& name) {
  for (int i = 0; i < count; ++i) {
    if (name == names[i]) return true;
  }
  return false;
}

}  // namespace

bool record_written_file(const std::string& name) {
  if (name.empty() || name.size() > longest_name) return false;
  if (recorded(name)) return true;
  const int next = count;
  if (next == capacity) return false;
  std::memcpy(names[next], name.c_str(), name.size() + 1);
  // The name is in memory before the count that lets a handler read it.
  std::atomic_signal_fence(std::memory_order_release);
  count = next + 1;
  return true;
}

void remove_written_files() {
  const int recorded_count = count;
  for (int i = 0; i < recorded_count; ++i) ::unlink(names[i]);
}

void forget_written_files() { count = 0; }

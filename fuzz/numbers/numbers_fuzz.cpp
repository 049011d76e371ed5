// Feeds arbitrary values and templates to number_text, number_text_64 and
// format_using. Input: 4 bytes float, 8 bytes double, 1 byte start
// position, 1 byte value count, the rest is the template.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "number_text.h"
#include "runtime_error.h"

namespace {

void ignore_error() {}

void require(bool condition) {
  if (!condition) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 14) return 0;
  install_error_handler(ignore_error);
  float value = 0;
  double value_64 = 0;
  std::memcpy(&value, data, sizeof value);
  std::memcpy(&value_64, data + 4, sizeof value_64);
  const int start = data[12];
  const int value_count = 1 + data[13] % 4;
  const std::string pattern(reinterpret_cast<const char*>(data + 14), size - 14);

  // Widest texts: "-1.234567E-45" and a 64-bit value with 16 digits
  // behind ".0" zeros.
  const std::string text = number_text(value);
  require(text.size() >= 2 && text.size() <= 13);
  require(text[0] == ' ' || text[0] == '-');
  const std::string text_64 = number_text_64(value_64);
  require(text_64.size() >= 2 && text_64.size() <= 24);

  // One statement with several values.
  std::string out;
  int position = start;
  for (int i = 0; i < value_count; ++i) {
    const long raised = runtime_errors().raised_count;
    const std::size_t before = out.size();
    position = format_using(pattern, value + static_cast<float>(i), position, out);
    require(position >= 0 && static_cast<std::size_t>(position) < pattern.size() + 1);
    // A digit place always leaves a trace unless the call failed.
    if (runtime_errors().raised_count == raised) require(out.size() > before);
  }
  return 0;
}

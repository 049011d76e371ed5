#include "console_window.h"

#include <dlfcn.h>

#include <optional>
#include <string>

#include "console_window_module.h"
#include "cp437_unicode.h"
#include "end_signals.h"
#include "key_input.h"
#include "program_folder.h"
#include "screen_model.h"
#include "screen_picture.h"

namespace {

// Lives as long as the process: the window thread reaches the program
// through it until the end.
const console_window_host* program_side() {
  static const console_window_host host = [] {
    console_window_host h;
    h.screen = screen;
    h.draw_screen_picture = draw_screen_picture;
    h.post_key = post_key;
    h.post_close_request = post_close_request;
    h.cp437_to_unicode = cp437_to_unicode;
    return h;
  }();
  return &host;
}

console_window_operations loaded;

// The module is taken only from the folder of the program file, never from
// the current folder or a library search path. It stays loaded: its thread
// and its exit handlers run until the process ends.
bool load_window_module() {
  if (loaded.open != nullptr) return true;
  const std::optional<std::string> folder = program_file_folder();
  if (!folder) return false;
  const std::string path = *folder + "/" + console_window_module_file;
  void* module = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (module == nullptr) return false;
  const auto entry =
      reinterpret_cast<console_window_entry_function>(::dlsym(module, console_window_module_entry));
  console_window_operations operations;
  if (entry == nullptr || !entry(program_side(), &operations) || operations.open == nullptr ||
      operations.close == nullptr) {
    ::dlclose(module);
    return false;
  }
  loaded = operations;
  return true;
}

}  // namespace

bool open_console_window() {
  if (!load_window_module()) return false;
  // The window's threads start without the end signals: their handler runs
  // on the program's thread, never beside its recording of a file.
  const end_signals_held held;
  return loaded.open();
}

void close_console_window() {
  if (loaded.close != nullptr) loaded.close();
}

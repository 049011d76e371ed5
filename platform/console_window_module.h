// The interface between a program and its window module. The window
// (freeglut, GLEW, OpenGL, X11) lives in a module of its own beside the
// programs in the program folder, loaded only when a display is there, so
// that a headless run maps none of those libraries. The module reaches the
// program's screen model and key queue only through the host table below.
#pragma once

#include "screen_model.h"
#include "screen_picture.h"

// File name of the module in the program folder.
inline constexpr const char* console_window_module_file = "kv_console_window.so";
// Name of the one function the module exports.
inline constexpr const char* console_window_module_entry = "kv_console_window_entry";
// Raised whenever the tables below change, so that a module of another
// build is refused instead of misread.
inline constexpr int console_window_interface_version = 1;

// What the program lends the module.
struct console_window_host {
  int interface_version = console_window_interface_version;
  screen_model& (*screen)() = nullptr;
  void (*draw_screen_picture)(const screen_model& model, screen_picture& picture) = nullptr;
  void (*post_key)(int key) = nullptr;
  void (*post_close_request)() = nullptr;
  const char32_t* cp437_to_unicode = nullptr;  // 256 entries
};

// What the module gives back: console_window.h's two operations.
struct console_window_operations {
  bool (*open)() = nullptr;
  void (*close)() = nullptr;
};

// The module's entry: keeps `host` (which lives as long as the process)
// and fills `operations`; false when the interface versions differ.
using console_window_entry_function = bool (*)(const console_window_host* host,
                                               console_window_operations* operations);

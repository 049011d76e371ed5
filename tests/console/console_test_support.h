// Test support for the screen model: a fresh text screen for every test and
// a recording error handler.
#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "console_screen.h"
#include "number_text.h"
#include "runtime_error.h"
#include "screen_model.h"

inline std::vector<int>& console_errors() {
  static std::vector<int> codes;
  return codes;
}

inline void record_console_error() { console_errors().push_back(runtime_errors().error_code); }

class fresh_screen : public ::testing::Test {
 protected:
  void SetUp() override {
    screen_model& m = screen();
    {
      const std::lock_guard<std::mutex> hold(m.lock);
      m.kind = screen_kind::text_screen;
      m.rows = 25;
      m.foreground = 7;
      m.background = 0;
      m.cells.assign(80 * 25, screen_cell{});
      m.pixels.clear();
      set_text_palette(m);
      m.read_page = 0;
    }
    clear_screen();
    console_errors().clear();
    install_error_handler(record_console_error);
  }
  void TearDown() override { install_error_handler(nullptr); }

  // The characters of one text row, trailing blanks removed.
  static std::string row_text(int row) {
    screen_model& m = screen();
    const std::lock_guard<std::mutex> hold(m.lock);
    std::string text;
    for (int column = 0; column < 80; ++column) {
      text += static_cast<char>(m.cells[static_cast<std::size_t>((row - 1) * 80 + column)].character);
    }
    return text.substr(0, text.find_last_not_of(' ') + 1);
  }

  static void expect_cursor(int row, int column) {
    EXPECT_EQ(cursor_row(), row);
    EXPECT_EQ(cursor_column(), column);
  }

  // One printed item of a print statement (make_fit, then the text).
  static void print_item(const std::string& item) {
    make_fit(item);
    print_screen(item, false);
  }
};

// Test support for the run-time core: a temporary current folder and a
// recording error handler.
#pragma once

#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "console_display.h"
#include "folder_test_support.h"

// The temporary folder with a headless console whose screens are echoed to
// standard output, and standard input at its end: every key wait returns
// at once.
class in_temporary_folder_headless : public in_temporary_folder {
 protected:
  void SetUp() override {
    in_temporary_folder::SetUp();
    ASSERT_NE(std::freopen("/dev/null", "r", stdin), nullptr);
    ::unsetenv("DISPLAY");
    start_console_display();
  }
};

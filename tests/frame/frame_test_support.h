// Test support for the run-time core: a temporary current folder and a
// recording error handler.
#pragma once

#include "folder_test_support.h"

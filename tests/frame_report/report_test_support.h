// Test support for the report frame: a temporary current folder with a
// recording error handler.
#pragma once

#include "folder_test_support.h"

// Support for the roof program's unit tests: an empty current folder of
// its own per test and a handler that records the run-time errors raised.
#pragma once

#include "folder_test_support.h"

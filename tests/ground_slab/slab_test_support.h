// Support for the ground slab program's unit tests: an empty current folder
// of its own per test with the recording error handler, and the listing
// lines a writer produced on result_channel.
#pragma once

#include "folder_test_support.h"

using slab_in_temporary_folder = in_temporary_folder;

// Whether a data file of the program folder is there and can be read, and
// the faults of one that is not.
#pragma once

#include <string>

#include "input_faults.h"

enum class file_access { missing, unreadable, readable };
file_access data_file_access(const std::string& name);

// The same for a data file a program can do without ("projekt.dat",
// "preise.dat"): any entry of its name that is no readable file (a folder, a
// dangling link, a file without read permission) is there and unreadable;
// only a name the folder does not hold at all is missing.
file_access optional_data_file_access(const std::string& name);

// "Die Datei NAME kann nicht gelesen werden."
std::string unreadable_file_message(const std::string& name);

// Gathers the unreadable message for a data file the program can do without
// that is there but cannot be read; true when it can be read.
bool gather_optional_file_fault(const std::string& name, input_faults& faults);

// Gathers `missing_message` for a data file the folder does not hold, the
// unreadable message for one that cannot be read; true when it can be read.
bool gather_file_access_fault(const std::string& name, const std::string& missing_message,
                              input_faults& faults);

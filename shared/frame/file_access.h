// Whether a data file of the program folder is there and can be read, and
// the faults of one that is not.
#pragma once

#include <string>

#include "input_faults.h"

// What the folder holds under a data file's name (matched regardless of
// case): no entry at all (missing); two or more entries of that name
// (doubled: which one the user meant cannot be told); one entry that is no
// readable regular file, a link counting as what it points at (a folder, a
// FIFO, a dangling link, a file without read permission: unreadable); or one
// file that can be read.
enum class file_access { missing, doubled, unreadable, readable };
file_access data_file_access(const std::string& name);

// "Die Datei NAME kann nicht gelesen werden."
std::string unreadable_file_message(const std::string& name);

// The message for a data file that is there but cannot be used: for two
// entries of its name "Zwei Dateien heissen NAME: A und B - eine davon
// entfernen oder umbenennen", else the unreadable message.
std::string unusable_file_message(const std::string& name);

// The same for a data file the run goes on without ("projekt.dat",
// "preise.dat"): a missing one is noted with `missing_message`, which names
// it and what the run does without it, to be named once for the whole run
// (missing_data_files.h).
file_access optional_data_file_access(const std::string& name, const std::string& missing_message);

// Gathers the message for a data file the program can do without
// ("projekt.dat", "preise.dat") that is there but cannot be used; true when
// it can be read.
bool gather_optional_file_fault(const std::string& name, input_faults& faults);

// Gathers `missing_message` for a data file the folder does not hold, the
// unusable message for one that is there but cannot be used; true when it
// can be read.
bool gather_file_access_fault(const std::string& name, const std::string& missing_message,
                              input_faults& faults);

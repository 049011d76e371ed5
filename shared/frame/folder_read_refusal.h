// A run that cannot read its program folder: a listing of the folder that
// fails (a file looked for in it could not be told from a missing one), or
// a file that is there but cannot be opened for want of a free descriptor.
// Neither is met with error screens: the run is refused, naming the folder
// or the file and the cause.
#pragma once

#include <string>

// The cause of a failed listing or open (its errno value) in words, as a
// message gives it after a colon: "es besteht keine Leseberechtigung", "es
// sind zu viele Dateien geoeffnet".
std::string read_fault_cause_text(int error);

// "Der Programmordner PATH kann nicht gelesen werden: CAUSE."
std::string unreadable_folder_message(const std::string& folder, int error);

// "Die Datei NAME kann nicht gelesen werden: CAUSE."
std::string unreadable_file_cause_message(const std::string& name, int error);

// Refuse the run: its files closed and its results removed, the message on
// a screen of its own, a key, exit status 2. The first for a listing of the
// program folder that failed with `error` (any cause but memory running
// out), the second for a file of the folder whose open failed with `error`.
[[noreturn]] void refuse_unreadable_folder(int error);
[[noreturn]] void refuse_unreadable_file(const std::string& name, int error);

// Whether an open failed for want of a free descriptor (EMFILE, ENFILE).
bool descriptors_exhausted(int error);

// Result files that could not be written whole. A result file is whole or
// named: the first fault met while a file is written shows one error screen
// that names the file and the cause; later writes to it are dropped without
// a screen, and whatever of it was written is removed when the run ends, so
// that no cut listing, sketch, picture or hand-over file passes for a whole
// one.
#pragma once

#include <string>
#include <vector>

enum class result_file_fault_cause {
  disk_full,          // no space left on the device, or the user's quota spent
  file_size_limit,    // the file size limit (ulimit -f) reached
  device_error,       // any other write error
  not_creatable,      // the file cannot be opened for writing
  source_missing,     // a copy whose source is not in the program folder
  source_unreadable,  // a copy whose source cannot be read
  part_not_whole,     // a file joined from parts, one of which could not be written whole
};

// The cause of a failed open (`opening`) or write, from its errno value.
result_file_fault_cause result_file_fault_cause_of(int error, bool opening);

// The run-time system's number for a failed open (`opening`: 70 when it is
// refused, 53 otherwise) or write (61 for a full disk or the file size
// limit, 57 for any other error), from its errno value.
int file_error_code(int error, bool opening);

// The screen lines that name the fault: the file ("Die Arbeitsdatei" for
// one of the run's work files, is_run_work_file, else "Die Ergebnisdatei"),
// the cause in words (with the source file of a copy) and that the file is
// removed at the end of the run, broken at blanks to fit the screen.
std::vector<std::string> result_file_fault_lines(const std::string& name,
                                                 result_file_fault_cause cause,
                                                 const std::string& source = "");

// The first fault of the file `name` (matched regardless of case): records
// it and raises `code` with the lines above on its error screen; returns
// true. A file that already has a fault is left as it is: no screen, false.
// A file the run's stop names (set_faults_named_by_stop) has its fault
// recorded without a screen.
bool report_result_file_fault(const std::string& name, int code, result_file_fault_cause cause,
                              const std::string& source = "");

bool result_file_has_fault(const std::string& name);

// The first fault of a file: its error number and its cause.
struct result_file_fault {
  int code = 0;
  result_file_fault_cause cause = result_file_fault_cause::device_error;
};

// The first fault of the file `name` (matched regardless of case); false
// when it has none.
bool result_file_fault_of(const std::string& name, result_file_fault& fault);

// The cause in words, as the fault's screen gives it after the file's name
// ("konnte nicht ganz geschrieben werden: der Datentraeger ist voll.").
std::string result_file_fault_cause_text(result_file_fault_cause cause,
                                         const std::string& source = "");

// The files with a fault, in the order their faults were met.
std::vector<std::string> faulted_result_files();

// The files whose fault the program names itself, on the screen that stops
// the run (the beam's work files that carry values to its later steps):
// their first fault is recorded with its cause but shows no screen of its
// own, so that the cause is named once. Replaces the names set before.
void set_faults_named_by_stop(const std::vector<std::string>& names);

// Forgets every fault: a new run in the same process (the unit tests).
void forget_result_file_faults();

// Removes what exists of every file with a fault (result_file_removal.h);
// done at the end of every run, after its files are closed.
void remove_faulted_result_files();

/*
 * Keeps one process-wide list of result files that met a fault, each with its first fault only,
 * and words those faults for the screen. An errno value is turned into a cause and a run-time
 * error number by two separate mappings, and a report then takes both together with the file's
 * name. Names handed over for the stop screen are looked up only at the moment of a report, so
 * they must be set before it. At the end the recorded names go to the removal, which leaves the
 * list itself unchanged.
 */
#include "result_file_faults.h"

#include <cerrno>

#include "input_refusal.h"
#include "program_folder.h"
#include "result_file_removal.h"
#include "runtime_error.h"

namespace {

// A file with a fault and the first fault it met.
struct faulted_file {
  std::string name;
  result_file_fault first;
};

// In the order the faults were met.
std::vector<faulted_file>& faulted_files() {
  // Created on the first call and shared by every later one; callers get a reference, so what they
  // add stays for the rest of the process.
  static std::vector<faulted_file> files;
  return files;
}

std::vector<std::string>& files_named_by_stop() {
  static std::vector<std::string> names;
  return names;
}

bool named_by_stop(const std::string& name) {
  for (const std::string& stop_named : files_named_by_stop()) {
    if (same_name_ignoring_case(stop_named, name)) return true;
  }
  return false;
}

}  // namespace

std::string result_file_fault_cause_text(result_file_fault_cause cause, const std::string& source) {
  switch (cause) {
    case result_file_fault_cause::disk_full:
      return "konnte nicht ganz geschrieben werden: der Datentraeger ist voll.";
    case result_file_fault_cause::file_size_limit:
      return "konnte nicht ganz geschrieben werden: die Grenze fuer die Dateigroesse ist "
             "erreicht.";
    case result_file_fault_cause::device_error:
      return "konnte nicht ganz geschrieben werden: Schreibfehler des Datentraegers.";
    case result_file_fault_cause::not_creatable:
      return "konnte nicht angelegt werden.";
    case result_file_fault_cause::source_missing:
      return "konnte nicht angelegt werden: die Quelldatei " + source + " fehlt im Programmordner.";
    case result_file_fault_cause::source_unreadable:
      return "konnte nicht angelegt werden: die Quelldatei " + source +
             " kann nicht gelesen werden.";
    case result_file_fault_cause::part_not_whole:
      return "konnte nicht zusammengestellt werden: ihr Teil " + source +
             " konnte nicht ganz geschrieben werden.";
  }
  // Reached only by a value outside the enumerators, since each of them returns above.
  return "";
}

result_file_fault_cause result_file_fault_cause_of(int error, bool opening) {
  // A spent quota counts as a full disk whether the file was being opened or written; only errors
  // not caught by these two lines depend on `opening`.
  if (error == ENOSPC || error == EDQUOT) return result_file_fault_cause::disk_full;
  if (error == EFBIG) return result_file_fault_cause::file_size_limit;
  return opening ? result_file_fault_cause::not_creatable : result_file_fault_cause::device_error;
}

int file_error_code(int error, bool opening) {
  if (opening) {
    // Refused access, a read-only file system or a program file in use give 70. A full disk met
    // while opening gives 53 here, although its cause is still disk_full.
    return error == EACCES || error == EPERM || error == EROFS || error == ETXTBSY ? 70 : 53;
  }
  return error == ENOSPC || error == EFBIG || error == EDQUOT ? 61 : 57;
}

std::vector<std::string> result_file_fault_lines(const std::string& name,
                                                 result_file_fault_cause cause,
                                                 const std::string& source) {
  // The choice depends on the work file names the run has handed over; before that, every file is
  // called "Ergebnisdatei".
  const char* const kind = is_run_work_file(name) ? "Die Arbeitsdatei " : "Die Ergebnisdatei ";
  std::vector<std::string> lines =
      screen_message_lines(kind + name + " " + result_file_fault_cause_text(cause, source));
  // Nothing of a file that was cut may pass for a whole one; a copy that
  // never started has nothing to remove, and the sentence still holds.
  lines.push_back("Was davon geschrieben ist, wird am Ende des Laufs entfernt.");
  return lines;
}

bool report_result_file_fault(const std::string& name, int code, result_file_fault_cause cause,
                              const std::string& source) {
  // The first fault wins: if a disk_full is followed by a device_error on the same file, disk_full
  // stays recorded and the second report returns false.
  if (result_file_has_fault(name)) return false;
  // Recorded before the screen is raised, so a further report on this file while the error is
  // being handled finds the entry and shows nothing.
  faulted_files().push_back({name, {code, cause}});
  // Still true without a screen, because the result says that the fault is new, not that it was
  // shown.
  if (named_by_stop(name)) return true;
  raise_runtime_error(code, result_file_fault_lines(name, cause, source));
  return true;
}

bool result_file_has_fault(const std::string& name) {
  result_file_fault fault;
  return result_file_fault_of(name, fault);
}

bool result_file_fault_of(const std::string& name, result_file_fault& fault) {
  // `fault` is written only on a match, so a caller's value survives a false result.
  for (const faulted_file& file : faulted_files()) {
    if (same_name_ignoring_case(file.name, name)) {
      fault = file.first;
      return true;
    }
  }
  return false;
}

std::vector<std::string> faulted_result_files() {
  std::vector<std::string> names;
  for (const faulted_file& file : faulted_files()) names.push_back(file.name);
  return names;
}

void set_faults_named_by_stop(const std::vector<std::string>& names) {
  files_named_by_stop() = names;
}

// The names set for the stop screen are kept; they are cleared only by setting an empty list.
void forget_result_file_faults() { faulted_files().clear(); }

// Entries that cannot be removed are already named on standard error by the call, so its returned
// list is not used here.
void remove_faulted_result_files() { remove_result_files(faulted_result_files()); }

/*
 * Turns an errno value into a German cause, sets it in a sentence naming the folder or file, and
 * ends the run with that sentence on a cleared screen. Both public refusals build their message
 * first and hand it to one shared routine, which cleans up before it prints.
 */
#include "folder_read_refusal.h"

#include <cerrno>
#include <optional>

#include "console_screen.h"
#include "input_refusal.h"
#include "program_folder.h"
#include "program_run.h"
#include "result_file_removal.h"
#include "text_files.h"

namespace {

[[noreturn]] void refuse_unreadable(const std::string& message) {
  // The files closed first: the open or listing may have failed for want of
  // a free descriptor, and the removal lists the folder again.
  close_all_files();
  remove_run_result_files();
  clear_screen();
  screen_line("");
  screen_line("     A C H T U N G !");
  screen_line("");
  for (const std::string& line : screen_message_lines(message)) screen_line("     " + line);
  screen_line("");
  // Must not return, since this function and both its callers are declared [[noreturn]].
  end_program();
}

}  // namespace

std::string read_fault_cause_text(int error) {
  if (error == EACCES || error == EPERM) return "es besteht keine Leseberechtigung";
  if (descriptors_exhausted(error)) return "es sind zu viele Dateien geoeffnet";
  if (error == ENOENT || error == ENOTDIR) return "der Eintrag besteht nicht mehr";
  // Any errno value not matched above ends here, EIO for example.
  return "der Datentraeger meldet einen Lesefehler";
}

std::string unreadable_folder_message(const std::string& folder, int error) {
  return "Der Programmordner " + folder +
         " kann nicht gelesen werden: " + read_fault_cause_text(error) + ".";
}

std::string unreadable_file_cause_message(const std::string& name, int error) {
  return "Die Datei " + name + " kann nicht gelesen werden: " + read_fault_cause_text(error) + ".";
}

void refuse_unreadable_folder(int error) {
  // The folder is named "." when program_file_folder() holds no value.
  refuse_unreadable(unreadable_folder_message(program_file_folder().value_or("."), error));
}

void refuse_unreadable_file(const std::string& name, int error) {
  refuse_unreadable(unreadable_file_cause_message(name, error));
}

bool descriptors_exhausted(int error) { return error == EMFILE || error == ENFILE; }

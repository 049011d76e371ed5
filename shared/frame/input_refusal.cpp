#include "input_refusal.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "console_screen.h"
#include "file_access.h"
#include "missing_data_files.h"
#include "program_folder.h"
#include "program_run.h"
#include "refusal_texts.h"
#include "result_file_removal.h"
#include "runtime_error.h"
#include "shifted_lines.h"
#include "text_files.h"

namespace {

// Rows of the 25-row screen left for messages: the blank rows around the
// head line and the closing line, those two and the key prompt take seven.
constexpr std::size_t message_rows = 18;
constexpr std::size_t message_columns = 75;  // 80 screen columns less the indent

constexpr char key_prompt[] = "    Weiter durch beliebige Taste ...";

// The name a fault's file goes by on the screen: the program's own name for
// its input file, else the name the folder gives it.
std::string shown_file_name(const input_refusal_values& values, const std::string& file_name) {
  if (same_name_ignoring_case(file_name, values.input_file_name)) return values.input_file_name;
  return file_name;
}

// The faults' files in screen order: the input file first, then the others
// in the order they were first met.
std::vector<std::string> fault_files(const input_refusal_values& values,
                                     const input_faults& faults) {
  std::vector<std::string> files;
  for (const input_fault& fault : faults.found) {
    if (shown_file_name(values, fault.file_name) == values.input_file_name) {
      files.push_back(values.input_file_name);
      break;
    }
  }
  for (const input_fault& fault : faults.found) {
    const std::string name = shown_file_name(values, fault.file_name);
    if (std::find(files.begin(), files.end(), name) == files.end()) files.push_back(name);
  }
  return files;
}

// The head of an input fault: the file or files at fault.
std::string input_fault_head(const std::string& file_names) {
  return "A C H T U N G !  Eingabe-Fehler in " + file_names;
}

// The head, broken at blanks like a message, above the screen's rows.
void show_page_head(const std::string& head, const std::vector<std::string>& rows) {
  clear_screen();
  screen_line("");
  for (const std::string& line : screen_message_lines(head)) screen_line("     " + line);
  screen_line("");
  for (const std::string& row : rows) screen_line("     " + row);
  screen_line("");
}

}  // namespace

std::string kept_result_file_message(const std::string& name) {
  return "Die alte Ergebnisdatei " + name +
         " kann nicht geloescht werden: sie gehoert nicht zu diesem Lauf.";
}

std::vector<std::string> screen_message_lines(const std::string& message) {
  std::vector<std::string> lines;
  std::string line;
  std::size_t start = 0;
  while (start < message.size()) {
    std::size_t end = message.find(' ', start);
    if (end == std::string::npos) end = message.size();
    std::string word = message.substr(start, end - start);
    start = end + 1;
    if (!line.empty() && line.size() + 1 + word.size() > message_columns) {
      lines.push_back(line);
      line.clear();
    }
    if (!line.empty()) line += ' ';
    line += word;
    while (line.size() > message_columns) {
      lines.push_back(line.substr(0, message_columns));
      line.erase(0, message_columns);
    }
  }
  if (!line.empty() || lines.empty()) lines.push_back(line);
  return lines;
}

std::vector<std::vector<std::string>> refusal_screen_pages(
    const std::vector<std::string>& messages) {
  std::vector<std::vector<std::string>> pages(1);
  for (const std::string& message : messages) {
    const std::vector<std::string> lines = screen_message_lines(message);
    // A message that does not fit the rest of a screen begins the next one.
    if (!pages.back().empty() && pages.back().size() + lines.size() > message_rows) {
      pages.emplace_back();
    }
    for (const std::string& line : lines) {
      if (pages.back().size() == message_rows) pages.emplace_back();
      pages.back().push_back(line);
    }
  }
  return pages;
}

namespace {

// The refusal under `head`: the stale results removed, each one that stays
// and is no entry of `named` named after the messages, the screens, the
// early end.
[[noreturn]] void refuse(const input_refusal_values& values, const std::string& head,
                         const std::vector<std::string>& messages,
                         const std::vector<std::string>& named) {
  // A stale result that cannot be removed is named on the screen too, so
  // that it is not taken for this run's (a folder or FIFO in a result
  // file's place holds no result).
  std::vector<std::string> shown = messages;
  for (const std::string& kept : remove_stale_results(values)) {
    std::error_code ec;
    if (std::filesystem::is_regular_file(kept, ec) &&
        std::find(named.begin(), named.end(), kept) == named.end()) {
      shown.push_back(kept_result_file_message(kept));
    }
  }
  // A data file the run would have gone on without is named here, once: a
  // refused run shows no error screen for it.
  for (const std::string& note : missing_data_file_notes()) shown.push_back(note);

  const std::vector<std::vector<std::string>> pages = refusal_screen_pages(shown);
  for (std::size_t page = 0; page + 1 < pages.size(); ++page) {
    show_page_head(head, pages[page]);
    screen_line("");
    screen_line("");
    print_screen(key_prompt, false);
    runtime_errors().key_text = wait_for_key();
  }
  show_page_head(head, pages.back());
  screen_line("     " + values.closing_line);
  screen_line("");
  print_screen(key_prompt, false);
  runtime_errors().key_text = wait_for_key();
  end_program();
}

// The messages of the faults, file by file in the order of `files`, in
// screen order (refuse_input_if_faulty).
std::vector<std::string> ordered_fault_messages(const input_refusal_values& values,
                                                const input_faults& faults,
                                                const std::vector<std::string>& files) {
  std::vector<std::string> messages;
  for (const std::string& file : files) {
    std::vector<const input_fault*> of_file;
    for (const input_fault& fault : faults.found) {
      if (shown_file_name(values, fault.file_name) == file) of_file.push_back(&fault);
    }
    // Whole-file messages (line 0) first, then the lines in line order; the
    // faults of one line in the order they were found.
    std::stable_sort(
        of_file.begin(), of_file.end(),
        [](const input_fault* a, const input_fault* b) { return a->line_number < b->line_number; });
    for (const input_fault* fault : of_file) {
      // A line's message names its file where two files have faults; a
      // message about a whole file names it already.
      const std::string text = fault_text(*fault);
      messages.push_back(files.size() > 1 && fault->line_number > 0 ? file + ", " + text : text);
    }
  }
  return messages;
}

}  // namespace

void refuse_input(const input_refusal_values& values, const std::string& file_name,
                  const std::vector<std::string>& messages) {
  refuse(values, input_fault_head(file_name), messages, {});
}

void refuse_input(const input_refusal_values& values, const std::vector<std::string>& messages) {
  refuse_input(values, values.input_file_name, messages);
}

void refuse_input_if_faulty(const input_refusal_values& values, const input_faults& faults) {
  if (faults.found.empty()) return;
  const input_faults shown = named_once_at_shifts(faults);
  const std::vector<std::string> files = fault_files(values, shown);
  refuse_input(values, listed_names(files), ordered_fault_messages(values, shown, files));
}

void refuse_result_writing_if_faulty(const input_refusal_values& values, const input_faults& faults,
                                     const std::string& folder) {
  if (faults.found.empty()) return;
  const std::vector<std::string> files = fault_files(values, faults);
  refuse(values, "A C H T U N G !  Schreibfehler im Programmordner " + folder,
         ordered_fault_messages(values, faults, files), files);
}

void refuse_unless_input_file_readable(const input_refusal_values& values,
                                       const input_faults& faults) {
  set_run_result_files(values);  // every program's first look at its input
  input_faults all = faults;
  const std::string& name = values.input_file_name;
  if (gather_file_access_fault(name, "Die Eingabedatei " + name + " fehlt im Programmordner.",
                               all)) {
    return;
  }
  refuse_input_if_faulty(values, all);
}

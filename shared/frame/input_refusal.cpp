#include "input_refusal.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "console_screen.h"
#include "number_text.h"
#include "program_folder.h"
#include "program_run.h"
#include "runtime_error.h"
#include "text_files.h"

namespace fs = std::filesystem;

namespace {

// Rows of the 25-row screen left for messages: the blank rows around the
// head line and the closing line, those two and the key prompt take seven.
constexpr std::size_t message_rows = 18;
constexpr std::size_t message_columns = 75;  // 80 screen columns less the indent

// Every entry of the program folder (of any type) named like `name`.
std::vector<std::string> entries_named(const std::string& name) {
  std::vector<std::string> found;
  std::error_code ec;
  for (fs::directory_iterator it(".", ec), end; !ec && it != end; it.increment(ec)) {
    const std::string entry = it->path().filename().string();
    if (same_name_ignoring_case(entry, name)) found.push_back(entry);
  }
  return found;
}

// The entries a result-file name stands for: the regular files a pattern
// matches, or every entry named like a plain name.
std::vector<std::string> entries_for(const std::string& name) {
  if (name.find_first_of("*?") != std::string::npos) return find_matching_files(name);
  return entries_named(name);
}

// A regular file the user may write: removed. Anything else stays.
bool remove_entry(const std::string& entry) {
  struct stat info {};
  if (::lstat(entry.c_str(), &info) != 0) return true;  // gone meanwhile
  if (!S_ISREG(info.st_mode)) return false;
  if ((info.st_mode & S_IWUSR) == 0) return false;  // write-protected
  return ::unlink(entry.c_str()) == 0;
}

}  // namespace

std::string refused_value_text(float value) {
  std::string text = number_text(value);
  if (!text.empty() && text.front() == ' ') text.erase(0, 1);
  const std::size_t digits = !text.empty() && text.front() == '-' ? 1 : 0;
  // One character inserted, not the literal "0":
  // GCC 12 reports a false -Wrestrict (an overlapping copy in libstdc++'s
  // in-place replace) for a string literal inserted at the front.
  if (text.size() > digits && text[digits] == '.') text.insert(digits, 1, '0');
  return text;
}

std::vector<std::string> remove_result_files(const std::vector<std::string>& result_files) {
  std::vector<std::string> kept;
  for (const std::string& name : result_files) {
    if (!is_bare_file_name(name)) continue;
    for (const std::string& entry : entries_for(name)) {
      if (!remove_entry(entry)) {
        std::fprintf(stderr, "%s: kann nicht geloescht werden\n", entry.c_str());
        kept.push_back(entry);
      }
    }
  }
  return kept;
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

std::vector<std::string> refusal_screen_rows(const std::vector<std::string>& messages) {
  std::vector<std::vector<std::string>> broken;
  std::size_t all_rows = 0;
  for (const std::string& message : messages) {
    broken.push_back(screen_message_lines(message));
    all_rows += broken.back().size();
  }
  std::vector<std::string> rows;
  if (all_rows <= message_rows) {
    for (const auto& lines : broken) rows.insert(rows.end(), lines.begin(), lines.end());
    return rows;
  }
  // One row stays for "und N weitere"; a message is shown whole or not at all.
  std::size_t shown = 0;
  while (shown < broken.size() && rows.size() + broken[shown].size() < message_rows) {
    rows.insert(rows.end(), broken[shown].begin(), broken[shown].end());
    ++shown;
  }
  rows.push_back("und " + std::to_string(broken.size() - shown) + " weitere");
  return rows;
}

void refuse_input(const input_refusal_values& values, const std::string& file_name,
                  const std::vector<std::string>& messages) {
  remove_result_files(values.result_files);

  clear_screen();
  screen_line("");
  screen_line("     A C H T U N G !  Eingabe-Fehler in " + file_name);
  screen_line("");
  for (const std::string& row : refusal_screen_rows(messages)) screen_line("     " + row);
  screen_line("");
  screen_line("     " + values.closing_line);
  screen_line("");
  print_screen("    Weiter durch beliebige Taste ...", false);
  runtime_errors().key_text = wait_for_key();
  end_program();
}

void refuse_input(const input_refusal_values& values, const std::vector<std::string>& messages) {
  refuse_input(values, values.input_file_name, messages);
}

void refuse_input_if_any(const input_refusal_values& values,
                         const std::vector<std::string>& messages) {
  if (!messages.empty()) refuse_input(values, messages);
}

std::string listed_names(const std::vector<std::string>& names) {
  std::string text;
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (i > 0) text += i + 1 == names.size() ? " und " : ", ";
    text += names[i];
  }
  return text;
}

#include "input_lines.h"

#include "input_refusal.h"
#include "program_folder.h"
#include "text_files.h"

namespace {

constexpr std::size_t message_columns = 75;      // 80 screen columns less the indent
constexpr std::size_t shown_label_columns = 50;  // of a label line in a message
constexpr std::size_t shown_text_columns = 30;   // of a refused line in a message

input_refusal_setting& setting() {
  static input_refusal_setting registered;
  return registered;
}

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// The text between the blanks (byte 32) at either end.
std::string without_outer_blanks(const std::string& text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::string cut_to(const std::string& text, std::size_t columns) {
  if (text.size() <= columns) return text;
  return text.substr(0, columns) + "...";
}

// A label line as a message names it: without outer blanks and a closing
// colon.
std::string shown_label(const std::string& label) {
  std::string shown = without_outer_blanks(label);
  if (!shown.empty() && shown.back() == ':') {
    shown = without_outer_blanks(shown.substr(0, shown.size() - 1));
  }
  return cut_to(shown, shown_label_columns);
}

// A refused line as a message quotes it: without outer blanks, a tab
// visible as "<Tab>", any other control byte as "?".
std::string shown_text(const std::string& line) {
  std::string shown;
  for (const char c : without_outer_blanks(line)) {
    if (c == '\t') {
      shown += "<Tab>";
    } else if (static_cast<unsigned char>(c) < 32) {
      shown += '?';
    } else {
      shown += c;
    }
  }
  return '"' + cut_to(shown, shown_text_columns) + '"';
}

// The number field of a value line without outer blanks, in the form
// input_number gathers it ("e" for the exponent letter); false when the
// text is not one number.
bool number_field_of(const std::string& text, std::string& field) {
  std::size_t i = 0;
  field.clear();
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) field += text[i++];
  std::size_t digits = 0;
  while (i < text.size() && is_digit(text[i])) {
    field += text[i++];
    ++digits;
  }
  if (i < text.size() && text[i] == '.') {
    field += text[i++];
    while (i < text.size() && is_digit(text[i])) {
      field += text[i++];
      ++digits;
    }
  }
  if (digits == 0) return false;
  if (i < text.size() && (text[i] == 'E' || text[i] == 'e' || text[i] == 'D' || text[i] == 'd')) {
    field += 'e';
    ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) field += text[i++];
    std::size_t exponent_digits = 0;
    while (i < text.size() && is_digit(text[i])) {
      field += text[i++];
      ++exponent_digits;
    }
    if (exponent_digits == 0) return false;
  }
  return i == text.size();
}

// The name of the file a refusal names: the program's own name for its
// input file, else the name of the open file ("material.dat").
std::string refused_file_name(int file_number) {
  const std::string open_name = open_file_name(file_number);
  const std::string& input_name = setting().input_file_name;
  if (open_name.empty() || same_name_ignoring_case(open_name, input_name)) return input_name;
  return open_name;
}

// The next line, which must be there; false when the file number is not
// open for reading (the caller then reads as before).
bool next_line_is_there(int file_number, const std::string& label, std::string& text,
                        int& line_number) {
  switch (peek_next_line(file_number, text, line_number)) {
    case next_line_state::line:
      return true;
    case next_line_state::not_readable:
      return false;
    case next_line_state::end_of_file:
      break;
  }
  refuse_input_message(refused_file_name(file_number), missing_line_refusal(line_number, label));
}

}  // namespace

void set_input_refusal(const input_refusal_setting& registered) { setting() = registered; }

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

void refuse_input_messages(const std::string& file_name, const std::vector<std::string>& messages) {
  std::vector<std::string> lines;
  for (const std::string& message : messages) {
    for (const std::string& line : screen_message_lines(message)) lines.push_back(line);
  }
  refuse_input(file_name, lines, setting().closing_line, setting().result_files);
}

void refuse_input_message(const std::string& file_name, const std::string& message) {
  refuse_input_messages(file_name, {message});
}

std::string line_and_label(int line_number, const std::string& label) {
  const std::string shown = shown_label(label);
  std::string text = "Zeile " + std::to_string(line_number);
  if (!shown.empty()) text += " (" + shown + ")";
  return text;
}

std::string missing_line_refusal(int line_number, const std::string& label) {
  return line_and_label(line_number, label) + " fehlt: die Datei " +
         (line_number > 1 ? "endet nach Zeile " + std::to_string(line_number - 1) + "."
                          : "ist leer.");
}

value_line_result check_value_line(const std::string& line, int line_number,
                                   const std::string& label) {
  value_line_result result;
  const std::string text = without_outer_blanks(line);
  if (text.empty()) {
    result.accepted = true;  // an empty line is 0
    return result;
  }
  std::string field;
  if (!number_field_of(text, field)) {
    result.refusal = line_and_label(line_number, label) + ": " + shown_text(line) +
                     " ist keine Zahl - Dezimalpunkt verwenden, nur die Zahl in die Zeile";
    return result;
  }
  if (!number_field_value(field, result.value)) {
    result.refusal = line_and_label(line_number, label) + ": " + shown_text(line) +
                     " liegt ausserhalb des Zahlenbereichs (Betrag hoechstens 3.4E+38)";
    return result;
  }
  result.accepted = true;
  return result;
}

std::string text_value_line_refusal(const std::string& line, int line_number,
                                    const std::string& label) {
  if (line.find(',') != std::string::npos) {
    return line_and_label(line_number, label) + ": " + shown_text(line) +
           " enthaelt ein Komma - den Text ohne Komma eingeben";
  }
  // A text opened by a quotation mark runs to the next one, across lines.
  const std::size_t first = line.find_first_not_of(" \t");
  if (first != std::string::npos && line[first] == '"' &&
      line.find('"', first + 1) == std::string::npos) {
    return line_and_label(line_number, label) + ": " + shown_text(line) +
           " - das Anfuehrungszeichen wird nicht geschlossen";
  }
  return "";
}

void read_required_line(int file_number, std::string& target) {
  std::string text;
  int line_number = 0;
  next_line_is_there(file_number, "", text, line_number);
  line_input(file_number, target);
}

namespace {

// A label line into `label`, then the value line after it.
float read_value_after_label(int file_number, std::string& label, int& line_number) {
  read_required_line(file_number, label);
  std::string line;
  if (!next_line_is_there(file_number, label, line, line_number)) {
    return input_number(file_number);  // reports the file that is not open
  }
  const value_line_result checked = check_value_line(line, line_number, label);
  if (!checked.accepted) refuse_input_message(refused_file_name(file_number), checked.refusal);
  std::string taken;
  line_input(file_number, taken);
  return checked.value;
}

}  // namespace

labelled_number read_labelled_number(int file_number) {
  labelled_number read;
  read.value = read_value_after_label(file_number, read.label, read.line_number);
  return read;
}

float read_labelled_value(int file_number) { return read_labelled_number(file_number).value; }

float read_labelled_value(int file_number, std::string& label) {
  int line_number = 0;
  return read_value_after_label(file_number, label, line_number);
}

void read_labelled_text(int file_number, std::string& target) {
  std::string label;
  read_labelled_text(file_number, label, target);
}

void read_labelled_text(int file_number, std::string& label, std::string& target) {
  read_required_line(file_number, label);
  std::string line;
  int line_number = 0;
  if (next_line_is_there(file_number, label, line, line_number)) {
    const std::string refusal = text_value_line_refusal(line, line_number, label);
    if (!refusal.empty()) refuse_input_message(refused_file_name(file_number), refusal);
  }
  input_text(file_number, target);
}

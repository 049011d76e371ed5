#include "value_line_check.h"

#include "text_files.h"

namespace {

constexpr std::size_t shown_label_columns = 50;  // of a label line in a message
constexpr std::size_t shown_text_columns = 30;   // of a refused line in a message

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// The text between the blanks (byte 32) at either end.
std::string without_outer_blanks(const std::string& text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// A label longer than `columns`, cut at the last blank that leaves it within
// them, and before a parenthesis the cut would leave open: "Betonstahl DIN
// 1045-1 (420, 450, ...)" becomes "Betonstahl DIN 1045-1...". A label
// without a blank to cut at is cut after `columns` characters.
std::string cut_label_to(const std::string& text, std::size_t columns) {
  if (text.size() <= columns) return text;
  std::size_t end = text.rfind(' ', columns);
  if (end == std::string::npos || end == 0) end = columns;
  std::string cut = text.substr(0, end);
  int open = 0;
  std::size_t unmatched = std::string::npos;
  for (std::size_t i = 0; i < cut.size(); ++i) {
    if (cut[i] == '(') {
      if (open == 0) unmatched = i;
      ++open;
    } else if (cut[i] == ')' && open > 0) {
      --open;
    }
  }
  if (open > 0) cut.erase(unmatched);
  while (!cut.empty() && cut.back() == ' ') cut.pop_back();
  return cut + "...";
}

// A label line as a message names it: without outer blanks and a closing
// colon.
std::string shown_label(const std::string& label) {
  std::string shown = without_outer_blanks(label);
  if (!shown.empty() && shown.back() == ':') {
    shown = without_outer_blanks(shown.substr(0, shown.size() - 1));
  }
  return cut_label_to(shown, shown_label_columns);
}

// One byte of a typed text as a message shows it.
std::string shown_byte(char c) {
  const auto code = static_cast<unsigned char>(c);
  if (c == '\t') return "<Tab>";
  if (c == '\r') return "<CR>";
  if (code >= 32 && code < 127) return std::string(1, c);
  static const char hex[] = "0123456789ABCDEF";
  return std::string("<") + hex[code >> 4] + hex[code & 15] + ">";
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

}  // namespace

std::string quoted_typed_text(const std::string& text) {
  // Cut on the typed characters, so that a shown code is never cut apart.
  const std::string typed = without_outer_blanks(text);
  const bool cut = typed.size() > shown_text_columns;
  std::string shown;
  for (const char c : typed.substr(0, shown_text_columns)) shown += shown_byte(c);
  if (cut) shown += "...";
  // GCC 12: a character before a text, not a literal (cmake/gcc12_work_arounds.md).
  return '"' + shown + '"';
}

std::string line_and_label(int line_number, const std::string& label) {
  const std::string shown = shown_label(label);
  std::string text = "Zeile " + std::to_string(line_number);
  if (!shown.empty()) text += " (" + shown + ")";
  return text;
}

std::string missing_line_reason(int line_number) {
  return "fehlt: die Datei " + (line_number > 1
                                    ? "endet nach Zeile " + std::to_string(line_number - 1) + "."
                                    : "ist leer.");
}

value_line_result check_value_line(const std::string& line) {
  value_line_result result;
  const std::string text = without_outer_blanks(line);
  if (text.empty()) {
    result.accepted = true;  // an empty line is 0
    return result;
  }
  std::string field;
  if (!number_field_of(text, field)) {
    result.reason = quoted_typed_text(line) +
                    " ist keine Zahl - Dezimalpunkt verwenden, nur die Zahl in die Zeile";
    return result;
  }
  if (!number_field_value(field, result.value)) {
    result.reason = quoted_typed_text(line) +
                    " liegt ausserhalb des Zahlenbereichs (Betrag hoechstens 3.4E+38)";
    return result;
  }
  result.accepted = true;
  return result;
}

std::string text_value_line_fault(const std::string& line) {
  if (line.find(',') != std::string::npos) {
    return quoted_typed_text(line) + " enthaelt ein Komma - den Text ohne Komma eingeben";
  }
  // A text opened by a quotation mark runs to the next one, across lines.
  const std::size_t first = line.find_first_not_of(" \t");
  if (first != std::string::npos && line[first] == '"' &&
      line.find('"', first + 1) == std::string::npos) {
    return quoted_typed_text(line) + " - das Anfuehrungszeichen wird nicht geschlossen";
  }
  return "";
}

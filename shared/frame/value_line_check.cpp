#include "value_line_check.h"

#include <algorithm>

#include "text_files.h"

namespace {

constexpr std::size_t shown_label_columns = 50;  // of a label line in a message

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// The text between the blanks (byte 32) at either end.
std::string without_outer_blanks(const std::string& text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// Whether a comma stands between two digits ("7,5"): a decimal comma, where
// the advice to type a point helps.
bool has_decimal_comma(const std::string& text) {
  for (std::size_t i = 1; i + 1 < text.size(); ++i) {
    if (text[i] == ',' && is_digit(text[i - 1]) && is_digit(text[i + 1])) return true;
  }
  return false;
}

// The position of the first "(" that no ")" closes, or npos.
std::size_t first_unclosed_parenthesis(const std::string& text) {
  int open = 0;
  std::size_t unclosed = std::string::npos;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '(') {
      if (open == 0) unclosed = i;
      ++open;
    } else if (text[i] == ')' && open > 0) {
      --open;
    }
  }
  return open > 0 ? unclosed : std::string::npos;
}

bool has_word(const std::string& text) { return text.find_first_not_of(' ') != std::string::npos; }

// A label as a message shows it, within `columns`: a longer one cut at the
// last blank that leaves it within them (after `columns` characters where
// it has none). A "(" whose ")" is cut away, or was never typed, goes with
// the text after it, unless that leaves no word; then only the "(" goes.
// Whatever is cut ends in "...": "Betonstahl DIN 1045-1 (420, 450, ...)"
// becomes "Betonstahl DIN 1045-1...", "Gesamthoehe (H [m]" becomes
// "Gesamthoehe...", "(Gesamthoehe der Wand H ..." becomes "Gesamthoehe der
// Wand H...".
std::string cut_label_to(const std::string& text, std::size_t columns) {
  std::string shown = text;
  bool cut = false;
  if (shown.size() > columns) {
    std::size_t end = shown.rfind(' ', columns);
    if (end == std::string::npos || end == 0) end = columns;
    shown.erase(end);
    cut = true;
  }
  for (std::size_t open = first_unclosed_parenthesis(shown); open != std::string::npos;
       open = first_unclosed_parenthesis(shown)) {
    if (has_word(shown.substr(0, open))) {
      shown.erase(open);
      cut = true;
    } else {
      shown.erase(open, 1);
    }
  }
  const std::size_t first = shown.find_first_not_of(' ');
  shown.erase(0, first == std::string::npos ? shown.size() : first);
  while (!shown.empty() && shown.back() == ' ') shown.pop_back();
  return cut ? shown + "..." : shown;
}

// A label line as a message names it: a tab as a blank, without outer
// blanks and a closing colon.
std::string shown_label(const std::string& label) {
  std::string shown = label;
  std::replace(shown.begin(), shown.end(), '\t', ' ');
  shown = without_outer_blanks(shown);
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

std::string quoted_typed_text(const std::string& text, std::size_t columns) {
  // Cut on the typed characters, so that a shown code is never cut apart.
  const std::string typed = without_outer_blanks(text);
  const bool cut = typed.size() > columns;
  std::string shown;
  for (const char c : typed.substr(0, columns)) shown += shown_byte(c);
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

std::string missing_line_reason(int line_number, const std::string& demanded_by) {
  if (line_number <= 1) return "fehlt: die Datei ist leer.";
  const std::string ends = "fehlt: die Datei endet nach Zeile " + std::to_string(line_number - 1);
  return demanded_by.empty() ? ends + "." : ends + ", " + demanded_by;
}

std::string shifted_line_reason(const std::string& text, line_shift shift) {
  return quoted_typed_text(text, shown_label_columns) +
         " ist keine Zahl - hier steht eine Bezeichnung: oberhalb ist eine Zeile " +
         (shift == line_shift::deleted ? "geloescht." : "eingefuegt.");
}

std::string end_mark_reason(const std::string& text_before) {
  const std::string where = without_outer_blanks(text_before).empty()
                                ? "am Anfang der Zeile"
                                : "nach " + quoted_typed_text(text_before);
  return "Dateiende-Zeichen (Strg-Z) " + where + " - die Datei endet hier";
}

std::string number_ending_label(const std::string& label) {
  const char separators[] = " \t";
  const std::size_t end = label.find_last_not_of(separators);
  if (end == std::string::npos) return "";
  const std::size_t separator = label.find_last_of(separators, end);
  const std::size_t start = separator == std::string::npos ? 0 : separator + 1;
  const std::string item = label.substr(start, end - start + 1);
  std::size_t i = item[0] == '+' || item[0] == '-' ? 1 : 0;
  std::size_t digits = 0;
  std::size_t points = 0;
  for (; i < item.size(); ++i) {
    if (is_digit(item[i])) {
      ++digits;
    } else if (item[i] == '.' && points == 0) {
      ++points;
    } else {
      return "";
    }
  }
  return digits > 0 ? item : "";
}

std::string empty_value_line_reason(int line_number, const std::string& label_number) {
  return "ist leer, die Zahl " + label_number + " steht in der Bezeichnungszeile " +
         std::to_string(line_number - 1) + ": den Wert in Zeile " + std::to_string(line_number) +
         " schreiben";
}

std::string line_not_read_reason(int last_line_read, const std::string& text) {
  return "die Datei geht weiter, das Programm liest nur bis Zeile " +
         std::to_string(last_line_read) + " - eine Zeile zu viel eingefuegt? Die Zeile lautet " +
         quoted_typed_text(text) + ".";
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
    result.reason = quoted_typed_text(line) + " ist keine Zahl - " +
                    (has_decimal_comma(text) ? "Dezimalpunkt verwenden, " : "") +
                    "nur die Zahl in die Zeile";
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

bool has_number_form(const std::string& text) {
  std::string field;
  return number_field_of(without_outer_blanks(text), field);
}

bool line_holds_a_number(const std::string& line) {
  return without_outer_blanks(line).empty() || has_number_form(line);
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

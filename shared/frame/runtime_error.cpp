#include "runtime_error.h"

#include <cstdio>

#include "console_screen.h"
#include "number_text.h"

namespace {

struct error_text_row {
  int code_a;
  int code_b;
  const char* text;
};

// German texts of the error screen, tested in this order; a code matches at
// most one row. "\x8e" is the code page 437 A-umlaut.
constexpr error_text_row runtime_error_texts[] = {
    {4, 4, "AUSSERHALB VON DATA"},
    {6, 6, "UEBERLAUF"},
    {7, 7, "SPEICHERKAPAZIT\x8eT REICHT NICHT AUS"},
    {9, 9, "INDEX AUSSERHALB DES BEREICHES"},
    {52, 64, "FALSCHER DATEINAME"},
    {53, 53, "DATEI NICHT GEFUNDEN"},
    {55, 55, "DATEI BEREITS GEOEFFNET"},
    {57, 68, "GERAETE E/A FEHLER / NICHT VERFUEGBAR"},
};

// English texts of the run-time system's own report, shown while no handler
// is installed.
struct english_text_row {
  int code;
  const char* text;
};

constexpr english_text_row english_texts[] = {
    {4, "Out of DATA"},         {5, "Illegal function call"},   {6, "Overflow"},
    {7, "Out of memory"},       {9, "Subscript out of range"},  {52, "Bad file name or number"},
    {53, "File not found"},     {54, "Bad file mode"},          {55, "File already open"},
    {57, "Device I/O error"},   {62, "Input past end of file"}, {64, "Bad file name"},
    {68, "Device unavailable"}, {70, "Permission denied"},      {76, "Path not found"},
};

// A number item of the error screen: the text form and one blank.
std::string whole_item(double value) { return number_text_64(value) + " "; }

void print_item(const std::string& item) {
  make_fit(item);
  print_screen(item, false);
}

void end_row() { print_screen("", true); }

}  // namespace

runtime_error_state& runtime_errors() {
  static runtime_error_state state;
  return state;
}

const char* runtime_error_text(int code) {
  for (const error_text_row& row : runtime_error_texts) {
    if (code == row.code_a || code == row.code_b) return row.text;
  }
  return "";
}

void raise_runtime_error(int code) {
  runtime_error_state& state = runtime_errors();
  ++state.raised_count;
  if (state.active) return;  // the handler is never entered twice
  ++state.reported_count;
  if (state.handler == nullptr) {
    default_error_report(code);
    return;
  }
  state.error_code = code;
  state.active = true;
  state.handler();
  state.active = false;
  state.error_code = 0;
}

void raise_runtime_error(int code, const std::vector<std::string>& fault_lines) {
  runtime_error_state& state = runtime_errors();
  const std::vector<std::string> previous = state.fault_lines;
  state.fault_lines = fault_lines;
  raise_runtime_error(code);
  state.fault_lines = previous;
}

void install_error_handler() { install_error_handler(report_runtime_error); }

void install_error_handler(runtime_error_handler handler) { runtime_errors().handler = handler; }

void set_label(double number) { runtime_errors().last_label_number = number; }

void report_runtime_error() {
  runtime_error_state& state = runtime_errors();
  clear_screen();
  end_row();  // row 1
  print_item("ACHTUNG ! Fehler ");
  print_item(whole_item(state.error_code));
  print_item(" in ");
  print_item(whole_item(state.last_label_number));
  print_item("!");
  end_row();  // row 2
  end_row();  // row 3
  const std::string text = runtime_error_text(state.error_code);
  if (!text.empty()) print_item(text);
  end_row();  // row 4
  screen_line("Dieser Fehler Hinweis ist bedeutend!");
  end_row();
  if (state.fault_lines.empty()) {
    screen_line("Bitte ueberpruefen Sie Ihre Eingabedaten!");
    screen_line("Die nachfolgend ausgegebenen (Teil)Ergebnisse sind");
    screen_line("kritsch auf Plausibilit\x84t hin zu untersuchen!");
  } else {
    // A disk fault is no input fault: the screen names the file and the cause.
    for (const std::string& line : state.fault_lines) screen_line(line);
  }
  end_row();
  screen_line("  Irgendeine Taste (evtl. mehrmals) druecken ...");
  state.key_text = wait_for_key();
  clear_screen();
}

void default_error_report(int code) {
  const char* text = "Unprintable error";
  for (const english_text_row& row : english_texts) {
    if (row.code == code) text = row.text;
  }
  // The run-time system asks whether to continue; no dialogue is possible
  // in a batch run, so the answer is always "yes, continue".
  std::fprintf(stderr, "Unhandled Error #%d: %s in line %.0f - continuing\n", code, text,
               runtime_errors().last_label_number);
  for (const std::string& line : runtime_errors().fault_lines) {
    std::fprintf(stderr, "%s\n", line.c_str());
  }
}

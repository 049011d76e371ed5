// Run-time error routing: every operation that fails reports its error
// number here once; the handler in force shows the German error screen,
// waits for a key and lets the program go on with its next step.
#pragma once

#include <string>
#include <vector>

using runtime_error_handler = void (*)();

struct runtime_error_state {
  int error_code = 0;            // number of the failing operation while the handler runs
  double last_label_number = 0;  // last numbered step of the main routine passed
  runtime_error_handler handler = nullptr;  // none until the program installs one
  bool active = false;                      // set while a handler runs
  long raised_count = 0;                    // every error raised so far (also while active)
  long reported_count = 0;                  // errors that reached a handler or the default report
  std::string key_text;                     // key pressed on the error screen, never evaluated
  // Set while a result file's write fault is raised: the lines that name the
  // file and the cause, shown in place of the request to check the input.
  std::vector<std::string> fault_lines;
};

runtime_error_state& runtime_errors();

// Called by a failing operation with its error number, once, at its end.
void raise_runtime_error(int code);

// The same for a fault that is no input fault (a result file's write, a
// missing data file): `fault_lines` name the file and the cause on the error
// screen in place of the request to check the input.
void raise_runtime_error(int code, const std::vector<std::string>& fault_lines);

// Installs `report_runtime_error` as the handler in force.
void install_error_handler();
void install_error_handler(runtime_error_handler handler);

// The suite's handler: the 11-row German error screen.
void report_runtime_error();

// Shown while no handler is installed: the title "Unhandled Error #N", the
// line and the English text; headless the answer is "yes, continue".
void default_error_report(int code);

// German text of an error code, empty where the table has none.
const char* runtime_error_text(int code);

// Sets the number of the last numbered step the program has passed.
void set_label(double number);

// Evaluates the condition of a test: an error raised while it is evaluated
// makes the condition count as true, as the run-time system does.
template <typename Condition>
bool test_condition(Condition&& condition) {
  const long before = runtime_errors().raised_count;
  const bool result = condition();
  return result || runtime_errors().raised_count != before;
}

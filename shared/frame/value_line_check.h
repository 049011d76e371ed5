// What a line of an input file or of "material.dat" may hold, checked on its
// text alone:
// - a value line holds one number and nothing else: blanks (byte 32) before
//   and after it, an optional sign, digits with an optional decimal point
//   (at least one digit), an optional exponent letter E, e, D or d with an
//   optional sign and at least one digit, and a value within the 32-bit
//   range. A decimal comma, a unit, a second number, a tab or text is
//   refused naming the line, its label and its text (with the advice to
//   type a decimal point only where a comma stands between digits); an empty
//   line or one of blanks reads 0. A number is converted as input_number
//   converts it.
// - a text value line (read by input_text) holds no comma, which would
//   leave the rest of the line for the next read and shift every later one.
#pragma once

#include <cstddef>
#include <string>

// The checks of one line. A fault's words follow "Zeile N (label): " of the
// line on the refusal screen (input_faults.h).
struct value_line_result {
  bool accepted = false;
  float value = 0;     // the number read, 0 for an empty line
  std::string reason;  // the fault's words when not accepted
};
value_line_result check_value_line(const std::string& line);

// Whether a text, without its outer blanks, has the form of one number by
// the rule above, whatever its size (check_value_line then tells whether it
// lies within the 32-bit range). For the items of a line that holds several
// numbers.
bool has_number_form(const std::string& text);

// Whether a line holds a number by the value rule: one number (whatever its
// size) or nothing but blanks, which reads 0.
bool line_holds_a_number(const std::string& line);

// The fault's words of a text value line; empty when it may be read with
// input_text.
std::string text_value_line_fault(const std::string& line);

// The words for a line that the file does not have, after "Zeile N (label) ":
// "fehlt: die Datei endet nach Zeile N-1." or "fehlt: die Datei ist leer.";
// with the line that asks for it ("Zeile 7 verlangt 3 Felder"): "fehlt: die
// Datei endet nach Zeile N-1, Zeile 7 verlangt 3 Felder".
std::string missing_line_reason(int line_number, const std::string& demanded_by = "");

// How a file's lines have moved against the lines its program reads.
enum class line_shift { deleted, inserted };

// The words for the first value line of a shifted file, after "Zeile N: ":
// ""Staendige Ueberdeckung vorn H2 [m]" ist keine Zahl - hier steht eine
// Bezeichnung: oberhalb ist eine Zeile geloescht." (or "eingefuegt."); the
// text quoted as far as a label is shown.
std::string shifted_line_reason(const std::string& text, line_shift shift);

// The words for a file whose reading stops at a byte 26 that cuts it short
// (end_mark_cut, text_files.h), after "Zeile N: " of the line that holds
// it: "Dateiende-Zeichen (Strg-Z) nach "98.00" - die Datei endet hier".
std::string end_mark_reason(const std::string& text_before);

// The number a label line ends in, as typed: its last item separated by
// blanks or tabs when that is whole a number of an optional sign, digits and
// at most one decimal point ("10" of "Nutzlast oben p [kN/m2]  10" and of
// "Nutzlast oben p [kN/m2]<Tab>10<Tab>"); empty otherwise ("10):",
// "[kN/m2]:", "1E2"). A value typed on the label line and left out of its
// value line would read 0.
std::string number_ending_label(const std::string& label);

// The words for an empty value line below a label line that ends in a
// number, after "Zeile N (label) ": "ist leer, die Zahl 10 steht in der
// Bezeichnungszeile 24: den Wert in Zeile 25 schreiben".
std::string empty_value_line_reason(int line_number, const std::string& label_number);

// The words for the first line with text after the last line a program
// reads, after "Zeile N: ": "die Datei geht weiter, das Programm liest nur
// bis Zeile 43 - eine Zeile zu viel eingefuegt? Die Zeile lautet "1.20"."
std::string line_not_read_reason(int last_line_read, const std::string& text);

// "Zeile 25 (Nutzlast oben p [kN/m2])": the line and its label (a tab in it
// shown as a blank), as the messages begin.
std::string line_and_label(int line_number, const std::string& label);

// A typed text as a message quotes it: without outer blanks, in quotation
// marks, cut after `columns` characters; a tab shows as <Tab>, a carriage
// return as <CR> and every other byte outside printable ASCII by its code,
// <FF> for the code page's blank-looking 255, so that no cause of a refusal
// is invisible.
std::string quoted_typed_text(const std::string& text, std::size_t columns = 30);

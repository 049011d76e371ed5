// Messages and checks for typed values that a program refuses, because a
// replacement would design less than what was typed: a value above a bound,
// a count that is not whole, an answer that is none of its choices. Each
// message names the line, its label, the typed value and the bound or the
// choices: "Zeile 11 (Dynamische Last (111 = ja)): 1 - zulaessig sind 111
// (ja) und 0 (nein)".
#pragma once

#include <string>

#include "input_readers.h"

// A fault of `file_name` on the line of a typed value, in the program's own
// words: "Zeile N (label): message".
void add_line_fault(input_faults& faults, const std::string& file_name,
                    const labelled_number& typed, const std::string& message);
// A refused typed value as a fault of `file_name` on its line, shown
// "Zeile N (label): VALUE - reason".
void add_value_fault(input_faults& faults, const std::string& file_name,
                     const labelled_number& typed, const std::string& reason);
// The same for a text value: "Zeile N (label): "TEXT" - reason".
void add_text_fault(input_faults& faults, const std::string& file_name, const labelled_text& typed,
                    const std::string& reason);

// A typed answer as it is compared with its choices: without the blanks and
// tabs around it, in lower case (" Nein " is "nein", "W" is "w").
std::string answer_word(const std::string& typed);

// The reason of a value refused by its magnitude: `bound_words` ("hoechstens
// 9 m") with "Betrag " in front where the typed value is negative, so that
// "-10 - Betrag hoechstens 9 m" says which bound it broke.
std::string magnitude_reason(const labelled_number& typed, const std::string& bound_words);
// Adds the fault of a value beyond `largest` by its magnitude (a value typed
// with a minus sign is designed as positive, so -10 m is as far beyond a
// bound as 10 m), with `bound_words` as its reason (magnitude_reason);
// nothing for a value within.
void add_fault_if_magnitude_above(input_faults& faults, const std::string& file_name,
                                  const labelled_number& typed, float largest,
                                  const std::string& bound_words);

// Whether a count is whole: "3.0" is 3, 16.4 is not.
bool is_whole_count(float value);
// The reason of a count that is not whole: "16.4 - eine Anzahl ist eine
// ganze Zahl".
inline constexpr char not_whole_reason[] = "eine Anzahl ist eine ganze Zahl";

// Corrections that the listing marks "(korrigierte Eingabe)": a negative
// value counts by its magnitude; a value outside what a program designs
// takes its replacement, where a value left out (0) takes it unmarked.
void take_magnitude_marked(float& value, bool& mark);
void replace_marked(float& value, float replacement, bool& mark);

// The refusal of input that makes a design meaningless: one screen (or as
// many as its messages need) and one early end for every program of the
// suite.
#pragma once

#include <string>
#include <vector>

#include "input_faults.h"
#include "refusal_texts.h"

// How one program refuses its input, defined once in the program's own
// refusal file and handed to every refusal: the input file's name as the
// program names it ("kv_wst.inp"), the closing line of the refusal screen
// ("Die Wand wird nicht berechnet.") and the names of the files a refusal
// removes: the result files the run writes (cover, listing, sketch,
// picture, CAD and hand-over files), those it only removes (the sketch
// "ergebnis.bmp" another program left), and its work files, each by its
// own name (never a pattern: a user's file beside them stays), whose
// entries are removed whatever they are, a folder aside.
struct input_refusal_values {
  std::string input_file_name;
  std::string closing_line;
  std::vector<std::string> result_files;
  std::vector<std::string> removed_files = {};
  std::vector<std::string> work_files = {};
};

// Removes the program's result files that exist and may be removed
// (result_file_removal.h), then shows the screen
//     A C H T U N G !  Eingabe-Fehler in <file>
// with the messages, each broken at its blanks into screen lines (the head
// line too). Every message is shown: as many as fit a screen, then "Weiter
// durch beliebige Taste ..." and a key, then the next screen; the last
// screen ends with the closing line. A stale result file (a file, or a link
// to one) that cannot be removed is named after the messages
// (kept_result_file_message), and after it each missing data file the run
// would have gone on without, as a note (missing_data_files.h). After its
// key the program ends early (exit status 2). The first form names the
// program's input file, the second another file ("material.dat").
[[noreturn]] void refuse_input(const input_refusal_values& values,
                               const std::vector<std::string>& messages);
[[noreturn]] void refuse_input(const input_refusal_values& values, const std::string& file_name,
                               const std::vector<std::string>& messages);

// Refuses the run when a fault has been gathered; returns when there is
// none. A file shifted by a line is named once, at its shift
// (shifted_lines.h). The input file's faults (its name matched in any case,
// shown as `values` names it) come first, then those of the other files in
// the order they were first met; within a file, whole-file messages first,
// then the lines in line order. Where two or more files have faults each
// message begins with its file's name.
void refuse_input_if_faulty(const input_refusal_values& values, const input_faults& faults);

// Refuses a run whose results cannot be written (result_file_writability.h)
// as refuse_input_if_faulty does, under the head
//     A C H T U N G !  Schreibfehler im Programmordner <folder>
// A result file a fault names is not named again as one that stays.
void refuse_result_writing_if_faulty(const input_refusal_values& values, const input_faults& faults,
                                     const std::string& folder);

// Refuses the run, with the faults gathered so far, before the input file is
// opened when the folder holds no regular file of that name (matched
// regardless of case: "Die Eingabedatei NAME fehlt im Programmordner.") or
// the file cannot be read; returns when it can be read. Every program calls
// it first, and it hands the program's result files to the frame for a
// fatal end (set_run_result_files).
void refuse_unless_input_file_readable(const input_refusal_values& values,
                                       const input_faults& faults);

// "Die alte Ergebnisdatei NAME kann nicht geloescht werden: sie gehoert
// nicht zu diesem Lauf."
std::string kept_result_file_message(const std::string& name);

// The messages as the screens show them: each message broken at blanks,
// whole messages on a screen as long as they fit its rows (a message longer
// than a screen goes on on the next).
std::vector<std::vector<std::string>> refusal_screen_pages(
    const std::vector<std::string>& messages);

// A message broken at blanks into lines that fit the refusal screen (75
// columns after its indent); a word longer than a line is cut.
std::vector<std::string> screen_message_lines(const std::string& message);

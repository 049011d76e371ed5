// Data files a run goes on without ("preise.dat", "projekt.dat") that the
// program folder does not hold. Each is named once, with what the run does
// without it: by one error screen at the normal end of the run, or, when the
// run is refused, by a note on the refusal screen. No read of such a file
// shows a screen of its own, so a refused run shows none of them and a run
// that designs shows one per file, not one per read.
#pragma once

#include <string>
#include <vector>

// The error number of the screen: the run-time system's "file not found".
inline constexpr int missing_data_file_error = 53;

// Notes that the data file `name` is missing; `message` names it and what
// the run does without it ("Die Preisdatei preise.dat fehlt im
// Programmordner: ..."). The first note of a name (matched regardless of
// case) counts, with the step the program had passed then; later ones are
// dropped. Shows nothing.
void note_missing_data_file(const std::string& name, const std::string& message);

// The messages of the files noted, in the order they were noted, each
// behind "Hinweis: ", for the refusal screen.
std::vector<std::string> missing_data_file_notes();

// Shows one error screen per file noted (error 53, the message in place of
// the request to check the input), each with the step at which the file was
// first missed; done once, at the normal end of the run.
void report_missing_data_files();

// Forgets every note: a new run in the same process (the unit tests).
void forget_missing_data_files();

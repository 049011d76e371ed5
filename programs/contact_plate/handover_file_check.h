// The files a contact-plate run needs before it designs anything: its
// input file, and in input mode 1 the canopy's load hand-over files.
#pragma once

#include <string>
#include <vector>

// Refuses the run before any read when "kv_konta.inp" is missing.
void refuse_missing_contact_plate_input();

// The load hand-over files that input mode 1 would read and the program
// folder lacks, in pass order: "KP2max.wll" and "KP2min.wll" always, and
// "KP1max.wll" where line 2 of a present "KP2min.wll" (the canopy's system
// type, read as pass 2 reads it) is 4 or more. Empty when every pass has
// its file.
std::vector<std::string> missing_handover_files();

// The message lines for the missing files (not empty): which files lack,
// why KP1max.wll is needed, and that a canopy run in the same folder
// writes them.
std::vector<std::string> missing_handover_file_lines(const std::vector<std::string>& missing);

// Input mode 1: refuses the run before the first pass when a file it would
// read is missing, so that no pass is designed with loads of 0.
void refuse_missing_handover_files();

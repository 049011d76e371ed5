// The load hand-over files of the canopy that input mode 1 reads, checked
// before the first pass.
#pragma once

#include <string>
#include <vector>

#include "input_readers.h"

// The load hand-over files that input mode 1 would read and cannot, each
// list in pass order.
struct unusable_handover_files {
  // Not in the program folder: "KP2max.wll" and "KP2min.wll" always, and
  // "KP1max.wll" where line 2 of a readable "KP2min.wll" (the canopy's
  // system type, read as pass 2 reads it) is 4 or more.
  std::vector<std::string> missing;
  // In the folder but not open for reading, or there twice in names that
  // differ in case only (an unreadable "KP2min.wll"
  // leaves the need of "KP1max.wll" open: it is not looked at).
  std::vector<std::string> unreadable;

  bool empty() const { return missing.empty() && unreadable.empty(); }
};
unusable_handover_files find_unusable_handover_files();

// The messages for the files (not empty), each beginning with the line of
// "kv_konta.inp" or the files it concerns: on the input mode's line, that
// input mode 1 reads the canopy's loads; which files lack, with why
// KP1max.wll is needed and that a canopy run in the same folder writes
// them; then each file that cannot be read.
std::vector<std::string> unusable_handover_file_lines(const unusable_handover_files& files,
                                                      const labelled_number& input_mode);

// Input mode 1 (typed on `input_mode`'s line): refuses the run before the
// first pass when a file it would read is missing or cannot be read, so
// that no pass is designed with loads of 0 after one error screen per read.
void refuse_unusable_handover_files(const labelled_number& input_mode);

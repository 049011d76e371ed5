// The end of a run of the beam program: the listing of the beam as entered
// ("ergebnis.003" of pass 111), the price comparison ("TQ-DLT.bke") and the
// alternatives ("TQ-DLT.she", with the footer) joined into the final
// "ergebnis.003", and the work files deleted.
#pragma once

inline constexpr char join_command[] = "cmd /c copy ergebnis.003+tq-dlt.bke+tq-dlt.she TQ-DLT.erg";
inline constexpr char joined_file_name[] = "TQ-DLT.erg";     // file number 7
inline constexpr char rewritten_file_name[] = "TQ-DLT.neu";  // file number 6
inline constexpr char listing_file_name[] = "ergebnis.003";

// Joins the three parts into "TQ-DLT.erg" through the suite's copy command.
// A joined file left by an earlier run is removed first, so that a copy that
// fails cannot pass an old listing off as this one.
void join_listing_parts();

// Reads "TQ-DLT.erg" whole, line by line (empty lines, lines of one blank,
// leading and trailing blanks kept), writes every line with CR LF to
// "TQ-DLT.neu" and renames that onto "ergebnis.003". Returns false, and
// leaves "ergebnis.003" as it is, when any of it raised a run-time error.
bool rewrite_listing_from_joined_file();

// Joins, rewrites, deletes every "TQ-DLT.*" file (also "tq-dlt.123") and
// ends the program without a prompt. A rewrite that failed leaves the work
// files in place; the run still ends normally.
[[noreturn]] void assemble_final_listing();

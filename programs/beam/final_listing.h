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
// An entry left under the joined file's name (a file, link or FIFO) is
// removed first, so that a copy that fails cannot pass an old listing or an
// outside file off as this one. Returns whether the join wrote it whole.
bool join_listing_parts();

// Reads "TQ-DLT.erg" whole, line by line (empty lines, lines of one blank,
// leading and trailing blanks kept), writes every line with CR LF to
// "TQ-DLT.neu" and renames that onto "ergebnis.003". Returns false, and
// leaves "ergebnis.003" as it is, when any of it raised a run-time error.
bool rewrite_listing_from_joined_file();

// Every file the final listing is made of or carries values into it: the
// listing of pass 111, the listings of passes 222 and 333, the price
// comparison, the alternatives and the values carried between the passes.
// A fault on one of them means the final listing is not whole.
const char* first_listing_part_with_fault();

// Joins and rewrites when every part is whole; a part with a fault, a join
// or a rewrite that failed gives "ergebnis.003" a fault of its own (one
// screen naming it), so that the listing of pass 111 alone, which reads
// like a finished one, does not stay. Then every work file is removed by
// its name (beam_refusal), faulted or not, and the program ends without a
// prompt.
[[noreturn]] void assemble_final_listing();

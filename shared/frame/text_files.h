// Sequential text files of the program folder, reached through file numbers.
#pragma once

#include <cstddef>
#include <string>

enum class file_mode { reading, writing, binary };

// Result channel of the listing file "ergebnis.003".
constexpr int result_channel = 9;

void open_file(const std::string& name, file_mode mode, int file_number);
// A file open for writing whose close fails is a result file with a fault,
// as one whose write fails (result_file_faults.h).
void close_file(int file_number);
void close_all_files();
// Closes every file without a look at the closes: for an end of the run
// that removes everything it wrote.
void close_all_files_for_removal();
bool file_is_open(int file_number);

// Writes one item: the text, an extra blank (a number item's trailing blank),
// the comma zone, and the line end (CR LF). Returns false after an error.
bool print_file(int file_number, const std::string& text, bool extra_blank = false,
                bool comma_zone = false, bool line_end = false);

// One print statement of text items; the first error stops the statement.
bool write_line(int file_number, const std::string& text);  // text + CR LF
bool write_text(int file_number, const std::string& text);  // text, line stays open
// A number item (number_text and one blank), with or without line end.
bool write_number(int file_number, float value, bool line_end = false);

// Column counter of an open file (1 at the start of a line); 1 if not open.
int file_column(int file_number);

// Blanks (or CR LF and blanks) to bring the file's print position to column n.
std::string tab_to_column_in_file(int file_number, long double column);

std::string line_input(int file_number, const std::string& previous);
void line_input(int file_number, std::string& target);
float input_number(int file_number);
void input_text(int file_number, std::string& target);
bool end_of_file(int file_number);

// The value of a number field as input_number takes it: `field` is what it
// gathers (sign, digits, point, digits, "e", sign, digits). False when the
// field has no finite value within the 32-bit range, where input_number
// shows error 6 and reads 0; `value` is then left as it is.
bool number_field_value(const std::string& field, float& value);

// What the next read of a file number starts on, for readers that check a
// line before they read it.
enum class next_line_state {
  line,          // a line (possibly empty) follows
  end_of_file,   // the file is open for reading and every line has been read
  not_readable,  // not open, or open for writing: a read reports its error
};

// Looks at the line that the next read of `file_number` starts at without
// reading it and without an error report: its text up to the line end and
// its number, counted from 1 at the start of the file and kept with the open
// file as reads go on (the number the line would have past the end when the
// state is end_of_file).
next_line_state peek_next_line(int file_number, std::string& text, int& line_number);

// The lines from the next read of a file open for reading to its end (a
// last line without a line end counts); 0 at its end or when not open.
int lines_ahead(int file_number);

// Whether the reading of the file open on `file_number` stops at a byte 26
// (the old end-of-file mark) that cuts it short: one after text on its line,
// or one that more of the file follows. Then `line_number` is the line that
// holds the mark and `text_before` that line's text before it. A mark after
// the file's last line end, with nothing but blanks and line ends after it,
// is the file's end as the old editors wrote it: false.
bool end_mark_cut(int file_number, int& line_number, std::string& text_before);

// Whether more than blanks, line ends and end marks follow the byte 26 that
// ends the reading of the file open on `file_number`: text the reading
// never sees.
bool end_mark_hides_text(int file_number);

// The name of the open file in the program folder as it is found there
// (the case of the folder's entry); empty when the number is not open.
std::string open_file_name(int file_number);

// Whether the program folder holds a regular file of the bare name, matched
// regardless of case (a link counts as the file it points at).
bool file_exists(const std::string& name);

// Deletes every regular file of the program folder whose name matches the
// pattern ("*" and "?" wildcards, case ignored); links, FIFOs and folders
// are left alone.
void delete_files(const std::string& pattern);

// Renames the file `from` of the program folder onto `to`; both are bare
// names, matched regardless of case. A file that already bears the name `to`
// (in whatever case) is replaced and its name kept. Error 64 for a name that
// is not bare, 53 for a missing source, 55 when either file is open on a
// file number, 70 when the folder refuses the change.
void rename_file(const std::string& from, const std::string& to);

// Lowest file number, counting from 1, that no open file uses.
int free_file_number();

// Writes one block of bytes to a file opened for writing (image export).
void write_bytes(int file_number, const void* bytes, std::size_t count);

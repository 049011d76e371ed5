// The checked readers: labelled values and texts, line numbers kept with the
// open file, and faults gathered over a whole file instead of ending the run
// at the first one.
#include "input_readers.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "frame_test_support.h"
#include "input_refusal.h"
#include "text_files.h"

namespace {

using input_readers_in_folder = in_temporary_folder;

// The messages of a table cell, "|" between two.
std::vector<std::string> split_messages(const std::string& cell) {
  std::vector<std::string> messages;
  for (std::size_t start = 0; start < cell.size();) {
    const std::size_t end = std::min(cell.find('|', start), cell.size());
    messages.push_back(cell.substr(start, end - start));
    start = end + 1;
  }
  return messages;
}

std::vector<std::string> messages_of(const input_faults& faults) {
  std::vector<std::string> messages;
  for (const input_fault& fault : faults.found) messages.push_back(fault_text(fault));
  return messages;
}

// Line numbers follow every kind of line end (CR, LF, CR LF, LF CR); a last
// line without a line end is a line of its own.
TEST_F(input_readers_in_folder, reads_labelled_values_and_texts_and_counts_every_line_end) {
  write_bytes("kv_test.inp", "Wert A\r3.5\nText B\r\n  w  \n\rWert C\r\n-2");
  open_file("kv_test.inp", file_mode::reading, 2);
  input_faults faults;
  const labelled_number a = read_labelled_number(2, faults);
  EXPECT_EQ(a.label, "Wert A");
  EXPECT_EQ(a.line_number, 2);
  EXPECT_EQ(a.value, 3.5f);
  std::string text;
  read_labelled_text(2, faults, text);
  EXPECT_EQ(text, "w");
  const labelled_number c = read_labelled_number(2, faults);
  EXPECT_EQ(c.line_number, 6);
  EXPECT_EQ(c.value, -2.0f);
  std::string next;
  int number = 0;
  EXPECT_EQ(peek_next_line(2, next, number), next_line_state::end_of_file);
  EXPECT_EQ(number, 7);
  EXPECT_TRUE(faults.found.empty());
  EXPECT_TRUE(recorded_errors().empty());
}

// The count kept with the open file follows reads that pass line ends of
// their own: a quoted text over two lines, numbers of one line read apart,
// and a file opened anew starts at line 1 again.
TEST_F(input_readers_in_folder, line_numbers_follow_every_read_between_checked_reads) {
  write_bytes("kv_test.inp", "\"Zwei\r\nZeilen\"\r\n1,2\r\nWert\r\n3\r\n");
  input_faults faults;
  for (int opening = 0; opening < 2; ++opening) {
    open_file("kv_test.inp", file_mode::reading, 2);
    std::string text;
    input_text(2, text);
    EXPECT_EQ(text, "Zwei\r\nZeilen");
    EXPECT_EQ(input_number(2), 1.0f);
    EXPECT_EQ(input_number(2), 2.0f);
    const labelled_number read = read_labelled_number(2, faults);
    EXPECT_EQ(read.line_number, 5);
    EXPECT_EQ(read.value, 3.0f);
    close_file(2);
  }
  EXPECT_TRUE(faults.found.empty());
}

// Every faulty line of a file is gathered in line order; a faulty value
// reads 0, a faulty text reads empty, and the reading goes on with the next
// line. The end of the file is named once, at the first line it lacks; every
// read after it gives 0 or an empty text without an error screen.
TEST_F(input_readers_in_folder, gathers_every_faulty_line_and_the_early_end_once) {
  write_bytes("KV_WST.INP",
              "Hoehe H [m]\r\n3,0\r\nBreite B [m]\r\n1.5\r\nPosition\r\nStuetze, B3\r\n"
              "Dicke D [m]\r\n0.30 m\r\nLast\r\n");
  open_file("kv_wst.inp", file_mode::reading, 2);
  input_faults faults;
  EXPECT_EQ(read_labelled_value(2, faults), 0.0f);
  EXPECT_EQ(read_labelled_value(2, faults), 1.5f);
  std::string text = "vorher";
  read_labelled_text(2, faults, text);
  EXPECT_EQ(text, "");
  EXPECT_EQ(read_labelled_value(2, faults), 0.0f);
  EXPECT_EQ(read_labelled_value(2, faults), 0.0f);  // the label is there, the value not
  EXPECT_EQ(read_labelled_value(2, faults), 0.0f);
  std::string line = "vorher";
  read_required_line(2, faults, line);
  EXPECT_EQ(line, "");
  EXPECT_EQ(messages_of(faults),
            (std::vector<std::string>{
                "Zeile 2 (Hoehe H [m]): \"3,0\" ist keine Zahl - Dezimalpunkt verwenden, nur "
                "die Zahl in die Zeile",
                "Zeile 6 (Position): \"Stuetze, B3\" enthaelt ein Komma - den Text ohne Komma "
                "eingeben",
                "Zeile 8 (Dicke D [m]): \"0.30 m\" ist keine Zahl - nur die Zahl in die Zeile",
                "Zeile 10 (Last) fehlt: die Datei endet nach Zeile 9."}));
  // Each under the name the folder gives the file.
  for (const input_fault& fault : faults.found) EXPECT_EQ(fault.file_name, "KV_WST.INP");
  EXPECT_TRUE(recorded_errors().empty());
}

// A file that could not be opened was reported at its open: each read is
// reported as before (52) and reads 0, without a fault.
TEST_F(input_readers_in_folder, a_file_number_not_open_reads_as_before) {
  input_faults faults;
  std::string label_line = "vorher";
  EXPECT_EQ(read_labelled_value(4, faults, label_line), 0.0f);
  EXPECT_EQ(label_line, "vorher");
  std::string text = "vorher";
  read_labelled_text(4, faults, text);
  EXPECT_EQ(text, "vorher");
  EXPECT_EQ(recorded_errors(), (std::vector<int>{52, 52, 52, 52}));
  EXPECT_TRUE(faults.found.empty());
}

// The gathered faults end the run together: the input file named as the
// program names it, the faults of a second file after those of the input
// file, each with its file's name, each file's in line order whatever order
// they were found in; the result files removed.
TEST_F(input_readers_in_folder, gathered_faults_of_two_files_are_refused_on_one_screen) {
  write_bytes("ergebnis.003", "alte Liste");
  write_bytes("ergebnis.bmp", "alte Skizze");
  input_faults faults;
  add_line_fault(faults, "material.dat", 5,
                 "Betonfestigkeitsklasse:", "Schluessel 26 gibt es nicht");
  add_line_fault(faults, "KV_TEST.INP", 25, "Anzahl", "\"fuenf\" ist keine Zahl");
  add_line_fault(faults, "KV_TEST.INP", 7, "Hoehe H [m]", "\"3,0\" ist keine Zahl");
  const input_refusal_values values{
      "kv_test.inp", "Das Bauteil wird nicht berechnet.", {"ergebnis.003", "ergebnis.bmp"}};
  EXPECT_EXIT(
      {
        refusal_screen_on_standard_error();
        refuse_input_if_faulty(values, faults);
      },
      ::testing::ExitedWithCode(2),
      screen_pattern("Eingabe-Fehler in kv_test.inp und material.dat") + ".*" +
          screen_pattern("kv_test.inp, Zeile 7 (Hoehe H [m]): \"3,0\" ist keine Zahl") + ".*" +
          screen_pattern("kv_test.inp, Zeile 25 (Anzahl)") + ".*" +
          screen_pattern("material.dat, Zeile 5 (Betonfestigkeitsklasse)") + ".*" +
          screen_pattern("Das Bauteil wird nicht berechnet."));
  EXPECT_FALSE(std::filesystem::exists("ergebnis.003"));
  EXPECT_FALSE(std::filesystem::exists("ergebnis.bmp"));
  // Without a fault the run goes on and nothing is removed.
  write_bytes("ergebnis.003", "Liste");
  refuse_input_if_faulty(values, input_faults{});
  EXPECT_TRUE(std::filesystem::exists("ergebnis.003"));
}

// A reader says whether its line read cleanly, so that a check of the value
// can pass over a line already named.
TEST_F(input_readers_in_folder, a_reader_says_whether_its_line_read_cleanly) {
  write_bytes("werte.txt", "Hoehe\r\n3.5\r\nBreite\r\n3,5\r\nName\r\nA, B\r\nText\r\nAB\r\n");
  open_file("werte.txt", file_mode::reading, 4);
  input_faults faults;
  const labelled_number height = read_labelled_number(4, faults);
  const labelled_number width = read_labelled_number(4, faults);
  const labelled_text name = read_labelled_text_line(4, faults);
  const labelled_text text = read_labelled_text_line(4, faults);
  const labelled_number past_end = read_labelled_number(4, faults);
  close_file(4);
  EXPECT_TRUE(height.read_cleanly);
  EXPECT_FALSE(width.read_cleanly);
  EXPECT_FALSE(name.read_cleanly);
  EXPECT_TRUE(text.read_cleanly);
  EXPECT_FALSE(past_end.read_cleanly);
  ASSERT_EQ(faults.found.size(), 3u);
  EXPECT_EQ(faults.found[0].line_number, 4);
  EXPECT_EQ(faults.found[1].line_number, 6);
  EXPECT_EQ(fault_text(faults.found[2]), "Zeile 9 fehlt: die Datei endet nach Zeile 8.");
}

// A value typed on its label line, its value line left empty, would read
// 0: refused on the value line, the number found after blanks or a tab and
// before a tab. An empty value line below any other label line stays 0.
TEST_F(input_readers_in_folder, an_empty_value_line_below_a_label_ending_in_a_number_is_refused) {
  write_bytes("kv_wst.inp",
              "Nutzlast oben p [kN/m2]  10\r\n\r\nNutzlast unten p [kN/m2]\r\n\r\n"
              "Last 2.5\r\n   \r\nLast (Fall 2):\r\n\r\nLast 4\r\n4\r\n"
              "Last\t7\r\n\r\nLast 8\t\r\n\r\n");
  open_file("kv_wst.inp", file_mode::reading, 2);
  input_faults faults;
  const labelled_number top = read_labelled_number(2, faults);
  const labelled_number bottom = read_labelled_number(2, faults);
  const labelled_number blanks = read_labelled_number(2, faults);
  const labelled_number parenthesis = read_labelled_number(2, faults);
  const labelled_number typed_twice = read_labelled_number(2, faults);
  const labelled_number after_a_tab = read_labelled_number(2, faults);
  const labelled_number before_a_tab = read_labelled_number(2, faults);
  EXPECT_FALSE(after_a_tab.read_cleanly);
  EXPECT_FALSE(before_a_tab.read_cleanly);
  EXPECT_FALSE(top.read_cleanly);
  EXPECT_TRUE(bottom.read_cleanly);
  EXPECT_FALSE(blanks.read_cleanly);
  EXPECT_TRUE(parenthesis.read_cleanly);
  EXPECT_TRUE(typed_twice.read_cleanly);  // the value line holds it: no slip
  EXPECT_EQ(top.value, 0.0f);
  EXPECT_EQ(typed_twice.value, 4.0f);
  EXPECT_EQ(messages_of(faults),
            (std::vector<std::string>{
                "Zeile 2 (Nutzlast oben p [kN/m2]  10) ist leer, die Zahl 10 steht in der "
                "Bezeichnungszeile 1: den Wert in Zeile 2 schreiben",
                "Zeile 6 (Last 2.5) ist leer, die Zahl 2.5 steht in der Bezeichnungszeile 5: den "
                "Wert in Zeile 6 schreiben",
                "Zeile 12 (Last 7) ist leer, die Zahl 7 steht in der Bezeichnungszeile 11: den "
                "Wert in Zeile 12 schreiben",
                "Zeile 14 (Last 8) ist leer, die Zahl 8 steht in der Bezeichnungszeile 13: den "
                "Wert in Zeile 14 schreiben"}));
}

// After the last line a program reads, the first line with text is a line
// too many, named with its text and the last line read; empty lines, lines
// of blanks and a byte 26 at the end are none. Each row: what follows the
// two lines read, and the message (empty: none).
TEST_F(input_readers_in_folder, the_first_line_with_text_after_the_last_line_read_is_refused) {
  const std::vector<std::pair<std::string, std::string>> rows = {
      {"", ""},
      {"\r\n   \r\n", ""},
      {"\x1a", ""},
      {"   ", ""},  // a last line of blanks without a line end
      {"1.20\r\n",
       "Zeile 3: die Datei geht weiter, das Programm liest nur bis Zeile 2 - eine Zeile zu viel "
       "eingefuegt? Die Zeile lautet \"1.20\"."},
      {"\r\n  \r\nNutzlast [kN/m2]:\r\n3.5\r\n",
       "Zeile 5: die Datei geht weiter, das Programm liest nur bis Zeile 2 - eine Zeile zu viel "
       "eingefuegt? Die Zeile lautet \"Nutzlast [kN/m2]:\"."},
      {"\t\r\n",
       "Zeile 3: die Datei geht weiter, das Programm liest nur bis Zeile 2 - eine Zeile zu viel "
       "eingefuegt? Die Zeile lautet \"<Tab>\"."},
      // A byte 26 that hides lines after the last one read: named on its
      // own line, not passed over as the file's end.
      {"\x1aWert\r\n5\r\n",
       "Zeile 3: Dateiende-Zeichen (Strg-Z) am Anfang der Zeile - die Datei endet hier"},
      {"\r\n12\x1a\r\n",
       "Zeile 4: die Datei geht weiter, das Programm liest nur bis Zeile 2 - eine Zeile zu viel "
       "eingefuegt? Die Zeile lautet \"12\".|"
       "Zeile 4: Dateiende-Zeichen (Strg-Z) nach \"12\" - die Datei endet hier"},
      {"\r\n  \x1a \r\n", ""},  // after blanks alone, nothing after it: the file's end
  };
  for (const auto& [rest, message] : rows) {
    SCOPED_TRACE(rest);
    write_bytes("kv_test.inp", "Hoehe H [m]\r\n3.0\r\n" + rest);
    open_file("kv_test.inp", file_mode::reading, 2);
    input_faults faults;
    read_labelled_number(2, faults);
    gather_lines_not_read(2, faults);
    close_file(2);
    EXPECT_EQ(messages_of(faults), split_messages(message));
  }
  // A byte 26 on the last line read, with text after it: named too.
  write_bytes("kv_test.inp", "Hoehe H [m]\r\n3.0\x1a\r\n4.0\r\n");
  open_file("kv_test.inp", file_mode::reading, 2);
  input_faults marked;
  read_labelled_number(2, marked);
  gather_lines_not_read(2, marked);
  close_file(2);
  EXPECT_EQ(messages_of(marked),
            std::vector<std::string>{
                "Zeile 2: Dateiende-Zeichen (Strg-Z) nach \"3.0\" - die Datei endet hier"});
  // A file that ended early has been named at its end: nothing after it.
  write_bytes("kv_test.inp", "Hoehe H [m]\r\n");
  open_file("kv_test.inp", file_mode::reading, 2);
  input_faults faults;
  read_labelled_number(2, faults);
  gather_lines_not_read(2, faults);
  EXPECT_EQ(
      messages_of(faults),
      (std::vector<std::string>{"Zeile 2 (Hoehe H [m]) fehlt: die Datei endet nach Zeile 1."}));
  EXPECT_TRUE(recorded_errors().empty());
}

// A block of lines is passed over only when the file holds it whole.
TEST_F(input_readers_in_folder, a_block_is_passed_over_only_when_held_whole) {
  write_bytes("kv_test.inp", "a\r\nb\r\nc\r\nd");
  open_file("kv_test.inp", file_mode::reading, 2);
  EXPECT_EQ(lines_ahead(2), 4);
  EXPECT_TRUE(pass_over_lines(2, 2));
  EXPECT_FALSE(pass_over_lines(2, 3));
  input_faults faults;
  gather_lines_not_read(2, faults);
  EXPECT_EQ(messages_of(faults),
            (std::vector<std::string>{
                "Zeile 3: die Datei geht weiter, das Programm liest nur bis Zeile 2 - eine Zeile "
                "zu viel eingefuegt? Die Zeile lautet \"c\"."}));
  EXPECT_TRUE(pass_over_lines(2, 2));  // "d" without a line end is a line too
  EXPECT_EQ(lines_ahead(2), 0);
  EXPECT_TRUE(recorded_errors().empty());
}

// A byte 26 that cuts a file short is named on its own line where the file
// is read as ending there; the old editors' mark after the last line end
// leaves the message on the line that is not there. Each row: the file, and
// the message of reading three value lines from it.
TEST_F(input_readers_in_folder, a_file_cut_short_by_byte_26_is_named_on_the_line_of_the_byte) {
  const std::vector<std::pair<std::string, std::string>> rows = {
      {"Preis\r\n98.00\x1a\r\nFaktor\r\n1.0\r\n",
       "Zeile 2: Dateiende-Zeichen (Strg-Z) nach \"98.00\" - die Datei endet hier"},
      {"Preis\r\n98.00\x1a",  // after text on its line, though nothing follows
       "Zeile 2: Dateiende-Zeichen (Strg-Z) nach \"98.00\" - die Datei endet hier"},
      {"Preis\r\n98.00\r\n\x1a"
       "Faktor\r\n1.0\r\n",
       "Zeile 3: Dateiende-Zeichen (Strg-Z) am Anfang der Zeile - die Datei endet hier"},
      {"Preis\r\n98.00\r\n\x1a\r\n  \x1a", "Zeile 3 fehlt: die Datei endet nach Zeile 2."},
      {"Preis\r\n98.00\r\nFaktor\r\n1.0\r\nLohn\r\n3\x1a\r\nX", ""},  // all read
  };
  for (const auto& [content, message] : rows) {
    SCOPED_TRACE(content);
    write_bytes("preise.dat", content);
    open_file("preise.dat", file_mode::reading, 2);
    input_faults faults;
    EXPECT_EQ(read_labelled_value(2, faults), 98.0f);
    read_labelled_value(2, faults);
    read_labelled_value(2, faults);
    close_file(2);
    EXPECT_EQ(messages_of(faults),
              message.empty() ? std::vector<std::string>{} : std::vector<std::string>{message});
  }
  EXPECT_TRUE(recorded_errors().empty());
}

}  // namespace

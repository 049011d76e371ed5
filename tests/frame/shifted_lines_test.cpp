// The naming of a file shifted by a line, on a file of a head line and
// eight label and value lines, the fifth value a text: where the rule is
// sure of a shift and where it leaves every line its own message. The
// whole runs of the retaining wall show it on the shipped files.
#include "shifted_lines.h"

#include <string>
#include <vector>

#include "frame_test_support.h"
#include "input_readers.h"
#include "text_files.h"

namespace {

// Lines 1 to 17: "Kopf", then "Wert k" and "k.0" (k = 1 .. 8), with
// "Name" and "Pos. 5" for k = 5.
std::vector<std::string> sample_lines() {
  std::vector<std::string> lines = {"Kopf"};
  for (int k = 1; k <= 8; ++k) {
    lines.push_back(k == 5 ? "Name" : "Wert " + std::to_string(k));
    lines.push_back(k == 5 ? "Pos. 5" : std::to_string(k) + ".0");
  }
  return lines;
}

std::vector<std::string> without_line(int number) {
  std::vector<std::string> lines = sample_lines();
  lines.erase(lines.begin() + (number - 1));
  return lines;
}

class shifted_file : public in_temporary_folder {
 protected:
  // The messages of reading the lines as a program reads them, as the
  // refusal shows them.
  std::vector<std::string> refusal_messages(const std::vector<std::string>& lines) {
    std::string bytes;
    for (const std::string& line : lines) bytes += line + "\r\n";
    write_bytes("kv_test.inp", bytes);
    open_file("kv_test.inp", file_mode::reading, 2);
    input_faults faults;
    std::string head;
    read_required_line(2, faults, head);
    for (int k = 1; k <= 8; ++k) {
      if (k == 5) {
        std::string name;
        read_labelled_text(2, faults, name);
      } else {
        read_labelled_number(2, faults);
      }
    }
    gather_lines_not_read(2, faults);
    close_file(2);
    std::vector<std::string> messages;
    for (const input_fault& fault : named_once_at_shifts(faults).found) {
      messages.push_back(fault_text(fault));
    }
    return messages;
  }
};

const std::string no_number = " ist keine Zahl - nur die Zahl in die Zeile";

// Each row: the file, and the messages in the order found.
TEST_F(shifted_file, is_named_once_where_two_more_value_lines_confirm_the_shift) {
  std::vector<std::string> typo_above = without_line(5);
  typo_above[2] = "abc";
  const struct {
    const char* what;
    std::vector<std::string> lines;
    std::vector<std::string> messages;
  } rows[] = {
      // The text line of "Name" holds "Wert 6" and is passed over: the
      // value lines around it decide.
      {"value line 7 deleted",
       without_line(7),
       {"Zeile 17 (8.0) fehlt: die Datei endet nach Zeile 16.",
        "Zeile 7: \"Wert 4\" ist keine Zahl - hier steht eine Bezeichnung: oberhalb ist eine "
        "Zeile geloescht."}},
      {"a typo above the shift stays",
       typo_above,
       {"Zeile 3 (Wert 1): \"abc\"" + no_number,
        "Zeile 17 (8.0) fehlt: die Datei endet nach Zeile 16.",
        "Zeile 5: \"Wert 3\" ist keine Zahl - hier steht eine Bezeichnung: oberhalb ist eine "
        "Zeile geloescht."}},
      // Two value lines after the first one are needed to be sure.
      {"value line 13 deleted, too near the end",
       without_line(13),
       {"Zeile 13 (Wert 6): \"Wert 7\"" + no_number, "Zeile 15 (7.0): \"Wert 8\"" + no_number,
        "Zeile 17 (8.0) fehlt: die Datei endet nach Zeile 16."}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    EXPECT_EQ(refusal_messages(row.lines), row.messages);
  }
  EXPECT_TRUE(refusal_messages(sample_lines()).empty());
  EXPECT_TRUE(recorded_errors().empty());
}

}  // namespace

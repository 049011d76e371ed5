#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "listing_test_support.h"
#include "section_table_check.h"
#include "section_tables_test_support.h"

namespace {

// The six shipped tables in the test's folder; a case edits one of them.
using table_check = shipped_tables_folder;

std::vector<std::string> gathered_texts(section_series series) {
  input_faults faults;
  gather_section_table_faults({series}, faults);
  std::vector<std::string> texts;
  for (const input_fault& fault : faults.found) {
    EXPECT_EQ(fault.file_name, table_file(series).name);
    texts.push_back(fault_text(fault));
  }
  return texts;
}

struct table_case {
  const char* what;
  section_series series;
  // The file's bytes made from the shipped lines.
  std::function<std::string(std::vector<std::string>)> text;
  std::vector<std::string> messages;
};

void PrintTo(const table_case& c, std::ostream* out) { *out << c.what; }

// Separator advice that most line faults end in.
const std::string separators = "die Zahlen durch Komma und Leerzeichen trennen";

const table_case cases[] = {
    // Guards the canopy designing from nothing ("kein ausreichendes Profil").
    {"empty table",
     section_series::ipe,
     [](std::vector<std::string>) { return std::string(); },
     {"Profiltabelle IPE.dat, Zeile 1 fehlt: die Datei ist leer. Die Tabelle hat 18 Profile, "
      "eines je Zeile."}},
    {"table cut after its fourth record",
     section_series::hea,
     [](std::vector<std::string> lines) {
       lines.resize(4);
       return crlf_lines(lines);
     },
     {"Profiltabelle hea.dat, Zeile 5 fehlt: die Datei endet nach Zeile 4. Die Tabelle hat 24 "
      "Profile, eines je Zeile."}},
    // Empty lines past a cut record count are the end of the file, not a fault of their own.
    {"table cut, then empty lines",
     section_series::heb,
     [](std::vector<std::string> lines) {
       lines.resize(20);
       return crlf_lines(lines) + "\r\n  \r\n";
     },
     {"Profiltabelle HEB.dat, Zeile 21 fehlt: nach Zeile 20 folgen nur Leerzeilen. Die Tabelle "
      "hat 24 Profile, eines je Zeile."}},
    // Line 4: "160, 38.8, 30.4, 615.6, 76.95, 1673, 220.1, -8, 8, -7.6, 7.6" less its last
    // number; the quotation is cut after 30 characters.
    {"record with a number too few",
     section_series::hea,
     [](std::vector<std::string> lines) {
       lines.at(3).erase(lines.at(3).rfind(", "));
       return crlf_lines(lines);
     },
     {"Profiltabelle hea.dat, Zeile 4: \"160, 38.8, 30.4, 615.6, 76.95,...\" hat 10 Zahlen, ein "
      "Profil hat 11 - jedes Profil in eine Zeile, " +
      separators}},
    // The comma splits 25.3 into two numbers: 12 in place of 11.
    {"number with a decimal comma",
     section_series::hea,
     [](std::vector<std::string> lines) {
       lines.at(1).replace(lines.at(1).find("25.3"), 4, "25,3");
       return crlf_lines(lines);
     },
     {"Profiltabelle hea.dat, Zeile 2: \"120, 25,3, 19.9, 230.9, 38.48,...\" hat 12 Zahlen, "
      "ein Profil hat 11 - ist \"25,3\" eine Zahl mit Dezimalkomma? Dezimalpunkt verwenden"}},
    // I.dat line 3: "120, 120, 14.2, 328, 54.7, 58, 21.5, 7.41".
    {"text in a record",
     section_series::narrow_i,
     [](std::vector<std::string> lines) {
       lines.at(2).replace(lines.at(2).find("328"), 3, "328cm4");
       return crlf_lines(lines);
     },
     {"Profiltabelle I.dat, Zeile 3: \"328cm4\" ist keine Zahl - Dezimalpunkt verwenden, " +
      separators}},
    {"number beyond the 32-bit range",
     section_series::channel,
     [](std::vector<std::string> lines) {
       lines.at(17) += "E39";
       return crlf_lines(lines);
     },
     {"Profiltabelle U.dat, Zeile 18: \"71.8E39\" liegt ausserhalb des Zahlenbereichs (Betrag "
      "hoechstens 3.4E+38)"}},
    // Each faulty line is named, in line order; a tab is no separator, and a comma with
    // no number after it would have been read as a 0.
    {"a trailing comma and a tab",
     section_series::heb,
     [](std::vector<std::string> lines) {
       lines.at(1) += ",";
       lines.at(6).replace(lines.at(6).find(", "), 2, ",\t");
       return crlf_lines(lines);
     },
     {"Profiltabelle HEB.dat, Zeile 2: ein Komma ohne Zahl nach \"6\" - " + separators,
      "Profiltabelle HEB.dat, Zeile 7: \"<Tab>91\" ist keine Zahl - Dezimalpunkt verwenden, " +
          separators}},
    // The record of line 5 goes on on line 6: every later record is one line down, which
    // is no further fault.
    {"record spread over two lines",
     section_series::hem,
     [](std::vector<std::string> lines) {
       std::string& line = lines.at(4);
       std::size_t cut = 0;
       for (int i = 0; i < 5; ++i) cut = line.find(", ", cut) + 2;
       lines.insert(lines.begin() + 5, line.substr(cut));
       line.erase(cut - 2);
       return crlf_lines(lines);
     },
     {"Profiltabelle HEM.dat, Zeile 5: das Profil ist auf die Zeilen 5 und 6 verteilt - jedes "
      "Profil in eine Zeile, 11 Zahlen"}},
    {"empty line among the records",
     section_series::heb,
     [](std::vector<std::string> lines) {
       lines.insert(lines.begin() + 2, "");
       lines.insert(lines.begin() + 2, " ");
       return crlf_lines(lines);
     },
     {"Profiltabelle HEB.dat, Zeile 3 ist leer - Leerzeilen nur nach dem letzten Profil"}},
    {"a record too many",
     section_series::ipe,
     [](std::vector<std::string> lines) {
       std::string larger = lines.back();
       larger.replace(0, 3, "650");
       lines.push_back(larger);
       return crlf_lines(lines);
     },
     {"Profiltabelle IPE.dat, Zeile 19: ein Profil zu viel - die Tabelle hat 18 Profile, das "
      "Programm liest nur bis Zeile 18"}},
    {"text after the last record",
     section_series::channel,
     [](std::vector<std::string> lines) {
       lines.push_back("");
       lines.push_back("Ende der Tabelle");
       return crlf_lines(lines);
     },
     {"Profiltabelle U.dat, Zeile 20: die Datei geht weiter, das Programm liest nur bis Zeile 18 "
      "- eine Zeile zu viel eingefuegt? Die Zeile lautet \"Ende der Tabelle\"."}},
    // Guards the beam sizing from the first three records ("5 Traeger ... HEA 140").
    {"byte 26 inside a line",
     section_series::hea,
     [](std::vector<std::string> lines) {
       lines.at(3).insert(std::string("160, 3").size(), "\x1a");
       return crlf_lines(lines);
     },
     {"Profiltabelle hea.dat, Zeile 4: Dateiende-Zeichen (Strg-Z) nach \"160, 3\" - die Datei "
      "endet hier"}},
    {"empty lines after the last record",
     section_series::hem,
     [](std::vector<std::string> lines) { return crlf_lines(lines) + "\r\n   \r\n\r\n"; },
     {}},
    // The old editors' end mark after the last line end is the file's end.
    {"byte 26 after the last line",
     section_series::ipe,
     [](std::vector<std::string> lines) { return crlf_lines(lines) + "\x1a"; },
     {}},
    // A table saved with other line ends, other separators and a last line without its
    // line end holds the same records.
    {"line feeds, blanks alone and no last line end",
     section_series::narrow_i,
     [](std::vector<std::string> lines) {
       std::string text;
       for (std::string& line : lines) {
         for (std::size_t at = line.find(", "); at != std::string::npos; at = line.find(", "))
           line.replace(at, 2, "  ");
         text += (text.empty() ? "" : "\n") + line;
       }
       return text;
     },
     {}},
};

class table_check_case : public table_check, public ::testing::WithParamInterface<table_case> {};

}  // namespace

TEST_P(table_check_case, names_each_fault_with_its_table_and_line) {
  const table_case& c = GetParam();
  const std::string name = table_file(c.series).name;
  write_bytes(name, c.text(read_lines(name)));
  EXPECT_EQ(gathered_texts(c.series), c.messages);
  EXPECT_TRUE(recorded_errors().empty()) << "no error screen";
  EXPECT_FALSE(file_is_open(section_table_file_number));
}

INSTANTIATE_TEST_SUITE_P(faults, table_check_case, ::testing::ValuesIn(cases));

TEST_F(table_check, the_shipped_tables_are_whole) {
  input_faults faults;
  gather_section_table_faults(
      {section_series::narrow_i, section_series::channel, section_series::hea, section_series::heb,
       section_series::hem, section_series::ipe},
      faults);
  EXPECT_TRUE(faults.found.empty());
  EXPECT_TRUE(recorded_errors().empty());
}

TEST_F(table_check, a_missing_table_is_named_once_and_not_read) {
  // The missing table's words as before; the others' text is checked beside it.
  std::filesystem::remove("HEM.dat");
  write_bytes("hea.dat", "");
  input_faults faults;
  gather_section_table_faults({section_series::hea, section_series::heb, section_series::hem},
                              faults);
  std::vector<std::string> texts;
  for (const input_fault& fault : faults.found) texts.push_back(fault_text(fault));
  EXPECT_EQ(texts, (std::vector<std::string>{
                       "Profiltabelle hea.dat, Zeile 1 fehlt: die Datei ist leer. Die Tabelle hat "
                       "24 Profile, eines je Zeile.",
                       "Die Profiltabelle HEM.dat fehlt im Programmordner."}));
  EXPECT_TRUE(recorded_errors().empty());
}

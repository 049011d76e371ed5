// The cover file and the frame of the listing file, byte for byte: code
// page 437, CR LF, lines of one blank (never empty lines) where they stand.
#include "result_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "input_file_head.h"
#include "listing_test_support.h"
#include "material_file.h"
#include "project_file.h"
#include "report_test_support.h"
#include "report_texts.h"

namespace {

calendar_date fifth_of_january() { return {true, 5, 1, 2024}; }

// 44 columns of identification, the date from column 45, " Seite:".
const std::string header_line = "KV-Statik Tragwerksplanung Beton/Stahl/Holz 05.01.2024 Seite:";

// A sample project in code page 437 ("\x81" u-umlaut, "\xe1" sharp s).
const std::vector<std::string> sample_project = {
    "KV-Statik Projektdatei",
    "Bauvorhaben:",
    "Neubau Lagerhalle mit B\x81roanbau",
    "Bauort:",
    "Hauptstra\xe1"
    "e 12, 34567 Musterstadt",
    "Bauherr:",
    "Muster Logistik GmbH",
    "Aufsteller:",
    "Ingenieurb\x81ro Beispiel, Tragwerksplanung",
    "Auftragsnummer:",
    "2024-017",
    "Bearbeiter:",
    "Dipl.-Ing. A. Schmidt",
    "Fu\xe1zeile:",
    "Ingenieurb\x81ro Beispiel - Musterweg 3 - 34567 Musterstadt"};

// The centred lines by hand: 33 - INT(L / 2) blanks before a value of L
// characters, the rest of 65 columns after it.
const std::string line_1 = blanks(18) + "Neubau Lagerhalle mit B\x81roanbau" + blanks(16);  // L 31
const std::string line_2 = blanks(17) +
                           "Hauptstra\xe1"
                           "e 12, 34567 Musterstadt" +
                           blanks(15);                                         // L 33
const std::string line_3 = blanks(23) + "Muster Logistik GmbH" + blanks(22);   // L 20
const std::string line_6 = blanks(23) + "Dipl.-Ing. A. Schmidt" + blanks(21);  // L 21
const std::string line_7 =
    blanks(5) + "Ingenieurb\x81ro Beispiel - Musterweg 3 - 34567 Musterstadt" + blanks(4);  // L 56
// Value 4 (40 characters) filled to 66; the order number to 20.
const std::string line_4 = "Ingenieurb\x81ro Beispiel, Tragwerksplanung" + blanks(26);

class result_files_test : public in_temporary_folder {
 protected:
  report_texts texts;
  project_header header;
  frame_line_texts lines;
  input_file_head head;

  void SetUp() override {
    in_temporary_folder::SetUp();
    set_date_source(fifth_of_january);
    prepare_report_texts(texts);
    write_lines("projekt.dat", sample_project);
    read_project_file(header, lines);
  }
  void TearDown() override {
    set_date_source(nullptr);
    in_temporary_folder::TearDown();
  }

  void read_head(const std::string& position, const std::string& title) {
    write_lines("kv_test.inp",
                {"KV-Statik Eingabe", "Positionsnummer:", position, "Titel:", title});
    open_file("kv_test.inp", file_mode::reading, data_file_number);
    input_faults faults;
    read_input_file_head(data_file_number, faults, head, lines);
    close_file(data_file_number);
  }

  static std::string expected_cover(const std::string& line_9, const std::string& line_10) {
    return crlf_lines({ruler_61, header_line, ruler_66, line_1, line_2, line_3, ruler_66, line_4,
                       line_9, line_10, ruler_66, line_6, " "});
  }
};

TEST_F(result_files_test, sample_project_cover_and_listing_frame) {
  read_head("Pos. 1.01", "Stahlbetonbalken im Erdgeschoss, Achse B");
  open_result_files(texts, header, head, sketch_image::written);
  write_line(result_channel, "Rumpf der Ausgabe");
  close_result_file(texts, header);
  EXPECT_TRUE(recorded_errors().empty());

  EXPECT_EQ(
      read_bytes("ergebnis.001"),
      expected_cover("Auftrags Nr. 2024-017" + blanks(12) + "Position Nr. Pos. 1.01" + blanks(11),
                     "Stahlbetonbalken im Erdgeschoss, Achse B" + blanks(26)));
  EXPECT_EQ(read_bytes("ergebnis.003"),
            crlf_lines({" ", "Rumpf der Ausgabe", " ", ruler_66, line_7, " "}));
}

// A title of 2 characters gives a line 10 of 64 columns; a position number
// of 2 characters is followed by 18 blanks, so line 9 keeps its 66.
TEST_F(result_files_test, two_character_title) {
  read_head("P2", "T1");
  open_result_files(texts, header, head, sketch_image::written);
  close_result_file(texts, header);
  EXPECT_EQ(read_bytes("ergebnis.001"),
            expected_cover("Auftrags Nr. 2024-017" + blanks(12) + "Position Nr. P2" + blanks(18),
                           "T1" + blanks(62)));
  EXPECT_EQ(read_bytes("ergebnis.003"), crlf_lines({" ", " ", ruler_66, line_7, " "}));
}

// A title of 80 characters is cut to its first 66.
TEST_F(result_files_test, eighty_character_title) {
  const std::string title =
      "Durchlauftraeger ueber drei Felder mit Kragarm, Achsen A bis D, "
      "Decke ueber EG 1";
  ASSERT_EQ(title.size(), 80u);
  read_head("Pos. 12.345.678.90123", title);
  open_result_files(texts, header, head, sketch_image::written);
  close_result_file(texts, header);
  EXPECT_EQ(read_bytes("ergebnis.001"), expected_cover("Auftrags Nr. 2024-017" + blanks(12) +
                                                           "Position Nr. Pos. 12.345.678.9012",
                                                       title.substr(0, 66)));
}

// A program that saves no sketch removes the one another program left, so
// that the folder holds one run's results; one that saves its own keeps it
// for its sketch step.
TEST_F(result_files_test, a_stale_sketch_goes_unless_the_program_saves_one) {
  read_head("P2", "T1");
  for (const sketch_image sketch : {sketch_image::none, sketch_image::written}) {
    write_bytes("ERGEBNIS.BMP", "sketch of another program");
    open_result_files(texts, header, head, sketch);
    close_result_file(texts, header);
    EXPECT_EQ(std::filesystem::exists("ERGEBNIS.BMP"), sketch == sketch_image::written);
  }
  EXPECT_TRUE(recorded_errors().empty());
}

// The listing file is rewritten from its start by every run.
TEST_F(result_files_test, existing_files_are_replaced) {
  write_bytes("ergebnis.001", std::string(5000, 'x'));
  write_bytes("ERGEBNIS.003", std::string(5000, 'y'));
  read_head("P2", "T1");
  open_result_files(texts, header, head, sketch_image::written);
  close_result_file(texts, header);
  EXPECT_EQ(read_bytes("ergebnis.001").find('x'), std::string::npos);
  EXPECT_EQ(read_bytes("ERGEBNIS.003"), crlf_lines({" ", " ", ruler_66, line_7, " "}));
}

// A cover file that cannot be opened: one report for the open, its 16
// writes dropped without one; the listing file opens as usual.
TEST_F(result_files_test, cover_that_cannot_be_opened_still_opens_the_listing) {
  read_head("P2", "T1");
  std::filesystem::create_directory("ergebnis.001");
  open_result_files(texts, header, head, sketch_image::written);
  EXPECT_EQ(recorded_errors(), (std::vector<int>{70}));
  close_result_file(texts, header);
  EXPECT_EQ(recorded_errors(), (std::vector<int>{70}));
  EXPECT_EQ(read_bytes("ergebnis.003"), crlf_lines({" ", " ", ruler_66, line_7, " "}));
}

// A listing file that cannot be opened: one report for the open, its first
// line and the four footer lines dropped; the cover file is complete.
TEST_F(result_files_test, listing_that_cannot_be_opened_leaves_a_complete_cover) {
  read_head("P2", "T1");
  std::filesystem::create_directory("ergebnis.003");
  open_result_files(texts, header, head, sketch_image::written);
  close_result_file(texts, header);
  EXPECT_EQ(recorded_errors(), (std::vector<int>{70}));
  EXPECT_EQ(read_bytes("ergebnis.001"),
            expected_cover("Auftrags Nr. 2024-017" + blanks(12) + "Position Nr. P2" + blanks(18),
                           "T1" + blanks(62)));
}

}  // namespace

// Whole runs of the sample beam with a span count that is refused: the
// refusal names the count on line 7 whatever else is faulty, checks the
// spans the file holds in full (20 lines each from line 24, at most ten)
// and nothing after them, so that it stays a few screens for a file of any
// size and an empty last line adds no message.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "listing_test_support.h"
#include "program_folder_fixture.h"
#include "program_run_test.h"
#include "screen_words.h"
#include "stale_result_files.h"

namespace {

const std::vector<std::string> result_files = {"ergebnis.001", "ergebnis.003", "ergebnis.bmp"};

std::string count_refused(const std::string& typed) {
  return "Zeile 7 (Anzahl der Felder (1 bis 10)): Anzahl der Felder " + typed +
         " ist unzulaessig: erlaubt ist eine ganze Zahl von 1 bis 10.";
}

// The advice to type a point where a comma stands between digits.
std::string not_a_number(int line, const std::string& label, const std::string& typed) {
  const bool decimal_comma = typed.find(',') != std::string::npos;
  return "Zeile " + std::to_string(line) + " (" + label + "): \"" + typed + "\" ist keine Zahl - " +
         (decimal_comma ? "Dezimalpunkt verwenden, " : "") + "nur die Zahl in die Zeile";
}

class beam_span_count_run : public program_run_test {
 protected:
  beam_span_count_run() : program_run_test("beam") {}

  void SetUp() override {
    program_run_test::SetUp();
    add_sample_files({"kv_dlt.inp", "material.dat", "preise.dat", "hea.dat", "HEB.dat", "HEM.dat"});
    sample_ = split_crlf_lines(folder_.read_file("kv_dlt.inp"));
  }

  // The sample's 83 lines with `count` on line 7, `length` on line 25 and
  // `appended` CR LF lines after them.
  void write_input(const std::string& count, const std::string& length,
                   const std::string& appended) {
    std::vector<std::string> lines = sample_;
    lines[6] = count;
    lines[24] = length;
    folder_.write_file("kv_dlt.inp", crlf_lines(lines) + appended);
  }

  // A check that read every line of a long file would take minutes: the run
  // is given up after half a minute.
  program_run_result refused_run() {
    plant_stale_result_files(folder_, result_files);
    const program_run_result result = run(30);
    EXPECT_EQ(result.exit_status, 2);
    EXPECT_NE(result.standard_output.find("Der Durchlauftraeger wird nicht berechnet."),
              std::string::npos);
    expect_result_files_gone(folder_, result_files);
    return result;
  }

  std::vector<std::string> sample_;
};

std::string repeated_line(const std::string& line, int times) {
  std::string bytes;
  for (int k = 0; k < times; ++k) bytes += line + "\r\n";
  return bytes;
}

// Lines 84 on hold "abc": spans 4 to 10 (lines 84 to 223) are checked, one
// message per value line 85, 87, ..., 223 (70) after the count's; a
// million lines more give the same screens as a thousand.
TEST_F(beam_span_count_run, a_long_file_after_a_refused_count_stops_after_ten_spans) {
  write_input("0", "5.00", repeated_line("abc", 1000));
  const program_run_result thousand = refused_run();
  EXPECT_TRUE(words_in_order(
      thousand.standard_output,
      {count_refused("0"), not_a_number(85, "abc", "abc"), not_a_number(223, "abc", "abc")}));
  EXPECT_EQ(occurrences(thousand.standard_output, "\" ist keine Zahl"), 70);
  EXPECT_EQ(thousand.standard_output.find("Zeile 225 "), std::string::npos);

  write_input("0", "5.00", repeated_line("abc", 1000000));
  const program_run_result million = refused_run();
  EXPECT_EQ(million.standard_output, thousand.standard_output);
}

// An empty last line is no line of a span the file holds in full: the
// refusal names the count (or the count line's own fault) and the faulty
// lines of the sample's three spans, never a missing line 85.
TEST_F(beam_span_count_run, a_refused_count_is_named_beside_every_other_fault) {
  const std::string length_comma = not_a_number(25, "Feld 1: Stuetzweite L [m]", "5,00");
  struct count_case {
    const char* count;
    const char* length;  // line 25
    const char* appended;
    std::vector<std::string> messages;
  };
  const std::vector<count_case> cases = {
      {"2.5", "5.00", "\r\n", {count_refused("2.5")}},
      {"11", "5.00", "\r\n", {count_refused("11")}},
      {"3,0",
       "5,00",
       "\r\n",
       {not_a_number(7, "Anzahl der Felder (1 bis 10)", "3,0"), length_comma}},
      // A faulty line is refused before the values are judged: the count
      // stands beside it.
      {"2.5", "5,00", "", {count_refused("2.5"), length_comma}},
  };
  for (const count_case& c : cases) {
    SCOPED_TRACE(std::string(c.count) + " / " + c.length);
    write_input(c.count, c.length, c.appended);
    const program_run_result result = refused_run();
    EXPECT_TRUE(words_in_order(result.standard_output, c.messages));
    EXPECT_EQ(result.standard_output.find("fehlt"), std::string::npos) << result.standard_output;
    EXPECT_EQ(occurrences(result.standard_output, "\n     Zeile "),
              static_cast<int>(c.messages.size()))
        << result.standard_output;
  }
}

TEST_F(beam_span_count_run, a_valid_file_with_an_empty_last_line_designs_as_without) {
  const program_run_result plain = run();
  ASSERT_NE(plain.exit_status, 2) << plain.standard_output;
  const std::string listing = folder_.read_file("ergebnis.003");
  write_input("3", "5.00", "\r\n");
  const program_run_result with_empty_line = run();
  EXPECT_EQ(with_empty_line.exit_status, plain.exit_status) << with_empty_line.standard_output;
  EXPECT_EQ(folder_.read_file("ergebnis.003"), listing);
}

// Lowering the count drops spans: the whole span blocks after the counted
// ones (20 lines each, up to span 10) are passed over unread, so the sample
// with a count of 2 designs as the file of its first 63 lines. Any other
// line after the last whole block is a line too many.
TEST_F(beam_span_count_run, whole_span_blocks_after_the_count_are_passed_over_any_other_line_not) {
  const std::vector<std::string> two_spans(sample_.begin(), sample_.begin() + 63);
  std::vector<std::string> counted_two = two_spans;
  counted_two[6] = "2";
  folder_.write_file("kv_dlt.inp", crlf_lines(counted_two));
  const program_run_result plain = run();
  ASSERT_NE(plain.exit_status, 2) << plain.standard_output;
  const std::string listing = folder_.read_file("ergebnis.003");

  // Spans 3 and a copy of it as span 4 after the count, then empty lines.
  const std::string third_span =
      crlf_lines(std::vector<std::string>(sample_.begin() + 63, sample_.begin() + 83));
  write_input("2", sample_[24], third_span + "\r\n  \r\n");
  const program_run_result passed_over = run();
  EXPECT_EQ(passed_over.exit_status, plain.exit_status) << passed_over.standard_output;
  EXPECT_EQ(folder_.read_file("ergebnis.003"), listing);

  const std::string line_too_many = "die Datei geht weiter, das Programm liest nur bis Zeile ";
  struct extra_case {
    const char* count;
    std::string appended;
    std::string message;
  };
  const std::vector<extra_case> cases = {
      // A line after the last whole block.
      {"2", third_span + "Feld 5\r\n",
       "Zeile 104: " + line_too_many +
           "103 - eine Zeile zu viel eingefuegt? Die Zeile lautet "
           "\"Feld 5\"."},
      // A block the file does not hold in full is no span block: its first line is one too many.
      {"3", crlf_lines(std::vector<std::string>(sample_.begin() + 63, sample_.begin() + 70)),
       "Zeile 84: " + line_too_many +
           "83 - eine Zeile zu viel eingefuegt? Die Zeile lautet "
           "\"" +
           sample_[63] + "\"."},
  };
  for (const extra_case& c : cases) {
    SCOPED_TRACE(c.message);
    write_input(c.count, sample_[24], c.appended);
    const program_run_result result = refused_run();
    // The one message: the lines of the blocks passed over are not judged.
    EXPECT_TRUE(
        words_in_order(result.standard_output, {"Eingabe-Fehler in kv_dlt.inp " + c.message +
                                                " Der Durchlauftraeger wird nicht berechnet."}));
  }
}

// A file that ends inside the spans its count asks for names the count; a
// byte 26 inside a block that a lowered count passes over is named on its
// line, not as lines too many from the block's first.
TEST_F(beam_span_count_run, a_file_cut_inside_the_span_blocks_names_the_count_or_the_byte_26) {
  std::vector<std::string> third_block_deleted(sample_.begin(), sample_.begin() + 63);
  std::vector<std::string> marked_in_a_passed_block = sample_;
  marked_in_a_passed_block[6] = "2";
  marked_in_a_passed_block[69] += "\x1a";
  const struct {
    std::vector<std::string> lines;
    std::string message;
  } cases[] = {
      {third_block_deleted,
       "Zeile 64 fehlt: die Datei endet nach Zeile 63, Zeile 7 verlangt 3 Felder"},
      {marked_in_a_passed_block,
       "Zeile 70: Dateiende-Zeichen (Strg-Z) nach \"Feld 3: Stegbreite B [m]:\" - die Datei "
       "endet hier"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    folder_.write_file("kv_dlt.inp", crlf_lines(c.lines));
    const program_run_result result = refused_run();
    EXPECT_TRUE(
        words_in_order(result.standard_output, {"Eingabe-Fehler in kv_dlt.inp " + c.message +
                                                " Der Durchlauftraeger wird nicht berechnet."}));
  }
}

}  // namespace

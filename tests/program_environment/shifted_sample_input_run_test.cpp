// The naming of a shifted file on every program's sample: the shipped
// input and data files run without a refusal (the rule finds nothing in a
// correct file), and the input file with one value line deleted is refused
// once, at that line, as a file that has lost a line, beside the shipped
// data files, which the same run reads and the refusal does not name.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "listing_test_support.h"
#include "program_folder_fixture.h"
#include "screen_words.h"

namespace {

struct sample_input {
  const char* program;
  const char* input_file;
  int deleted_line;  // a value line with two more after it (the head's texts passed over)
};

const sample_input sample_inputs[] = {
    {"trapezoid_roof", "kv_trape.inp", 7},
    {"ground_slab", "kv_bopla.inp", 7},
    {"staircase", "kv_trepp.inp", 7},
    {"girder", "kv_kipps.inp", 7},
    {"bearing", "kv_lager.inp", 9},
    {"retaining_wall", "kv_wst.inp", 9},
    {"corbel", "kv_Konso.inp", 11},
    {"canopy", "kv_vorda.inp", 7},
    {"beam", "kv_dlt.inp", 9},
    {"contact_plate", "kv_konta.inp", 9},
    {"building", "KV_Decke.inp", 7},
};

// A label as the shift's message quotes it: cut after 50 characters.
std::string quoted_label(const std::string& label) {
  // GCC 12: a character before a text, not a literal (cmake/gcc12_work_arounds.md).
  return '"' + (label.size() > 50 ? label.substr(0, 50) + "..." : label) + '"';
}

TEST(shifted_sample_input, is_named_once_in_every_program_and_the_shipped_files_pass) {
  for (const sample_input& sample : sample_inputs) {
    SCOPED_TRACE(sample.program);
    temporary_program_folder folder;
    folder.add_program(sample.program);
    folder.add_all_sample_files();
    const program_run_result shipped = folder.run(sample.program);
    EXPECT_EQ(shipped.exit_status, 0) << shipped.standard_output;
    EXPECT_EQ(shipped.standard_output.find("Eingabe-Fehler"), std::string::npos);

    std::vector<std::string> lines = split_crlf_lines(folder.read_file(sample.input_file));
    const auto deleted = lines.begin() + (sample.deleted_line - 1);
    const std::string moved_label = *(deleted + 1);
    lines.erase(deleted);
    folder.write_file(sample.input_file, crlf_lines(lines));
    const program_run_result refused = folder.run(sample.program);
    EXPECT_EQ(refused.exit_status, 2);
    EXPECT_TRUE(words_in_order(
        refused.standard_output,
        {std::string("Eingabe-Fehler in ") + sample.input_file + " Zeile " +
         std::to_string(sample.deleted_line) + ": " + quoted_label(moved_label) +
         " ist keine Zahl - hier steht eine Bezeichnung: oberhalb ist eine Zeile geloescht."}));
    // No message per later line.
    EXPECT_EQ(screen_words(refused.standard_output).find("- nur die Zahl"), std::string::npos)
        << refused.standard_output;
  }
}

}  // namespace

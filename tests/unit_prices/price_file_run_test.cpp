// Whole runs with a faulty price list in a fresh copy of the sample program
// folder: a hole or a negative price is refused before the design, with the
// file, the line and its label, and no result left; a surcharge below 0
// that leaves its price at or above 0 designs with that price.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "program_folder_fixture.h"
#include "screen_words.h"
#include "stale_result_files.h"

namespace {

// The programs that read "preise.dat" for a cost estimate.
const char* const pricing_programs[] = {"ground_slab", "staircase", "retaining_wall",
                                        "canopy",      "beam",      "building"};

const std::vector<std::string> cover_and_listing = {"ergebnis.001", "ergebnis.003"};

// A fresh copy of the sample program folder with one program in it and
// line `line` (counted from 1) of the sample's "preise.dat" replaced.
struct sample_with_price_line {
  sample_with_price_line(const char* program, int line, const std::string& text)
      : program_(program) {
    folder.add_program(program);
    folder.add_all_sample_files();
    std::vector<std::string> lines = split_crlf_lines(folder.read_file("preise.dat"));
    lines[static_cast<std::size_t>(line - 1)] = text;
    std::string bytes;
    for (const std::string& each : lines) bytes += each + "\r\n";
    folder.write_file("preise.dat", bytes);
  }
  program_run_result run() const { return folder.run(program_); }

  temporary_program_folder folder;

 private:
  std::string program_;
};

// A refusal of the price list: exit status 2, the message on the screen
// under the file's head, no error screen, the stale cover and listing gone.
void expect_price_list_refused(sample_with_price_line& sample, const std::string& message,
                               const char* program) {
  plant_stale_result_files(sample.folder, cover_and_listing);
  const program_run_result run = sample.run();
  EXPECT_EQ(run.exit_status, 2) << program << "\n" << run.standard_output;
  EXPECT_TRUE(words_in_order(run.standard_output, {"Eingabe-Fehler in preise.dat", message}))
      << program;
  EXPECT_EQ(run.standard_output.find("ACHTUNG ! Fehler"), std::string::npos) << program;
  expect_result_files_gone(sample.folder, cover_and_listing);
}

}  // namespace

// Guards against a price line left empty pricing every cost at 0.00 (line
// 5, the global factor, in the ground slab: "1.00 m2 Platte 0.00 0.00 0.00
// 0.00").
TEST(price_file_runs, an_empty_price_line_is_refused_on_its_line) {
  sample_with_price_line sample("ground_slab", 5, "");
  expect_price_list_refused(sample,
                            "Zeile 5 (Globaler Preisfaktor (alle Preise)) ist leer - die Zahl "
                            "eintragen, auch eine 0: eine leere Zeile gilt in der Preisliste "
                            "nicht als 0",
                            "ground_slab");
}

// Guards against a negative factor turning every cost negative, in each of
// the six programs that price: line 5, the global factor, typed -5.
TEST(price_file_runs, a_negative_factor_is_refused_by_every_pricing_program) {
  for (const char* program : pricing_programs) {
    sample_with_price_line sample(program, 5, "-5");
    expect_price_list_refused(
        sample,
        "Zeile 5 (Globaler Preisfaktor (alle Preise)): -5 - ein Preisfaktor darf nicht "
        "negativ sein",
        program);
  }
}

// Guards against a surcharge taking its price below 0: the canopy's S 235
// (the sample's steel) at -2400 on the steel base price of 2350 per t
// (line 162) is -50 per t.
TEST(price_file_runs, a_surcharge_that_takes_its_price_below_0_is_refused_naming_both_lines) {
  sample_with_price_line sample("canopy", 166, "-2400");
  expect_price_list_refused(sample,
                            "Zeile 162 (Baustahl Grundpreis je t): 2350 mit Zuschlag -2400 aus "
                            "Zeile 166 (Zuschlag S 235 je t) ergibt den Preis -50 - ein Preis "
                            "darf nicht negativ sein",
                            "canopy");
}

// A discount is a surcharge below 0: the sample's C 30/37 (line 45) at -8
// on the in-situ base price of 98 per m3 (line 10) is 90 per m3, so the
// ground slab's listed 0.23 m3 of concrete costs 0.23 x 90 = 20.70 (with
// the sample's +13: 0.23 x 111 = 25.53).
TEST(price_file_runs, a_surcharge_that_leaves_its_price_above_0_designs_with_it) {
  sample_with_price_line sample("ground_slab", 45, "-8");
  const program_run_result run = sample.run();
  ASSERT_EQ(run.exit_status, 0) << run.standard_output;
  const std::vector<std::string> listing =
      split_crlf_lines(sample.folder.read_file("ergebnis.003"));
  bool found = false;
  for (std::size_t i = 1; i < listing.size(); ++i) {
    if (listing[i].rfind("1.00 m2 Platte", 0) != 0) continue;
    found = true;
    EXPECT_NE(listing[i - 1].find("0.23 m3"), std::string::npos) << listing[i - 1];
    EXPECT_EQ(screen_words(listing[i]).substr(0, 25), "1.00 m2 Platte 8.81 20.70") << listing[i];
  }
  EXPECT_TRUE(found);
}

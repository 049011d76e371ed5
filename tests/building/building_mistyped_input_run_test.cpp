// Whole runs of the building program with every value line of "KV_Decke.inp"
// mistyped: one refusal names them all, in line order, over as many screens
// as they need, and headless standard output holds every screen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "building_test_support.h"
#include "screen_words.h"
#include "stale_result_files.h"

namespace {

constexpr char key_prompt[] = "Weiter durch beliebige Taste ...";
constexpr char screen_head[] = "A C H T U N G ! Eingabe-Fehler in KV_Decke.inp";
constexpr char closing_line[] = "Das Gebaeude wird nicht berechnet.";

// The screens of a headless refusal as screen words, each up to and
// including its key prompt.
std::vector<std::string> screens_of(const std::string& output) {
  const std::string words = screen_words(output);
  const std::string prompt = key_prompt;
  std::vector<std::string> screens;
  std::size_t from = 0;
  for (std::size_t at = words.find(prompt); at != std::string::npos;
       at = words.find(prompt, from)) {
    screens.push_back(words.substr(from, at + prompt.size() - from));
    from = at + prompt.size();
  }
  return screens;
}

// The message of value p typed "1,p" on its line 2p + 5 under "Wert p:".
std::string comma_message(int p) {
  return "Zeile " + std::to_string(2 * p + 5) + " (Wert " + std::to_string(p) + "): \"1," +
         std::to_string(p) +
         "\" ist keine Zahl - Dezimalpunkt verwenden, nur die Zahl in die Zeile";
}

TEST_F(building_run, all_39_values_typed_with_a_decimal_comma_are_named_screen_after_screen) {
  const std::vector<std::string> result_files = {"ergebnis.001", "ergebnis.003", "ergebnis.bmp"};
  plant_stale_result_files(folder_, result_files);
  building_input_texts texts;
  for (int p = 1; p <= building_input_count; ++p) {
    texts[static_cast<std::size_t>(p - 1)] = "1," + std::to_string(p);
  }
  write_input(texts);
  const program_run_result run = folder_.run("building");
  EXPECT_EQ(run.exit_status, 2);
  expect_result_files_gone(folder_, result_files);

  // Every message in line order, the closing line after the last.
  std::vector<std::string> in_order;
  for (int p = 1; p <= building_input_count; ++p) in_order.push_back(comma_message(p));
  in_order.push_back(closing_line);
  EXPECT_TRUE(words_in_order(run.standard_output, in_order));

  // Each message is 90 to 93 characters, two rows of the 75 a screen row
  // holds after its indent; the 18 message rows of a screen take nine:
  // screens of 9, 9, 9, 9 and 3 messages. Each screen has its head and
  // ends with the key prompt; only the last shows the closing line.
  const std::vector<std::string> screens = screens_of(run.standard_output);
  ASSERT_EQ(screens.size(), 5u) << run.standard_output;
  int first = 1;
  for (std::size_t s = 0; s < screens.size(); ++s) {
    const int count = s + 1 < screens.size() ? 9 : 3;
    std::vector<std::string> expected = {screen_head};
    for (int p = first; p < first + count; ++p) expected.push_back(comma_message(p));
    if (s + 1 == screens.size()) expected.push_back(closing_line);
    EXPECT_TRUE(words_in_order(screens[s], expected)) << "screen " << s + 1;
    if (s + 1 < screens.size()) {
      EXPECT_EQ(screens[s].find(closing_line), std::string::npos) << "screen " << s + 1;
      EXPECT_EQ(screens[s].find(comma_message(first + count)), std::string::npos)
          << "screen " << s + 1;
    }
    first += count;
  }
}

}  // namespace

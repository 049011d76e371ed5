// The checks of a price file's numbers before a design: an empty value line
// and a factor or price below 0 are refused on their line, a surcharge only
// where the price it forms with its base is below 0.
#include <map>
#include <string>
#include <vector>

#include "input_faults.h"
#include "price_file.h"
#include "price_test_support.h"

namespace {

class price_value_faults : public in_temporary_folder {
 protected:
  // The faults of the numbered price list (value k on the line of Pk, label
  // "Bezeichnung der Nummer k:", a label that ends in no number) with the given lines replaced.
  static std::vector<std::string> faults_with(const std::map<int, std::string>& replaced) {
    std::vector<std::string> lines = price_list_lines(numbered_values());
    for (const auto& [line, text] : replaced) lines[static_cast<std::size_t>(line - 1)] = text;
    write_bytes("preise.dat", file_text(lines, lines.size()));
    input_faults faults;
    gather_price_file_faults(faults);
    std::vector<std::string> texts;
    for (const input_fault& fault : faults.found) texts.push_back(fault_text(fault));
    return texts;
  }
};

std::string label(int k) { return "(Bezeichnung der Nummer " + std::to_string(k) + ")"; }

const std::string empty_words =
    " ist leer - die Zahl eintragen, auch eine 0: eine leere Zeile gilt in der Preisliste nicht "
    "als 0";

// Numbers that stand in the list but belong to no price.
bool is_unused(int k) { return k == 42 || k == 43 || (k >= 53 && k <= 56); }

// The base price a surcharge is added to (0: no surcharge), from the list's
// meaning of its numbers: concrete classes on P3, reinforcement on P31,
// precast reinforcement on P68, structural steel grades on P76, timber
// grades on P81.
int base_of(int k) {
  if (k >= 5 && k <= 30) return 3;
  if (k >= 32 && k <= 37) return 31;
  if (k >= 69 && k <= 74) return 68;
  if (k == 78 || k == 79) return 76;
  if (k >= 83) return 81;
  return 0;
}

}  // namespace

TEST_F(price_value_faults, each_kind_of_line_is_judged_by_its_own_rule) {
  struct fault_case {
    const char* what;
    std::map<int, std::string> replaced;  // line -> text
    std::vector<std::string> expected;
  };
  const fault_case cases[] = {
      {"an empty global factor (P1)", {{5, ""}}, {"Zeile 5 " + label(1) + empty_words}},
      {"blanks alone on a base price (P3)", {{10, "   "}}, {"Zeile 10 " + label(3) + empty_words}},
      {"an empty line no price uses (P42)", {{92, ""}}, {"Zeile 92 " + label(42) + empty_words}},
      {"a typed 0 is a price of 0", {{5, "0"}, {10, "0.00"}, {15, "-0"}}, {}},
      {"-5 as the global factor",
       {{5, "-5"}},
       {"Zeile 5 " + label(1) + ": -5 - ein Preisfaktor darf nicht negativ sein"}},
      {"-5 as the steel factor (P75)",
       {{160, "-5"}},
       {"Zeile 160 " + label(75) + ": -5 - ein Preisfaktor darf nicht negativ sein"}},
      // 3 - 50 leaves every concrete surcharge's price below 0: the base
      // alone is named.
      {"-50 as the in-situ concrete base price (P3)",
       {{10, "-50"}},
       {"Zeile 10 " + label(3) + ": -50 - ein Preis darf nicht negativ sein"}},
      {"-5 as a part of the precast piece price (P39)",
       {{85, "-5"}},
       {"Zeile 85 " + label(39) + ": -5 - ein Preis darf nicht negativ sein"}},
      {"-0.5 as the precast weight price (P40)",
       {{87, "-0.5"}},
       {"Zeile 87 " + label(40) + ": -0.5 - ein Preis darf nicht negativ sein"}},
      {"-5 as a precast concrete price (P57)",
       {{122, "-5"}},
       {"Zeile 122 " + label(57) + ": -5 - ein Preis darf nicht negativ sein"}},
      {"-5 as the price per steel part (P77)",
       {{164, "-5"}},
       {"Zeile 164 " + label(77) + ": -5 - ein Preis darf nicht negativ sein"}},
      {"-5 on a line no price uses (P53)", {{114, "-5"}}, {}},
      // P6 on the base P3 = 3: 3 - 3.5 = -0.5.
      {"a surcharge that takes its price below 0",
       {{17, "-3.5"}},
       {"Zeile 10 " + label(3) + ": 3 mit Zuschlag -3.5 aus Zeile 17 " + label(6) +
        " ergibt den Preis -0.5 - ein Preis darf nicht negativ sein"}},
      {"a surcharge that takes its price to 0", {{17, "-3"}}, {}},
      // 20.1 - 20.1 = 0 and 20.1 - 20.11 = -0.01 on the decimals typed.
      {"a decimal surcharge down to 0", {{10, "20.1"}, {17, "-20.1"}}, {}},
      {"a decimal surcharge below 0",
       {{10, "20.1"}, {17, "-20.11"}},
       {"Zeile 10 " + label(3) + ": 20.1 mit Zuschlag -20.11 aus Zeile 17 " + label(6) +
        " ergibt den Preis -0.01 - ein Preis darf nicht negativ sein"}},
      // A base that is no number reads 0: its surcharges are not judged.
      {"a surcharge below a base that is no number",
       {{10, "abc"}, {17, "-5"}},
       {"Zeile 10 " + label(3) + ": \"abc\" ist keine Zahl - nur die Zahl in die Zeile"}},
      {"an empty base and a surcharge below 0",
       {{10, ""}, {17, "-5"}},
       {"Zeile 10 " + label(3) + empty_words}},
  };
  for (const fault_case& c : cases) {
    EXPECT_EQ(faults_with(c.replaced), c.expected) << c.what;
    EXPECT_TRUE(recorded_errors().empty()) << c.what;
    EXPECT_FALSE(file_is_open(price_file_number)) << c.what;
  }
}

// Every value line, guarding the classification against a number left out:
// empty, each is refused on its own line; at -1000, each but the unused
// ones, a surcharge on its base's line (the base is at most 81, so every
// surcharge takes its price below 0).
TEST_F(price_value_faults, every_value_line_is_checked) {
  for (int k = 1; k <= price_number_count; ++k) {
    const int line = value_line_of(k);
    EXPECT_EQ(faults_with({{line, ""}}), std::vector<std::string>{"Zeile " + std::to_string(line) +
                                                                  " " + label(k) + empty_words})
        << "P" << k;

    const std::vector<std::string> negative = faults_with({{line, "-1000"}});
    if (is_unused(k)) {
      EXPECT_TRUE(negative.empty()) << "P" << k;
      continue;
    }
    ASSERT_EQ(negative.size(), 1u) << "P" << k;
    const int base = base_of(k);
    const std::string named_first =
        base == 0
            ? "Zeile " + std::to_string(line) + " " + label(k) + ": -1000 - "
            : "Zeile " + std::to_string(value_line_of(base)) + " " + label(base) + ": " +
                  std::to_string(base) + " mit Zuschlag -1000 aus Zeile " + std::to_string(line) +
                  " " + label(k) + " ergibt den Preis " + std::to_string(base - 1000) + " - ";
    EXPECT_EQ(negative.front().rfind(named_first, 0), 0u) << "P" << k << ": " << negative.front();
  }
  EXPECT_TRUE(recorded_errors().empty());
}

TEST_F(price_value_faults, the_sample_price_list_is_accepted) {
  write_bytes("preise.dat", read_bytes(std::string(KV_SAMPLE_FILES_DIR) + "/preise.dat"));
  input_faults faults;
  gather_price_file_faults(faults);
  EXPECT_TRUE(faults.found.empty()) << fault_text(faults.found.front());
}

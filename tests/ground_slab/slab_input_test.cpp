// Reading "kv_bopla.inp" and the input that makes the design meaningless.
#include "slab_input.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <utility>
#include <vector>

#include "slab_refusal.h"
#include "slab_test_support.h"

namespace {

// Both tests on this fixture write their own input file into the empty folder they get, so neither
// can read a file left by the other.
class slab_input_file : public slab_in_temporary_folder {};

TEST_F(slab_input_file, reads_head_and_seven_values_with_their_units) {
  // The name is in capitals here and in lower case in the other file test, so the reader has to
  // find both spellings, even where file names are case-sensitive. Lines end in CR LF, and the CR
  // must not show up in the texts compared below.
  write_bytes("KV_BOPLA.INP",
              "KV-Statik Eingabe\r\nPosition:\r\nPos. 7\r\nTitel:\r\nBodenplatte Achse B\r\n"
              "Plattendicke:\r\n25\r\nBettungsmodul:\r\n80000\r\nBodenpressung:\r\n150\r\n"
              "Streckenlast:\r\n120\r\nWandtyp:\r\n4\r\nUeberstand:\r\n35\r\n"
              "Automatisch:\r\n  ja  \r\n");
  ground_slab_program program;
  program.lines.blank_pad = std::string(62, ' ');
  read_slab_input(program);
  EXPECT_TRUE(recorded_errors().empty());
  // Head texts are expected blank-filled to a fixed width: 6 + 14 = 20 characters for the position
  // and 19 + 47 = 66 for the title. The comparison is exact, so one blank too many or too few
  // fails.
  EXPECT_EQ(program.head.position_number, "Pos. 7" + std::string(14, ' '));
  EXPECT_EQ(program.head.title_line, "Bodenplatte Achse B" + std::string(47, ' '));
  const ground_slab_values& slab = program.slab;
  // Whole numbers such as 25 are exact in a float and can be compared with EXPECT_EQ. The two
  // converted values, 0.08 and 0.35, have no exact float, hence EXPECT_FLOAT_EQ for them.
  EXPECT_EQ(slab.slab_thickness, 25);
  EXPECT_FLOAT_EQ(slab.subgrade_modulus, 0.08F);  // kN/m3 / 1 000 000 = kN/cm3
  EXPECT_EQ(slab.allowable_pressure, 150);
  EXPECT_EQ(slab.wall_load, 120);
  EXPECT_EQ(slab.wall_type, 4);
  EXPECT_FLOAT_EQ(slab.overhang, 0.35F);        // cm / 100 = m
  EXPECT_EQ(slab.auto_thickness_answer, "ja");  // without the blanks around it
  // The answer keeps its line and label for its refusal.
  EXPECT_EQ(program.typed.auto_thickness.line_number, 19);
  EXPECT_EQ(program.typed.auto_thickness.label, "Automatisch:");
  // So do the values: the wall type on line 15.
  EXPECT_EQ(program.typed.wall_type.line_number, 15);
  EXPECT_EQ(program.typed.wall_type.label, "Wandtyp:");
  // The overhang is held twice in different units: 35 cm here and 0.35 m in program.slab. Mixing
  // up the two copies gives an error of a factor of 100.
  EXPECT_EQ(program.typed.overhang.value, 35);  // as typed, in cm
}

// An answer that is neither "ja" nor "nein" is refused naming its line,
// label, text and the choices; the answers taken give no fault.
TEST(auto_thickness_answer_fault, names_the_text_and_the_choices) {
  // The label has brackets of its own and the message puts another pair around it, which is why
  // the expected texts read "(ja/nein))".
  const std::string label = "Automatische Plattendicke (ja/nein)";
  for (const auto& [typed, message] : std::vector<std::pair<std::string, std::string>>{
           {"naja",
            "Zeile 19 (Automatische Plattendicke (ja/nein)): \"naja\" - zulaessig sind ja und "
            "nein"},
           {"yes",
            "Zeile 19 (Automatische Plattendicke (ja/nein)): \"yes\" - zulaessig sind ja und "
            "nein"}}) {
    // A new list for each answer makes the count below belong to that answer alone.
    input_faults faults;
    add_auto_thickness_answer_fault({label, 19, typed}, faults);
    // ASSERT ends the test here if the list is empty; EXPECT would go on and read found[0] of an
    // empty vector.
    ASSERT_EQ(faults.found.size(), 1u) << typed;
    EXPECT_EQ(faults.found[0].file_name, "kv_bopla.inp");
    EXPECT_EQ(fault_text(faults.found[0]), message);
  }
  // Upper or lower case and blanks around the word make no difference, and an empty answer gives
  // no fault either.
  for (const char* taken : {"ja", "JA", " Nein ", ""}) {
    input_faults faults;
    add_auto_thickness_answer_fault({label, 19, taken}, faults);
    EXPECT_TRUE(faults.found.empty()) << taken;
  }
}

TEST_F(slab_input_file, a_short_file_or_a_comma_in_the_answer_is_gathered) {
  // A file that ends after the thickness; an answer "ja, bitte", which
  // would leave " bitte" for a next read.
  const std::string head = "a\r\nb\r\nPos\r\nd\r\nTitel\r\nPlattendicke:\r\n20\r\n";
  const std::string rest =
      "Bettungsmodul:\r\n80000\r\nBodenpressung:\r\n150\r\nStreckenlast:\r\n120\r\n"
      "Wandtyp:\r\n4\r\nUeberstand:\r\n35\r\nAutomatisch:\r\nja, bitte\r\n";
  struct mistyped_file {
    std::string bytes;
    const char* message;
  };
  // The message shows the label without its closing colon: the file has "Automatisch:", the text
  // "(Automatisch)".
  for (const mistyped_file& c :
       {mistyped_file{head, "Zeile 8 fehlt: die Datei endet nach Zeile 7."},
        mistyped_file{head + rest,
                      "Zeile 19 (Automatisch): \"ja, bitte\" enthaelt ein Komma - den Text ohne "
                      "Komma eingeben"}}) {
    // The second pass overwrites the file of the first in the same folder. The program is built
    // anew in each pass, so the fault of the short file is not counted again for the comma.
    write_bytes("kv_bopla.inp", c.bytes);
    ground_slab_program program;
    program.lines.blank_pad = std::string(62, ' ');
    read_slab_input(program);
    ASSERT_EQ(program.faults.found.size(), 1u);
    EXPECT_EQ(fault_text(program.faults.found[0]), c.message);
    EXPECT_EQ(program.slab.slab_thickness, 20);
    // The answer stays empty in both cases: the short file has none, and "ja, bitte" must not be
    // cut at the comma and taken as "ja".
    EXPECT_EQ(program.slab.auto_thickness_answer, "");
  }
  // Faults in the input are gathered in program.faults and do not go through the error handler,
  // which must have recorded nothing.
  EXPECT_TRUE(recorded_errors().empty());
}

// An empty list of lines means that the input is accepted. The last two members have valid
// defaults, so a case names them only when it is about the wall load or the overhang; they must
// stay last for the shorter initialisers to work.
struct refusal_case {
  float wall_type;
  float thickness;
  float subgrade;  // kN/cm3
  float pressure;
  std::vector<std::string> lines;
  float wall_load = 100;  // kN/m
  float overhang = 0;     // m
};

// GoogleTest finds this overload through the namespace of the type and uses it in failure output,
// which would otherwise show the raw bytes of the struct.
void PrintTo(const refusal_case& c, std::ostream* os) {
  *os << "type " << c.wall_type << ", d " << c.thickness;
}

// No folder is needed here: the test fills program.slab directly and reads no file.
class meaningless_input : public ::testing::TestWithParam<refusal_case> {};

// The values on their lines of kv_bopla.inp (labels of the sample file):
// each fault begins with the line and label of the value it refuses.
TEST_P(meaningless_input, is_named_value_by_value_on_its_line) {
  ground_slab_program program;
  ground_slab_values& slab = program.slab;
  slab.wall_type = GetParam().wall_type;
  slab.slab_thickness = GetParam().thickness;
  slab.subgrade_modulus = GetParam().subgrade;
  slab.allowable_pressure = GetParam().pressure;
  slab.wall_load = GetParam().wall_load;
  slab.overhang = GetParam().overhang;
  typed_slab_input& typed = program.typed;
  // Only label and line number are given here, with no typed value. The numbers in the expected
  // messages therefore come from program.slab, converted back to the units of the file.
  typed.thickness = {"Plattendicke [cm]", 7};
  typed.subgrade_modulus = {"Bettungsmodul [kN/m3]", 9};
  typed.allowable_pressure = {"zul. Bodenpressung [kN/m2]", 11};
  typed.wall_load = {"Streckenlast Vk [kN/m]", 13};
  typed.wall_type = {"Wandtyp (1 bis 5)", 15};
  typed.overhang = {"Ueberstand [cm]", 17};
  typed.auto_thickness = {"Automatische Plattendicke (ja/nein)", 19, "nein"};
  std::vector<std::string> messages;
  for (const input_fault& fault : meaningless_input_faults(program).found) {
    EXPECT_EQ(fault.file_name, "kv_bopla.inp");
    messages.push_back(fault_text(fault));
  }
  // Comparing the whole vectors checks number, wording and order at once. The expected faults
  // follow the line numbers of the file, for instance 7, 9, 11, 15.
  EXPECT_EQ(messages, GetParam().lines);
}

// Messages convert back to file units: -0.05 kN/cm3 * 1 000 000 = -50000 kN/m3 and -0.01 m * 100 =
// -1 cm. A thickness of 0 or less gets the text "groesser als 0", one above 0 up to 3 cm the text
// "groesser als 3 cm", never both. A pressure of 0 is refused, a wall load of 0 is not. The
// overhang is checked for type 1 too, although its system line does not print one.
INSTANTIATE_TEST_SUITE_P(
    cases, meaningless_input,
    ::testing::Values(refusal_case{2, 20, 0.05F, 200, {}}, refusal_case{5, 3.5F, 0.001F, 0.1F, {}},
                      refusal_case{6,
                                   20,
                                   0.05F,
                                   200,
                                   {"Zeile 15 (Wandtyp (1 bis 5)): Wandtyp 6 ist unzulaessig: "
                                    "erlaubt ist eine ganze Zahl von 1 bis 5."}},
                      refusal_case{2.5F,
                                   20,
                                   0.05F,
                                   200,
                                   {"Zeile 15 (Wandtyp (1 bis 5)): Wandtyp 2.5 ist unzulaessig: "
                                    "erlaubt ist eine ganze Zahl von 1 bis 5."}},
                      refusal_case{0,
                                   0,
                                   0,
                                   0,
                                   {"Zeile 7 (Plattendicke [cm]): Plattendicke 0 cm ist "
                                    "unzulaessig: sie muss groesser als 0 sein.",
                                    "Zeile 9 (Bettungsmodul [kN/m3]): Bettungsmodul 0 kN/m3 ist "
                                    "unzulaessig: er muss groesser als 0 sein.",
                                    "Zeile 11 (zul. Bodenpressung [kN/m2]): zul. Bodenpressung 0 "
                                    "kN/m2 ist unzulaessig: sie muss groesser als 0 sein.",
                                    "Zeile 15 (Wandtyp (1 bis 5)): Wandtyp 0 ist unzulaessig: "
                                    "erlaubt ist eine ganze Zahl von 1 bis 5."}},
                      refusal_case{1,
                                   -20,
                                   -0.05F,
                                   200,
                                   {"Zeile 7 (Plattendicke [cm]): Plattendicke -20 cm ist "
                                    "unzulaessig: sie muss groesser als 0 sein.",
                                    "Zeile 9 (Bettungsmodul [kN/m3]): Bettungsmodul -50000 kN/m3 "
                                    "ist unzulaessig: er muss groesser als 0 sein."}},
                      // Effective depth d - d1 with d1 = 3 cm up to 12 cm (the section
                      // design's edge distance): 0.2 - 3 = -2.8, 2 - 3 = -1, 3 - 3 = 0 are
                      // refused; the next 32-bit value above 3 cm leaves 2.4e-7 cm.
                      refusal_case{2,
                                   0.2F,
                                   0.05F,
                                   200,
                                   {"Zeile 7 (Plattendicke [cm]): Plattendicke 0.2 cm ist "
                                    "unzulaessig: sie muss groesser als 3 cm sein."}},
                      refusal_case{2,
                                   2,
                                   0.05F,
                                   200,
                                   {"Zeile 7 (Plattendicke [cm]): Plattendicke 2 cm ist "
                                    "unzulaessig: sie muss groesser als 3 cm sein."}},
                      refusal_case{2,
                                   3,
                                   0.05F,
                                   200,
                                   {"Zeile 7 (Plattendicke [cm]): Plattendicke 3 cm ist "
                                    "unzulaessig: sie muss groesser als 3 cm sein."}},
                      refusal_case{2, std::nextafter(3.0F, 4.0F), 0.05F, 200, {}},
                      // A wall load of 0 designs nothing and stays; a negative one would be
                      // designed like the positive load. Overhang in m, named in cm.
                      refusal_case{2, 20, 0.05F, 200, {}, 0, 0},
                      refusal_case{4,
                                   20,
                                   0.05F,
                                   200,
                                   {"Zeile 13 (Streckenlast Vk [kN/m]): Streckenlast Vk -100 kN/m "
                                    "ist unzulaessig: sie darf nicht negativ sein.",
                                    "Zeile 17 (Ueberstand [cm]): Ueberstand -1 cm ist unzulaessig: "
                                    "er darf nicht negativ sein."},
                                   -100,
                                   -0.01F},
                      refusal_case{1,
                                   20,
                                   0.05F,
                                   200,
                                   {"Zeile 17 (Ueberstand [cm]): Ueberstand -500 cm ist "
                                    "unzulaessig: er darf nicht negativ sein."},
                                   100,
                                   -5}));

// The effective depth is that of the section design: d - d1.
TEST(slab_effective_depth, is_the_thickness_less_the_edge_distance) {
  // 12 and 20 are the upper ends of their ranges and still belong to them: 12 - 3 = 9 and 20 - 4 =
  // 16.
  EXPECT_EQ(slab_effective_depth(12), 9);   // d1 = 3 up to 12 cm
  EXPECT_EQ(slab_effective_depth(20), 16);  // d1 = 4 up to 20 cm
  EXPECT_EQ(slab_effective_depth(40), 35);  // 8 % = 3.2 -> 3, at least 5
  // The result is not held at 0: 0.2 - 3 = -2.8 comes back negative, so a slab thinner than its
  // edge distance can be recognised by the sign.
  EXPECT_FLOAT_EQ(slab_effective_depth(0.2F), -2.8F);
}

}  // namespace

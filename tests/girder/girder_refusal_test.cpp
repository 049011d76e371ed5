// The typed values the girder is not designed with: each refused on the
// line of its value, in line order.
#include "girder_refusal.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "folder_test_support.h"
#include "girder_input.h"

namespace {

// The eleven values of a test file, in its order.
struct typed_values {
  // Each case fills these members by position, so their order alone ties a literal to its
  // dimension; swapping two members would still compile and test other girders. They are strings
  // because the spelling matters: "" stands for an empty line, and "1.20" comes back as 1.2 in the
  // expected message.
  std::string Bo, Ho, HVo, B, Bu, Hu, HVu, H, L, Mk, Vk;
};

// One row of the table: the values go into the input file, and the messages are what the check
// must then report. An empty message list states that the girder is accepted, as for a depth of
// exactly 48 cm on flanges of 48 cm.
struct refusal_case {
  // Shown only through PrintTo. The suite is instantiated without a name generator, so googletest
  // numbers the cases and this text may hold blanks and commas, which a test name may not.
  const char* name;
  typed_values typed;
  // Complete texts, compared word for word, each starting at "Zeile"; the file name is not part of
  // them and is checked on its own in the test.
  std::vector<std::string> messages;  // in line order
};

// Found by argument-dependent lookup, so it has to stay in the namespace of refusal_case. Without
// it googletest would print a failing parameter as raw bytes.
void PrintTo(const refusal_case& c, std::ostream* os) { *os << c.name; }

// WithParamInterface does not derive from testing::Test, so the folder fixture has to bring that
// base for TEST_P to work.
class girder_input_refusal : public in_temporary_folder,
                             public ::testing::WithParamInterface<refusal_case> {
 protected:
  static void write_girder_file(const typed_values& v) {
    write_lines("kv_kipps.inp", {"Kopf",   "Position",
                                 "Pos. 7", "Titel",
                                 "Binder", "Breite Obergurt Bo [cm]",
                                 v.Bo,     "Hoehe Obergurt Ho [cm]",
                                 v.Ho,     "Voute oben HVo [cm]",
                                 v.HVo,    "Breite Steg B [cm]",
                                 v.B,      "Breite Untergurt Bu [cm]",
                                 v.Bu,     "Hoehe Untergurt Hu [cm]",
                                 v.Hu,     "Voute unten HVu [cm]",
                                 v.HVu,    "Gesamthoehe H [cm]",
                                 v.H,      "Traegerlaenge L [m]",
                                 v.L,      "Feldmoment Mk [kNm]",
                                 v.Mk,     "Auflagerlast Vk [kN]",
                                 v.Vk});
  }
};

// Goes through the real reader instead of filling the typed values by hand, so the line numbers
// and labels in the messages are those taken from the file.
TEST_P(girder_input_refusal, names_each_refused_value_on_its_line_in_line_order) {
  write_girder_file(GetParam().typed);
  girder_program program;
  program.lines.blank_pad = std::string(62, ' ');
  read_girder_input(program);
  // Every value here must be readable, even the empty span line of "all left out", which reaches
  // the check as 0. An unreadable number would be a fault of the reader, and comparing the
  // messages after it would say nothing about the check.
  ASSERT_TRUE(program.faults.found.empty());
  // A list of its own, so it holds just what the check of the values adds.
  input_faults faults;
  gather_meaningless_girder_input(program.typed, faults);
  std::vector<std::string> messages;
  for (const input_fault& fault : faults.found) {
    EXPECT_EQ(fault.file_name, "kv_kipps.inp");
    messages.push_back(fault_text(fault));
  }
  // Nothing is sorted beforehand: comparing the whole lists catches a missing, an additional or a
  // reworded message as well as a wrong order.
  EXPECT_EQ(messages, GetParam().messages);
}

// Takes the number as the message prints it. A negative web gets this same text, whereas a
// negative flange size has its own wording; a web of 0 counts as left out and is not refused.
std::string web_refused(const std::string& typed) {
  return "Zeile 13 (Breite Steg B [cm]): " + typed +
         " - mindestens 10 cm: ein schmalerer Steg wird nicht bemessen";
}

// The bound is the larger of 20 cm and the flange sum, and is passed with its unit and, for a sum,
// its terms. Depths of 8 + 2 + 5 + 2 = 17 cm give "20 cm". A negative depth enters the sum with
// its sign: 15 + 5 - 5 + 8 gives the 23 cm of the first case. Only a flange of width 0 drops out,
// leaving 20 + 8 = 28 cm "= Hu + HVu".
std::string depth_refused(const std::string& typed, const std::string& bound) {
  return "Zeile 21 (Gesamthoehe H [cm]): " + typed + " - mindestens " + bound +
         ": ein niedrigerer Binder wird nicht bemessen";
}

// The sample I-section: flanges and haunches 15 + 5 + 20 + 8 = 48 cm.
INSTANTIATE_TEST_SUITE_P(
    cases, girder_input_refusal,
    ::testing::Values(
        refusal_case{"every value refused at once",
                     {"-1", "15", "5", "-14", "40", "-5", "8", "-120", "-10", "1000", "200"},
                     {"Zeile 7 (Breite Obergurt Bo [cm]): Breite Obergurt Bo -1 cm ist "
                      "unzulaessig: sie darf nicht negativ sein.",
                      web_refused("-14"),
                      "Zeile 17 (Hoehe Untergurt Hu [cm]): Hoehe Untergurt Hu -5 cm ist "
                      "unzulaessig: sie darf nicht negativ sein.",
                      depth_refused("-120", "23 cm = Ho + HVo + Hu + HVu"),
                      "Zeile 23 (Traegerlaenge L [m]): Traegerlaenge L -10 m ist unzulaessig: sie "
                      "muss groesser als 0 sein."}},
        // Left out: the 10 cm web and the derived depth; the span has none.
        refusal_case{"all left out",
                     {"0", "0", "0", "0", "0", "0", "0", "0", "", "0", "0"},
                     {"Zeile 23 (Traegerlaenge L [m]): Traegerlaenge L 0 m ist unzulaessig: sie "
                      "muss groesser als 0 sein."}},
        refusal_case{
            "the bounds", {"0", "0", "0", "10", "0", "0", "0", "20", "0.01", "0", "0"}, {}},
        refusal_case{"web and depth just below the bounds",
                     {"0", "0", "0", "9.9", "0", "0", "0", "19.9", "5", "10", "10"},
                     {web_refused("9.9"), depth_refused("19.9", "20 cm")}},
        // Typed in metres, or too low for the flanges; 48 itself holds them.
        refusal_case{"I-section depth in metres",
                     {"60", "15", "5", "14", "40", "20", "8", "1.20", "20", "1000", "200"},
                     {depth_refused("1.2", "48 cm = Ho + HVo + Hu + HVu")}},
        refusal_case{"I-section depth below its flanges",
                     {"60", "15", "5", "14", "40", "20", "8", "47.9", "20", "1000", "200"},
                     {depth_refused("47.9", "48 cm = Ho + HVo + Hu + HVu")}},
        refusal_case{"I-section depth on its flanges",
                     {"60", "15", "5", "14", "40", "20", "8", "48", "20", "1000", "200"},
                     {}},
        // A flange without width counts nothing: its depths are cleared.
        refusal_case{"top flange without width",
                     {"0", "15", "5", "14", "40", "20", "8", "27", "20", "1000", "200"},
                     {depth_refused("27", "28 cm = Hu + HVu")}},
        refusal_case{"top flange without width, depth on the bottom flange",
                     {"0", "15", "5", "14", "40", "20", "8", "28", "20", "1000", "200"},
                     {}},
        refusal_case{"bottom flange without width",
                     {"60", "15", "10", "14", "0", "20", "8", "24", "20", "1000", "200"},
                     {depth_refused("24", "25 cm = Ho + HVo")}},
        // Flanges of less than 20 cm: the 20 cm bound is named.
        refusal_case{"shallow flanges",
                     {"60", "8", "2", "14", "40", "5", "2", "18", "20", "1000", "200"},
                     {depth_refused("18", "20 cm")}},
        // The sums on the decimals typed: the binary 10 + 13.3 lies above the
        // stored 23.3, and so does 2.1 + 21.2.
        refusal_case{"depth on decimal flanges 10 + 13.3",
                     {"30", "10", "0", "14", "30", "13.3", "0", "23.3", "5", "10", "10"},
                     {}},
        refusal_case{"depth on decimal flanges 2.1 + 21.2",
                     {"30", "2.1", "0", "14", "30", "21.2", "0", "23.3", "5", "10", "10"},
                     {}},
        refusal_case{"depth a tenth below decimal flanges",
                     {"30", "10", "0", "14", "30", "13.3", "0", "23.2", "5", "10", "10"},
                     {depth_refused("23.2", "23.3 cm = Ho + HVo + Hu + HVu")}},
        // Flanges as wide as the web, and depths of 1 cm, design.
        refusal_case{"flanges as wide as the web, depths of 1 cm",
                     {"14", "1", "1", "14", "14", "1", "1", "20", "5", "10", "10"},
                     {}},
        // Widths typed in metres, or a tenth narrower than the web; a web
        // left 0 is the 10 cm web.
        refusal_case{"flanges narrower than the web",
                     {"0.60", "15", "5", "14", "13.9", "20", "8", "120", "20", "1000", "200"},
                     {"Zeile 7 (Breite Obergurt Bo [cm]): 0.6 - mindestens 14 cm = B oder 0 "
                      "ohne Obergurt: ein Gurt schmaler als der Steg wird nicht bemessen",
                      "Zeile 15 (Breite Untergurt Bu [cm]): 13.9 - mindestens 14 cm = B oder 0 "
                      "ohne Untergurt: ein Gurt schmaler als der Steg wird nicht bemessen"}},
        refusal_case{"flange narrower than the web left out",
                     {"9.9", "15", "5", "0", "10", "20", "8", "120", "20", "1000", "200"},
                     {"Zeile 7 (Breite Obergurt Bo [cm]): 9.9 - mindestens 10 cm = B oder 0 "
                      "ohne Obergurt: ein Gurt schmaler als der Steg wird nicht bemessen"}},
        // Depths typed in metres: the listing would print 0 cm.
        refusal_case{"flange and haunch depths below 1 cm",
                     {"60", "0.15", "0.05", "14", "40", "0.2", "0.99", "120", "20", "1000", "200"},
                     {"Zeile 9 (Hoehe Obergurt Ho [cm]): 0.15 - mindestens 1 cm oder 0 ohne "
                      "Obergurt: Querschnittsmasse in cm",
                      "Zeile 11 (Voute oben HVo [cm]): 0.05 - mindestens 1 cm oder 0 ohne Voute: "
                      "Querschnittsmasse in cm",
                      "Zeile 17 (Hoehe Untergurt Hu [cm]): 0.2 - mindestens 1 cm oder 0 ohne "
                      "Untergurt: Querschnittsmasse in cm",
                      "Zeile 19 (Voute unten HVu [cm]): 0.99 - mindestens 1 cm oder 0 ohne Voute: "
                      "Querschnittsmasse in cm"}}));

}  // namespace

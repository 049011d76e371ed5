// The writers of the bearing listing, each on result_channel in a folder of
// its own: the general part, the fire resistance, the proposal with the
// checks analog DIN EN 1337, the no-solution block and the text plans.
// Every expected line is written out from the listing's fixed texts and the
// values worked by hand in the comments.
#include "bearing_listing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "bearing_test_support.h"
#include "en1337_check.h"
#include "fire_resistance.h"
#include "folder_test_support.h"
#include "listing_test_support.h"
#include "program_folder_fixture.h"

namespace {

// Material names of both standards; the run's standard picks one.
void set_materials(material_selection& m, float norm_code) {
  // Both sets of names are filled whichever standard is active, so a writer that picks the wrong
  // one shows up in the material line instead of printing nothing.
  m.norm_code = norm_code;
  m.concrete_name_b = "B55";
  m.rebar_name_b = "BSt 500/550";
  m.concrete_name_c = "C 30/37";
  m.rebar_name_c = "BSt 500S(B)";
}

// Material line for norm_code 111; material_c is the one for 112. It stands in the closing lines
// and, when dowels are needed, in the horizontal design too.
const std::string material_b = "    Material    :   Beton  B55   Stahl  BSt 500/550";
const std::string material_c = "    Material    :   Beton  C 30/37   Stahl  BSt 500S(B)";

// Base of the writer tests: it fills program_ with a small plain support and catches what a writer
// leaves on result_channel. Derived fixtures and tests change single values of program_ before
// they call a writer.
class listing_writer : public in_temporary_folder {
 protected:
  void SetUp() override {
    // An override replaces the base SetUp, so the base has to be called here for the temporary
    // folder to be set up before a writer opens its file.
    in_temporary_folder::SetUp();
    set_materials(program_.materials, 111);
    bearing_values& b = program_.bearing;
    // Support 30 cm wide, 20 cm long: W = 250 mm, L = 140 mm; plain beam
    // end 80 cm high; loops 3.5 cm2, stirrups 0.875 cm2 (100 kN, BSt 500).
    b.support_designation = "Achse B / 3";
    b.support_width = 30;
    b.support_length = 20;
    b.max_bearing_width = 250;
    // (20 - 6) x 10 = 140 mm from the support length of 20 cm. It is set by hand, as no
    // calculation runs before the writers here; change it together with the support.
    b.max_bearing_length = 140;
    b.beam_height = 80;
    b.loop_area = 3.5F;
    b.stirrup_area = 0.875F;
    b.beta_r = 30;
  }

  // The lines a writer leaves in the listing file.
  std::vector<std::string> written(const std::function<void()>& writer) {
    // The writers expect an open result_channel, and the file is closed before it is read back so
    // that all output is in it. Opening for writing starts the file anew, so a test may call this
    // several times and gets only the lines of the last writer.
    open_file("ergebnis.003", file_mode::writing, result_channel);
    writer();
    close_file(result_channel);
    return read_lines("ergebnis.003");
  }

  std::vector<std::string> general_part() {
    return written([this] { write_general_part(program_); });
  }

  // GoogleTest builds a new fixture for each test, so program_ starts fresh there. Within one test
  // it keeps what a writer stored, which the checks on dowel_count or sliding_check_code rely on.
  bearing_program program_;
};

// ---------------------------------------------------------------------------
// General part

const std::vector<std::string> head_lines = {
    "LMW - BAULAGER   Auflager von Position: Achse B / 3",
    "==============",
    " ",
    "Lagerbemessung Geometrie",
    "========================",
    "    Balken/Auflager - Breite im Auflagerbereich   30 cm",
    "    Balken/Auflager - Laenge im Auflagerbereich   20 cm",
    "    Max. Lager - Breite (b) betraegt   250 mm",
    "    Max. Lager - Laenge (a) betraegt   140 mm",
    " "};

// Plain end, 80 cm high, 20 cm long; two more " " lines without H.
std::vector<std::string> plain_end_lines(bool horizontal_load) {
  // The sketch of the beam end is drawn to the right of the heading and the two sizes, so text and
  // sketch share lines and the blanks between them count.
  std::vector<std::string> lines = {" ",
                                    " ",
                                    "Traegerauflager",
                                    "===============                     "
                                    "              ##########",
                                    "                                    "
                                    "              #",
                                    "    Traegerhoehe am Auflager=   80 cm             #",
                                    "    Laenge des Auflagers    =   20 cm             ##########",
                                    " "};
  if (!horizontal_load) lines.insert(lines.end(), {" ", " "});
  // 3.5 and 0.875 in "###.#": 3.5 and 0.9 (half up).
  lines.insert(lines.end(), {"    Horizontale Schlaufen  mit erf. AS =  3.5 cm2",
                             "    Vertikale Buegel       mit erf. AS =  0.9 cm2", " "});
  return lines;
}

// 3.5 cm2 lies below 4.52 (row 7, not below 3.14): 2 loops o12, base leg
// 39 cm; betaR 30 keeps the factor 1.0: 20 + 9 + 39 + 0 = 68 cm. 0.875 cm2
// of stirrups lies below 5.03: 5 stirrups o8/5.
const std::vector<std::string> plain_proposal_lines = {
    "    Vorschlag :", "    2 Schlaufen o12 2-schnittig und 5 Buegel o8/5 2-schnittig",
    "      Schenkel >  68 cm "};

// Closes the general part and opens the heading for the proposals. Only the material line depends
// on the standard, so the caller passes it in.
std::vector<std::string> closing_lines(const std::string& material) {
  return {"    ==========================================================",
          material,
          " ",
          " ",
          "Lagerbemessung analog DIN 4141-15 / DIN EN 1337-3 Vorschlaege",
          "============================================================="};
}

// One horizontal load with the dowels already chosen for it; the writer only reports them. A
// dowel_diameter of 1111 stands for friction alone, and dowel_count_after is the count the writer
// must leave in the bearing.
struct horizontal_case {
  const char* name;
  float norm_code;
  float horizontal_load;  // kN
  float dowel_count;
  float dowel_diameter;            // mm or 1111
  std::vector<std::string> lines;  // the horizontal design
  float dowel_count_after;
};

// GoogleTest finds this overload through the namespace of the type and shows the name in a
// failure; without it the parameter would appear as raw bytes.
void PrintTo(const horizontal_case& c, std::ostream* os) { *os << c.name; }

// Joins the prepared program of listing_writer with GetParam(), so SetUp has already run when a
// case puts in its own loads and dowels.
class general_part_horizontal : public listing_writer,
                                public ::testing::WithParamInterface<horizontal_case> {};

TEST_P(general_part_horizontal, writes_the_measure_for_the_horizontal_load) {
  const horizontal_case& c = GetParam();
  // Replaces the 111 that SetUp stored, so cases for both standards can run through one test.
  set_materials(program_.materials, c.norm_code);
  bearing_values& b = program_.bearing;
  b.horizontal_load = c.horizontal_load;
  b.dowel_count = c.dowel_count;
  b.dowel_diameter = c.dowel_diameter;
  const std::string& material = c.norm_code == 111 ? material_b : material_c;
  // The horizontal design stands between the support sizes and the beam end. With a horizontal
  // load, plain_end_lines leaves out the two extra blank lines, so the flag must follow the load
  // of the case.
  const std::vector<std::string> expected =
      joined({head_lines, c.lines, plain_end_lines(c.horizontal_load > 0), plain_proposal_lines,
              closing_lines(material)});
  // Nothing has been written yet, so whatever is read below comes from this one call.
  EXPECT_EQ(read_bytes("ergebnis.003"), "");
  const std::vector<std::string> lines = general_part();
  EXPECT_EQ(lines, expected);
  // Comparing lines gives a readable difference, while the bytes also settle the line ends, which
  // must be CR LF.
  EXPECT_EQ(read_bytes("ergebnis.003"), crlf_lines(expected));
  EXPECT_EQ(b.dowel_count, c.dowel_count_after);
  EXPECT_EQ(b.general_part_written, 111);
  // 222 marks the next proposal as the first one: write_trial_output then opens with a blank line,
  // and with 0 it opens with the "oder" separator. The general part therefore has to run before
  // the proposals.
  EXPECT_EQ(b.first_proposal_code, 222);
}

// Underlines the dowel line. Only the cases with dowels print it; friction alone has a dashed line
// of its own.
const std::string ruler_45 = "    " + std::string(45, '=');

// The d value is the k value x 1.4 throughout, for example 30 x 1.4 = 42 kN. Friction alone ends
// with an empty line and names no material, while the dowel cases print the material line before
// any sleeves. The sleeve line for 28 mm ends in "mm", those for 16 and 20 mm do not.
INSTANTIATE_TEST_SUITE_P(
    cases, general_part_horizontal,
    ::testing::Values(
        horizontal_case{"no horizontal load", 111, 0, 0, 0, {}, 0},
        // 0.5 kN x 1.4 = 0.7 kN; friction carries it, the dowel count becomes 0.
        horizontal_case{
            "friction only",
            111,
            0.5F,
            1,
            1111,
            {"Ergebnisse Horizontalbemessung", "==============================",
             "    vorh.  horizontale Auflagerkraft von k   0.50 KN  d   0.70 KN",
             "    kann durch folgende Massnahme aufgenommen werden:",
             "    Baulager Reibung ist ausreichend !", "    ----------------------------------",
             "    Nur zulaessig fuer nicht staendige Lasten !", ""},
            0},
        // One dowel of 16 mm: sleeves DH19 and Rd16, "Huelse" without "n".
        horizontal_case{"one dowel of 16 mm",
                        111,
                        10,
                        1,
                        16,
                        {"Ergebnisse Horizontalbemessung", "==============================",
                         "    vorh.  horizontale Auflagerkraft von k  10.00 KN  d  14.00 KN",
                         "    kann durch folgende Massnahme aufgenommen werden:",
                         "    1 * Querkraft-Dorn mit D= 16 mm erforderlich.", ruler_45, material_b,
                         "    Alternativ: Mueller Huelse DH19 Dorn o16 36cm in HWR o70x200",
                         "    Alternativ: Pfeifer Huelse Rd16 Typ 682 mit Gewindestange 8.8"},
                        1},
        // Two dowels of 20 mm under DIN 1045-1: DH23 and Rd20, "Huelsen".
        horizontal_case{"two dowels of 20 mm, DIN 1045-1",
                        112,
                        30,
                        2,
                        20,
                        {"Ergebnisse Horizontalbemessung", "==============================",
                         "    vorh.  horizontale Auflagerkraft von k  30.00 KN  d  42.00 KN",
                         "    kann durch folgende Massnahme aufgenommen werden:",
                         "    2 * Querkraft-Dorn mit D= 20 mm erforderlich.", ruler_45, material_c,
                         "    Alternativ: Mueller Huelsen DH23 Dorn o20 36cm in HWR o80x200",
                         "    Alternativ: Pfeifer Huelsen Rd20 Typ 682 mit Gewindestange 8.8"},
                        2},
        // Four dowels of 28 mm: DH33 and Rd30. 100 x 1.4 = 140.
        horizontal_case{"four dowels of 28 mm",
                        111,
                        100,
                        4,
                        28,
                        {"Ergebnisse Horizontalbemessung", "==============================",
                         "    vorh.  horizontale Auflagerkraft von k 100.00 KN  d 140.00 KN",
                         "    kann durch folgende Massnahme aufgenommen werden:",
                         "    4 * Querkraft-Dorn mit D= 28 mm erforderlich.", ruler_45, material_b,
                         "    Alternativ: Mueller Huelsen DH33 Dorn o28 40cm in HWR o80x230mm",
                         "    Alternativ: Pfeifer Huelsen Rd30 Typ 682 mit Gewindestange 8.8"},
                        4},
        // A computed 37 mm dowel (four of them): no sleeve fits.
        horizontal_case{"four dowels of 37 mm",
                        112,
                        200,
                        4,
                        37,
                        {"Ergebnisse Horizontalbemessung", "==============================",
                         "    vorh.  horizontale Auflagerkraft von k 200.00 KN  d 280.00 KN",
                         "    kann durch folgende Massnahme aufgenommen werden:",
                         "    4 * Querkraft-Dorn mit D= 37 mm erforderlich.", ruler_45, material_c},
                        4}));

TEST_F(listing_writer, notched_end_with_its_sketch_and_inclined_bars) {
  // Notch 30 cm, no horizontal load (one extra " " line). Loops 8.75 cm2
  // (below 12.32, not below 8.04: 2 o14 4-legged, 45 cm), stirrups
  // 10.71875 cm2 (below 11.31: 5 o12/6 2-legged), inclined bars
  // 1.391906 cm2. Leg: 20 + 9 + 45 + 30 = 104 cm with the stirrup remark.
  bearing_values& b = program_.bearing;
  // A notch above 0 selects the notched heading and sketch, adds its 30 cm to the leg length and
  // brings the remark on further stirrups.
  b.notch_height = 30;
  // 8.75 has an exact binary value, so printing it with one decimal is a true tie and shows that
  // the listing rounds half up, to 8.8.
  b.loop_area = 8.75F;
  b.stirrup_area = 10.71875F;
  // Printed as 1.4 on a line of its own between the stirrups and the proposal. The plain end
  // expects no such line.
  b.inclined_bar_area = 1.391906F;
  const std::vector<std::string> expected =
      joined({head_lines,
              {" ", " ", "Ausgeklinkte Traegerenden",
               "=========================           "
               "              ##########",
               "                                    "
               "              #",
               "    Traegerhoehe am Auflager=   80 cm             ####",
               "    Hoehe der Ausklinkung   =   30 cm                # ",
               "    Laenge der Ausklinkung  =   20 cm                #######", " ", " ",
               "    Horizontale Schlaufen  mit erf. AS =  8.8 cm2",
               "    Vertikale Buegel       mit erf. AS = 10.7 cm2",
               "    empfohlen Schraegeisen mit erf. AS =  1.4 cm2", " ",
               "    Vorschlag :", "    2 Schlaufen o14 4-schnittig und 5 Buegel o12/6 2-schnittig",
               "      Schenkel > 104 cm    + 2 bis 3 weitere Buegel alle 10 cm"},
              closing_lines(material_b)});
  EXPECT_EQ(general_part(), expected);
}

// The loop area picks a row with the number, diameter and base leg of the loops; the stirrup area
// picks its row independently. beta_r scales the base leg and the notch is added after that: 20 +
// 9 + base leg x factor + notch.
struct bar_case {
  const char* name;
  float loop_area, stirrup_area;   // cm2
  float beta_r;                    // MN/m2
  float notch_height;              // cm
  std::vector<std::string> lines;  // after "    Vorschlag :"
};

void PrintTo(const bar_case& c, std::ostream* os) { *os << c.name; }

class general_part_bars : public listing_writer, public ::testing::WithParamInterface<bar_case> {};

// Looks only at the lines between the "Vorschlag" heading and the closing rule, so a change
// elsewhere in the general part does not touch these cases.
TEST_P(general_part_bars, proposes_loops_stirrups_and_the_leg_length) {
  const bar_case& c = GetParam();
  bearing_values& b = program_.bearing;
  b.loop_area = c.loop_area;
  b.stirrup_area = c.stirrup_area;
  b.beta_r = c.beta_r;
  b.notch_height = c.notch_height;
  const std::vector<std::string> lines = general_part();
  std::size_t at = 0;
  while (at < lines.size() && lines[at] != "    Vorschlag :") ++at;
  // Stops before the slice is taken. If the heading is not found, at equals the number of lines
  // and the iterators below would run past the end; the + 1 leaves room for the closing rule.
  ASSERT_LT(at + c.lines.size() + 1, lines.size());
  // Starts one past the heading. With the heading at index 30 and two expected lines it takes 31
  // and 32, and the closing rule must be at 33. The casts give the signed offset that iterators
  // use.
  const std::vector<std::string> proposal(
      lines.begin() + static_cast<long>(at) + 1,
      lines.begin() + static_cast<long>(at + c.lines.size()) + 1);
  EXPECT_EQ(proposal, c.lines);
  // The rule must follow at once. This catches a line too many, such as a leg length printed
  // although the loops are to be chosen by hand.
  EXPECT_EQ(lines[at + c.lines.size() + 1], "    " + std::string(58, '='));
}

// Text for the stirrup area of 0.875 cm2 that most cases share. It is a plain pointer, so the
// cases wrap the loop text in std::string before adding it.
const char* const stirrups_o8 = " und 5 Buegel o8/5 2-schnittig";

INSTANTIATE_TEST_SUITE_P(
    cases, general_part_bars,
    ::testing::Values(
        // 20 cm2: below 32.16, not below 16.08: 4 loops o16, 52 cm;
        // 20 + 9 + 52 + 0 = 81.
        bar_case{"81",
                 20,
                 0.875F,
                 27,
                 0,
                 {std::string("    4 Schlaufen o16 4-schnittig") + stirrups_o8,
                  "      Schenkel >  81 cm "}},
        // The same with a notch of 15 cm: 96 and the stirrup remark.
        bar_case{"96 notched",
                 20,
                 0.875F,
                 27,
                 15,
                 {std::string("    4 Schlaufen o16 4-schnittig") + stirrups_o8,
                  "      Schenkel >  96 cm    + 2 bis 3 weitere Buegel alle 10 cm"}},
        // Exactly 16.08 does not take its own row.
        bar_case{"loop area 16.08",
                 16.08F,
                 0.875F,
                 27,
                 0,
                 {std::string("    4 Schlaufen o16 4-schnittig") + stirrups_o8,
                  "      Schenkel >  81 cm "}},
        // 48.24 and more: by hand, no leg line.
        bar_case{"loop area 48.24",
                 48.24F,
                 0.875F,
                 27,
                 0,
                 {std::string("    Schlaufen manuel waehlen") + stirrups_o8}},
        bar_case{"loop area just below 48.24",
                 48.2399F,
                 0.875F,
                 27,
                 0,
                 {std::string("    6 Schlaufen o16 4-schnittig") + stirrups_o8,
                  "      Schenkel >  81 cm "}},
        // Below 3.14: 2 o10, 32 cm; betaR 18 gives 1.25: 40 cm, 20 + 9 + 40 = 69.
        bar_case{"betaR 18",
                 3,
                 0.875F,
                 18,
                 0,
                 {std::string("    2 Schlaufen o10 2-schnittig") + stirrups_o8,
                  "      Schenkel >  69 cm "}},
        // betaR 17.9 gives 1.45: 52 x 1.45 = 75.4, 20 + 9 + 75.4 = 104.4.
        bar_case{"betaR 17.9",
                 20,
                 0.875F,
                 17.9F,
                 0,
                 {std::string("    4 Schlaufen o16 4-schnittig") + stirrups_o8,
                  "      Schenkel > 104 cm "}},
        // betaR 21 gives 1.1: 52 x 1.1 = 57.2, 86.2.
        bar_case{"betaR 21",
                 20,
                 0.875F,
                 21,
                 0,
                 {std::string("    4 Schlaufen o16 4-schnittig") + stirrups_o8,
                  "      Schenkel >  86 cm "}},
        // betaR 24 and 30 keep 1.0.
        bar_case{"betaR 24",
                 20,
                 0.875F,
                 24,
                 0,
                 {std::string("    4 Schlaufen o16 4-schnittig") + stirrups_o8,
                  "      Schenkel >  81 cm "}},
        bar_case{"betaR 30",
                 20,
                 0.875F,
                 30,
                 0,
                 {std::string("    4 Schlaufen o16 4-schnittig") + stirrups_o8,
                  "      Schenkel >  81 cm "}},
        // betaR 30.5 gives 0.85: 52 x 0.85 = 44.2, 73.2.
        bar_case{"betaR 30.5",
                 20,
                 0.875F,
                 30.5F,
                 0,
                 {std::string("    4 Schlaufen o16 4-schnittig") + stirrups_o8,
                  "      Schenkel >  73 cm "}},
        // Stirrups: 40.2 and more by hand; exactly 11.31 takes the row above.
        bar_case{"stirrup area 40.2",
                 3,
                 40.2F,
                 30,
                 0,
                 {"    2 Schlaufen o10 2-schnittig und Buegel manuel waehlen",
                  "      Schenkel >  61 cm "}},
        bar_case{"stirrup area 11.31",
                 3,
                 11.31F,
                 30,
                 0,
                 {"    2 Schlaufen o10 2-schnittig und 5 Buegel o14/7 2-schnittig",
                  "      Schenkel >  61 cm "}}));

// ---------------------------------------------------------------------------
// Fire resistance

struct fire_case {
  // Type, thickness and both sides decide the class together. The ending is the exact text that
  // has to follow the length on its line.
  float type_code, thickness, width, length;
  const char* ending;
};

// These cases have no name, so a failure shows the four values that make up the case.
void PrintTo(const fire_case& c, std::ostream* os) {
  *os << c.type_code << " " << c.thickness << " mm " << c.width << " x " << c.length;
}

class fire_resistance : public listing_writer, public ::testing::WithParamInterface<fire_case> {};

// print_fire_resistance is called in the middle of a line: the length is already written, and the
// function adds its remark and ends that line.
TEST_P(fire_resistance, ends_the_open_length_line) {
  const fire_case& c = GetParam();
  bearing_values& b = program_.bearing;
  b.bearing_type_code = c.type_code;
  b.bearing_thickness = c.thickness;
  b.bearing_width = c.width;
  b.bearing_length = c.length;
  const std::vector<std::string> lines = written([&] {
    // Leaves the line open, as the length line is before the remark. "next" then shows that the
    // line was ended exactly once: with no line end it would stick to the remark, with two an
    // empty line would come between.
    write_text(result_channel, "Laenge");
    print_fire_resistance(b);
    write_line(result_channel, "next");
  });
  EXPECT_EQ(lines, (std::vector<std::string>{std::string("Laenge") + c.ending, "next"}));
}

const char* const r30 = "      (mind. R30 wird erreicht)";
const char* const r60 = "      (mind. R60 wird erreicht)";
const char* const r90 = "      (mind. R90 wird erreicht)";
// Without a class two blanks are still written and the line is still ended, so the listing goes on
// at the same place either way.
const char* const no_class = "  ";

// Neither type nor thickness can be ignored: 150 x 100 at 10 mm is R60 for type 3 but R30 for type
// 11, and type 2 at 150 x 150 falls from R60 at 20 mm to R30 at 40 mm. A long side does not make
// up for a short one: type 41 with 195 x 400 stays at R60, while 200 x 200 reaches R90.
INSTANTIATE_TEST_SUITE_P(
    cases, fire_resistance,
    ::testing::Values(fire_case{3, 10, 100, 100, r30}, fire_case{3, 10, 100, 150, r60},
                      fire_case{3, 10, 150, 100, r60}, fire_case{3, 10, 150, 150, r90},
                      fire_case{3, 10, 90, 400, no_class},
                      // 100 x 150, 150 x 100 and 200 x 150 match: the last, 60.
                      fire_case{11, 10, 250, 150, r60},
                      // The 20 mm group starts at 150 x 150.
                      fire_case{11, 20, 150, 100, no_class}, fire_case{11, 10, 150, 100, r30},
                      fire_case{11, 20, 200, 250, r90}, fire_case{41, 20, 200, 200, r90},
                      fire_case{41, 20, 195, 400, r60}, fire_case{31, 10, 200, 300, r90},
                      fire_case{1, 10, 150, 150, r60}, fire_case{2, 40, 150, 150, r30},
                      fire_case{2, 20, 150, 150, r60}, fire_case{42, 40, 200, 150, r60},
                      fire_case{42, 40, 200, 200, r90}, fire_case{42, 60, 100, 240, no_class}));

// ---------------------------------------------------------------------------
// Proposal block and the checks analog DIN EN 1337

// Type 31, 10 mm, 200 x 300 mm, no dowel, 12.5 N/mm2: 12.5 x 200 x 300 /
// 1000 = 750 kN, 750 x 1.4 = 1050; 12.5 x 1.4 = 17.5.
class proposal_block : public listing_writer {
 protected:
  void SetUp() override {
    listing_writer::SetUp();
    bearing_values& b = program_.bearing;
    b.bearing_type_code = 31;
    b.bearing_type_name = "LMW Baulager TYP F";
    b.bearing_thickness = 10;
    b.bearing_width = 200;
    b.bearing_length = 300;
    b.max_bearing_width = 250;
    // Raised from the 140 of the base fixture. A bearing length of 300 mm would exceed that and
    // bring the size warning into the listings expected below.
    b.max_bearing_length = 340;
    // Stress and force are given here, not computed, so they must be kept in step with the sides
    // by hand.
    b.allowable_stress = 12.5F;
    b.allowable_force = 750;
    b.rotation_class = 0.01F;
    // Stands in for the general part, which is not run here, and makes the block open with a blank
    // line.
    b.first_proposal_code = 222;
    set_load(300);
  }

  // Keeps the utilisation in step with the load, as the writer prints it without a calculation in
  // these tests: 300 / 750 x 100 = 40. The 750 repeats allowable_force from SetUp, so both have to
  // be changed together.
  void set_load(float vertical_load) {
    program_.bearing.vertical_load = vertical_load;
    program_.bearing.utilisation_percent = vertical_load / 750 * 100;
  }

  // One call yields the whole block: the fire remark on the length line, the stresses and forces,
  // the rotation class and, when they are met, the EN 1337 lines.
  std::vector<std::string> proposal() {
    return written([this] { write_trial_output(program_); });
  }
};

// Before the EN 1337 lines: 300 kN is 40 % of 750 kN.
const std::vector<std::string> proposal_300_kn = {
    " ",
    "Typ  LMW Baulager TYP F   Dicke 10 mm",
    std::string(52, '='),
    "    Lager Breite          200 mm",
    "    Lager Laenge = Tiefe  300 mm      (mind. R90 wird erreicht)",
    " ",
    "    zul. Spannung      k   12.50 N/mm2  d   17.50 N/mm2",
    "    zul. Auflagerkraft k  750.00 KN     d 1050.00 KN",
    "    " + std::string(51, '-'),
    "    vorh.Auflagerkraft k  300.00 KN  =  40 % Ausnutzung",
    "    Drehwinkel - Klasse betraegt  0.010 rad (Bogenmass)",
    " "};

TEST_F(proposal_block, worked_en1337_example_meets_every_check) {
  // Sigma = 300 000 / 60 000 = 5 N/mm2; S = 60 000 / (20 x 500) = 6;
  // G = 0.79: 1.4 G S = 6.636, 7 G = 5.53; 10 / 200 = 0.05 <= 0.25;
  // p = 0.7 x 5 = 3.5 against 1 + 300 / 200 = 2.5: no sliding.
  const std::vector<std::string> expected =
      joined({proposal_300_kn,
              {"    Nachweis analog DIN EN 1337 wird ebenso erfuellt:",
               "    Sigma =  5.00 < 1.4*G*S =  6.64 und < 7*G =  5.53 N/mm2",
               "    Knicken 10 / 200 =  0.05 < 0.25 der kleineren Lagerseite",
               "    Gleiten  3.50 > 1 + 300 / 200 =  2.50 fuer staendige Lasten", " "}});
  // The smaller of the two pressure limits governs, here 7 G = 5.53 and not 6.64, and 5.00 stays
  // below it.
  EXPECT_EQ(proposal(), expected);
  const bearing_values& b = program_.bearing;
  EXPECT_EQ(b.bearing_pressure, 5);
  EXPECT_EQ(b.shape_factor, 6);
  EXPECT_FLOAT_EQ(b.bearing_shear_modulus, 0.79F);
  EXPECT_FLOAT_EQ(b.shape_pressure_limit, 6.636F);
  EXPECT_FLOAT_EQ(b.modulus_pressure_limit, 5.53F);
  // 0 means that the sliding check raised no objection; 999 is stored when the bearing may slide.
  EXPECT_EQ(b.sliding_check_code, 0);
  // The class is also kept as a number in the bearing, beside the "mind. R90" text on the length
  // line.
  EXPECT_EQ(b.fire_resistance_class, 90);
}

TEST_F(proposal_block, at_100_kn_the_bearing_may_slide_and_no_en1337_lines_follow) {
  // p = 0.7 x 100 000 / 60 000 = 1.17 below 2.5.
  set_load(100);
  // One check that is not met drops the whole EN 1337 block, not just its own line, so the
  // expected listing ends with the blank line after the rotation class.
  std::vector<std::string> expected = proposal_300_kn;
  // Index 9 is the line with the present load: 100 / 750 x 100 = 13.3, printed as 13.
  expected[9] = "    vorh.Auflagerkraft k  100.00 KN  =  13 % Ausnutzung";
  EXPECT_EQ(proposal(), expected);
  EXPECT_EQ(program_.bearing.sliding_check_code, 999);
}

TEST_F(proposal_block, with_a_dowel_the_hole_line_stands_and_sliding_is_not_checked) {
  // 100 kN with one 16 mm dowel in a 30 mm hole: Sigma 1.67, no E4.
  set_load(100);
  // The same 100 kN fails the sliding check without a dowel. Here the dowel holds the bearing, so
  // the other two checks decide and the block appears without the "Gleiten" line.
  bearing_values& b = program_.bearing;
  b.dowel_count = 1;
  b.dowel_diameter = 16;
  b.dowel_hole_diameter = 30;
  std::vector<std::string> expected = proposal_300_kn;
  // Has to come before the insert below, which moves this line from index 9 to 10.
  expected[9] = "    vorh.Auflagerkraft k  100.00 KN  =  13 % Ausnutzung";
  // Index 4 is the length line, so the hole line lands directly after it and before the blank
  // line.
  expected.insert(expected.begin() + 5,
                  "    mit 1 * Bohrung D= 30 mm fuer 1 * Querkraft-Dorn mit D= 16 mm");
  // Sigma is taken over the full area, with the hole not deducted: 100 000 / 60 000 = 1.67.
  // Deducting the 706.86 mm2 of the hole would print 1.69.
  expected.insert(expected.end(),
                  {"    Nachweis analog DIN EN 1337 wird ebenso erfuellt:",
                   "    Sigma =  1.67 < 1.4*G*S =  6.64 und < 7*G =  5.53 N/mm2",
                   "    Knicken 10 / 200 =  0.05 < 0.25 der kleineren Lagerseite", " "});
  EXPECT_EQ(proposal(), expected);
}

TEST_F(proposal_block, equality_passes_every_en1337_check) {
  // Type 31 at 10 mm on 40 x 40 mm: 10 / 40 = 0.25 exactly; S = 1600 /
  // (20 x 80) = 1, 1.4 G S = 1.106. The load puts Sigma exactly on that
  // limit; a dowel holds the bearing.
  bearing_values& b = program_.bearing;
  b.bearing_width = 40;
  b.bearing_length = 40;
  b.dowel_count = 1;
  b.dowel_diameter = 6;
  b.dowel_hole_diameter = 20;
  // This run only fills shape_pressure_limit for the new size; its lines are dropped. The limit
  // depends on the sides and the thickness, not on the load, so it still holds after the load is
  // changed.
  written([&] { check_en1337(b); });
  // Turns the limit back into a load: 1.106 N/mm2 x 1600 mm2 / 1000 = 1.7696 kN. Working in long
  // double leaves a single rounding to 32 bits, so that the pressure can hit the limit exactly.
  b.vertical_load = static_cast<float>(static_cast<long double>(b.shape_pressure_limit) * 1.6);
  std::vector<std::string> lines = written([&] { check_en1337(b); });
  // Precondition of the case: if rounding moved the pressure off the limit, the lines below would
  // no longer show anything about equality.
  ASSERT_EQ(b.bearing_pressure, b.shape_pressure_limit);
  // The text keeps its "<" at equality. The four lines include no sliding line, because the dowel
  // is still set.
  EXPECT_EQ(lines, (std::vector<std::string>{
                       "    Nachweis analog DIN EN 1337 wird ebenso erfuellt:",
                       "    Sigma =  1.11 < 1.4*G*S =  1.11 und < 7*G =  5.53 N/mm2",
                       "    Knicken 10 / 40 =  0.25 < 0.25 der kleineren Lagerseite", " "}));

  // p exactly 1 + ratio: 200 x 200 mm (1 + 200 / 200 = 2) under 80 / 0.7
  // kN: p = 0.7 x 114.2857 x 1000 / 40 000 = 2 once stored.
  b.bearing_width = 200;
  b.bearing_length = 200;
  // Without a dowel the sliding check runs again, which this second half needs.
  b.dowel_count = 0;
  b.vertical_load = static_cast<float>(80 / 0.7);
  lines = written([&] { check_en1337(b); });
  EXPECT_EQ(b.sliding_check_code, 0);
  // Heading, Sigma, Knicken, Gleiten and the closing blank line. The count is asserted first
  // because index 3 is read next.
  ASSERT_EQ(lines.size(), 5U);
  EXPECT_EQ(lines[3], "    Gleiten  2.00 > 1 + 200 / 200 =  2.00 fuer staendige Lasten");
  EXPECT_TRUE(recorded_errors().empty());
}

TEST_F(proposal_block, later_proposals_start_with_the_separator) {
  // Any proposal after the first is set off by the separator, which comes before the usual blank
  // line and does not replace it.
  program_.bearing.first_proposal_code = 0;
  const std::vector<std::string> lines = proposal();
  ASSERT_GE(lines.size(), 2U);
  EXPECT_EQ(lines[0], "                - - -   oder   - - -");
  EXPECT_EQ(lines[1], " ");
}

// The 300 kN that bring the EN 1337 lines for type 31 bring none for these types, so the block has
// just the 12 lines of proposal_300_kn. Only the count and the last line are compared, since the
// fire class on the length line may differ by type.
TEST_F(proposal_block, types_3_2_and_42_end_with_the_blank_line) {
  for (const float type : {3.0F, 2.0F, 42.0F}) {
    program_.bearing.bearing_type_code = type;
    const std::vector<std::string> lines = proposal();
    ASSERT_EQ(lines.size(), proposal_300_kn.size()) << type;
    EXPECT_EQ(lines.back(), " ");
  }
}

// rotation_reduction_code tells why the rotation class was cut. 0 means it was not, while 111, 122
// and 1112 all lead to the same remark. The absent lines must not occur anywhere in the block.
struct remark_case {
  const char* name;
  float rotation_class;
  float rotation_reduction_code;
  float width;                              // mm; above W = 250 warns
  std::vector<std::string> expected_lines;  // in order, among the proposal's
  std::vector<std::string> absent_lines;
};

void PrintTo(const remark_case& c, std::ostream* os) { *os << c.name; }

// Builds on proposal_block, so each case starts from the complete 200 x 300 mm proposal and
// changes only the rotation values and the width.
class proposal_remarks : public proposal_block,
                         public ::testing::WithParamInterface<remark_case> {};

// Expected for a rotation class of 0, where the bearing is given no rotation to take up.
const std::string planarity_remark =
    " -> Erhoehte Anforderung an die Planparallelitaet der Bauteile!";
const std::string reduced_remark = " -> Drehwinkel - Klasse gegenueber den Eingabedaten reduziert!";
// Follows the length line when either side is larger than its largest size.
const std::string size_warning =
    "    ACHTUNG ! Lager groesser als max. Lagergroesse - Randabstand unterschritten !";

TEST_P(proposal_remarks, follow_the_rotation_line_or_the_length_line) {
  const remark_case& c = GetParam();
  bearing_values& b = program_.bearing;
  b.rotation_class = c.rotation_class;
  b.rotation_reduction_code = c.rotation_reduction_code;
  b.bearing_width = c.width;
  const std::vector<std::string> lines = proposal();
  // The position only moves forward, so the expected lines must come in the given order, though
  // others may lie between them. It stays on a match, so the same line listed twice in a row would
  // be met by a single one.
  std::size_t from = 0;
  for (const std::string& line : c.expected_lines) {
    while (from < lines.size() && lines[from] != line) ++from;
    EXPECT_LT(from, lines.size()) << line;
  }
  for (const std::string& line : c.absent_lines) {
    EXPECT_EQ(std::count(lines.begin(), lines.end(), line), 0) << line;
  }
}

// The class is printed with three decimals, so 0.0083333 shows as 0.008 and 0.0066667 as 0.007. In
// the last case 260 mm exceeds the 250 mm allowed and only the warning is added; stress and force
// stay as SetUp gave them.
INSTANTIATE_TEST_SUITE_P(
    cases, proposal_remarks,
    ::testing::Values(
        remark_case{
            "rotation class 0",
            0,
            0,
            200,
            {"    Drehwinkel - Klasse betraegt  0.000 rad (Bogenmass)", planarity_remark, " "},
            {reduced_remark, size_warning}},
        remark_case{"cut by the table of types 3 and 31",
                    0.0083333F,
                    111,
                    200,
                    {"    Drehwinkel - Klasse betraegt  0.008 rad (Bogenmass)", reduced_remark},
                    {planarity_remark}},
        remark_case{"cut by the table of type 2",
                    0.0066667F,
                    122,
                    200,
                    {"    Drehwinkel - Klasse betraegt  0.007 rad (Bogenmass)", reduced_remark},
                    {}},
        remark_case{"cut by the type's limit", 0.01F, 1112, 200, {reduced_remark}, {}},
        // A bearing wider than W = 250 mm (the 50 mm least size on a narrow support).
        remark_case{"wider than the largest width",
                    0.01F,
                    0,
                    260,
                    {"    Lager Laenge = Tiefe  300 mm      (mind. R90 wird erreicht)",
                     size_warning, " ", "    zul. Spannung      k   12.50 N/mm2  d   17.50 N/mm2"},
                    {reduced_remark}}));

TEST_F(proposal_block, warns_for_a_length_above_the_largest_length_too) {
  // One millimetre below the length of 300 is enough, while the width of 200 stays within its 250.
  // This shows that the length is compared on its own.
  program_.bearing.max_bearing_length = 299;
  const std::vector<std::string> lines = proposal();
  ASSERT_GT(lines.size(), 5U);
  EXPECT_EQ(lines[5], size_warning);
}

// ---------------------------------------------------------------------------
// No-solution block

struct no_solution_case {
  // The two flags say which of the optional hints the block must contain; the rest of its text is
  // fixed.
  const char* name;
  float horizontal_load, vertical_load;  // kN
  float thickness;                       // mm of the last trial
  bool load_line, thickness_line;
};

void PrintTo(const no_solution_case& c, std::ostream* os) { *os << c.name; }

class no_solution_block : public listing_writer,
                          public ::testing::WithParamInterface<no_solution_case> {};

TEST_P(no_solution_block, names_what_to_change) {
  const no_solution_case& c = GetParam();
  bearing_values& b = program_.bearing;
  b.horizontal_load = c.horizontal_load;
  b.vertical_load = c.vertical_load;
  b.bearing_thickness = c.thickness;
  // The line after the dashes is empty, while the first and the last line hold one blank.
  // Comparing bytes below keeps the two kinds apart.
  std::vector<std::string> expected = {
      " ",
      "    Es ist zu der vorh. Geometrie und Belastung",
      "    keine Lagerbemessung moeglich!",
      "    ------------------------------",
      "",
      "    ggf. muessen die Auflagerflaechen vergroessert werden !"};
  // Expected when the horizontal load is more than a tenth of the vertical load: 10.1 / 100 =
  // 0.101 brings the hint, 10 / 100 does not.
  if (c.load_line) {
    expected.push_back("    oder die Horizontal Last verringern ! (evtl. ausschliessen)");
  }
  // Asked for at 20 and 60 mm but not at 10 mm. It does not depend on the loads and comes after
  // the load hint when both are given.
  if (c.thickness_line) {
    expected.push_back("    oder die Lager-Dicke verringern ! (z.B. auf 5 oder 10 mm)");
  }
  expected.push_back(" ");
  written([this] { write_no_solution_block(program_); });
  EXPECT_EQ(read_bytes("ergebnis.003"), crlf_lines(expected));
}

INSTANTIATE_TEST_SUITE_P(cases, no_solution_block,
                         ::testing::Values(
                             // 10 / 100 is exactly 0.1, not above the 32-bit 0.1.
                             no_solution_case{"H / V exactly 0.1", 10, 100, 60, false, true},
                             no_solution_case{"H / V 0.101", 10.1F, 100, 60, true, true},
                             no_solution_case{"thickness 10", 0, 100, 10, false, false},
                             no_solution_case{"thickness 20", 0, 100, 20, false, true},
                             // Without vertical load: any horizontal load counts, none does not.
                             no_solution_case{"V 0 with H", 5, 0, 60, true, true},
                             no_solution_case{"V 0 without H", 0, 0, 60, false, true}));

// ---------------------------------------------------------------------------
// Plans

struct plan_case {
  // The names give the number of holes and the shape: wide when the length exceeds the width, tall
  // when it is smaller, square when both are equal.
  const char* name;
  float dowel_diameter, dowel_count;
  float width, length;             // mm
  std::vector<std::string> lines;  // the plan without its closing " "
};

void PrintTo(const plan_case& c, std::ostream* os) { *os << c.name; }

class plan_sketch : public listing_writer, public ::testing::WithParamInterface<plan_case> {};

// Compares the plan character by character, including the blank that ends some of the rows below
// the one with the width.
TEST_P(plan_sketch, draws_the_frame_holes_and_sizes) {
  const plan_case& c = GetParam();
  bearing_values& b = program_.bearing;
  b.dowel_diameter = c.dowel_diameter;
  b.dowel_count = c.dowel_count;
  b.bearing_width = c.width;
  b.bearing_length = c.length;
  std::vector<std::string> expected = c.lines;
  // The closing blank line comes even when nothing is drawn, so for a dowel count of 3 it is the
  // whole output.
  expected.push_back(" ");
  EXPECT_EQ(written([this] { bearing_plan_sketch(program_); }), expected);
}

// Left margin of the plans. In the square plans with 2 and 4 holes the length above the frame
// starts one column further right, hence their blanks(47).
const std::string b46 = blanks(46);

// The length stands above the frame and the width to its right. Holes need both a count and a real
// diameter: 0 with a count of 4 and 1111 with a count of 1 draw an empty frame. Two holes lie side
// by side in a wide plan, one above the other in a tall one and on the diagonal in a square one.
// Sizes are rounded to whole millimetres in four places, so 99.6 prints as 100 and 1200 takes up
// one of the leading blanks.
INSTANTIATE_TEST_SUITE_P(
    cases, plan_sketch,
    ::testing::Values(
        // The worked plan: 300 long, 200 wide, one dowel.
        plan_case{
            "1 wide",
            16,
            1,
            200,
            300,
            {b46 + "  300 mm", b46 + "#########", b46 + "#   O   #  200 mm", b46 + "#########"}},
        plan_case{
            "friction wide",
            1111,
            1,
            200,
            300,
            {b46 + "  300 mm", b46 + "#########", b46 + "#       #  200 mm", b46 + "#########"}},
        plan_case{"none square",
                  0,
                  4,
                  150,
                  150,
                  {b46 + "  150 mm", b46 + "#####", b46 + "#   #  150 mm", b46 + "#####"}},
        plan_case{"none tall",
                  0,
                  0,
                  250,
                  140,
                  {b46 + "  140 mm", b46 + "#######", b46 + "#     #", b46 + "#     #  250 mm",
                   b46 + "#     #", b46 + "#######"}},
        plan_case{"1 square",
                  20,
                  1,
                  100,
                  100,
                  {b46 + "  100 mm", b46 + "#####", b46 + "# O #  100 mm", b46 + "#####"}},
        plan_case{"1 tall",
                  25,
                  1,
                  200,
                  125,
                  {b46 + "  125 mm", b46 + "#######", b46 + "#     #", b46 + "#  O  #  200 mm",
                   b46 + "#     #", b46 + "#######"}},
        plan_case{
            "2 wide",
            20,
            2,
            99.6F,
            1200,
            {b46 + " 1200 mm", b46 + "#########", b46 + "# O   O #  100 mm", b46 + "#########"}},
        plan_case{"2 square",
                  20,
                  2,
                  200,
                  200,
                  {blanks(47) + "  200 mm", b46 + "######", b46 + "#  O #  200 mm", b46 + "# O  # ",
                   b46 + "######"}},
        plan_case{"2 tall",
                  20,
                  2,
                  300,
                  200,
                  {b46 + "  200 mm", b46 + "#######", b46 + "#  O  #", b46 + "#     #  300 mm",
                   b46 + "#  O  #", b46 + "#######"}},
        plan_case{"4 wide",
                  28,
                  4,
                  300,
                  400,
                  {b46 + "  400 mm", b46 + "#########", b46 + "# O   O #  300 mm",
                   b46 + "# O   O # ", b46 + "#########"}},
        plan_case{"4 square",
                  37,
                  4,
                  400,
                  400,
                  {blanks(47) + "  400 mm", b46 + "#######", b46 + "# O O #  400 mm",
                   b46 + "# O O # ", b46 + "#######"}},
        plan_case{"4 tall",
                  28,
                  4,
                  400,
                  300,
                  {b46 + "  300 mm", b46 + "#######", b46 + "# O O #", b46 + "#     #  400 mm",
                   b46 + "# O O #", b46 + "#######"}},
        plan_case{"dowel count 3 draws nothing", 20, 3, 200, 300, {}}));

}  // namespace

// The verdict rules V1 to V22: which blocks each girder gets, in which
// order, and how often the top flange is designed.
#include "stability_verdict.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "folder_test_support.h"
#include "listing_test_support.h"

namespace {

// A stand-in for the top-flange design: one marker line per call.
int top_flange_calls = 0;
// Shared by the stub and lines_of, so the place of the top-flange call is compared within the
// listing like the text of any other block.
constexpr char top_flange_marker[] = "<Obergurtbewehrung>";
// Handed to buckling_verdict_cascade in place of the real design. It writes to result_channel, so
// that channel must be open when the cascade runs, and it leaves the girder untouched, so no
// result here depends on a bending design.
void count_top_flange(girder_program&) {
  ++top_flange_calls;
  write_line(result_channel, top_flange_marker);
}

// The pieces a listing is built from. A case names them in the order expected in the file, and
// lines_of turns each into its text.
enum class block { top_flange, ec2, en1992, wall_plate, head, ist, knapp, nicht };

// The texts are compared byte for byte, so trailing blanks and column widths count. The numbers in
// them are fixed and belong to the inputs set by girder_where_nothing_holds, ec2_holds and
// en1992_holds: change one of those and the matching line here must change too. Each rule of
// dashes is as long as the title above it, for example 59 characters under the EC 2 title.
std::vector<std::string> lines_of(block b) {
  switch (b) {
    case block::top_flange:
      return {top_flange_marker};
    case block::ec2:
      // l_zul_ec2 21, L 20, h_zul_ec2 150, girder_depth 120.
      return {"Kippsicherheitsnachweis fuer Gabellagerung nach EC 2 Teil 1", std::string(59, '-'),
              "Zul.Laenge = 35 * Obergurtbreite  21.00 m < Vorh.Laenge  20.00 m ",
              "Zul.Hoehe = 2.5 * Obergurtbreite 150.0 cm < Vorh.Hoehe  120.0 cm ", " "};
    case block::en1992:
      // l_zul_transient 20.63, h_zul_transient 140.
      return {"Kippsicherheitsnachweis fuer Gabellagerung nach DIN EN 1992-1-1",
              std::string(63, '-'),
              "Zul.Laenge vorueberg. Situation   20.63 m < Vorh.Laenge  20.00 m ",
              "Zul.Hoehe = 3.5 * Obergurtbreite 140.0 cm < Vorh.Hoehe  120.0 cm ", " "};
    // The ratio is the length_width_ratio of the base girder, which no case alters.
    case block::wall_plate:
      // length_width_ratio 40.
      return {"Kippsicherheitsnachweis fuer punktgestuetzte Wandscheibe VORSCHLAG",
              std::string(66, '-'), "Laenge / Breite =  40.0 < 45", " "};
    case block::head:
      return {"Ergebnis und Beurteilung", std::string(24, '-')};
    case block::ist:
      return {"Kippsicherheit IST gewaehrleistet. Obergurt und Obergurt-",
              "bewehrung brauchen zur Kippsicherheit nicht herangezogen",
              "zu werden. Es sind  keine  weiteren Massnahmen erf."};
    case block::knapp:
      return {"Kippsicherheit ist KNAPP gewaehrleistet. Obergurt und",
              "Obergurtbewehrung muessen zur Kippsicherheit herange-",
              "zogen werden. Es sind keine weiteren Massnahmen erf."};
    case block::nicht:
      return {"Kippsicherheit ist NICHT gewaehrleistet !",
              "Nach Moeglichkeit den Binderquerschnitt vergroessern.",
              "Es sind weitere Massnahmen zur Kippsicherung erf. Vorschlag",
              "in der Dachebene Schubfelder oder Verbaende etc. ausbilden."};
  }
  // Each enumerator returns above; this serves only a value outside the enumeration and ends the
  // function properly for the compiler.
  return {};
}

// A girder on which no rule holds by itself: L 20 m, girder depth 120 cm
// (H itself at 999: the verdict reads the girder depth), required width 100
// cm against a top width of 10 cm, both limits too short and too low,
// ratios 3, an I-section without wall-plate route.
void girder_where_nothing_holds(girder_program& p, float kipp_safety) {
  p.girder.L = 20;
  p.deflection.girder_depth = 120;
  p.section.sec_d = 999;
  // The limits below are set directly and not derived from this width. A case that widens the
  // flange therefore changes only the comparison with b_required and leaves both limits too small.
  p.girder.top_width = 10;
  p.girder.shape_type = shape_i_section;
  p.girder.wall_plate_code = wall_plate_none;
  // Already below the 45 of the wall-plate line, so changing to a rectangle with code 222 is
  // enough for V5 to hold at safety 1.5; on the I-section it has no effect.
  p.girder.length_width_ratio = 40;
  buckling_values& k = p.buckling;
  k.kipp_safety = kipp_safety;
  // With 100 the top width in cm reads directly as a percentage of the required width: the cases
  // use 80 for V7, 70 for V14 and 60 for V15.
  k.b_required = 100;
  k.l_zul_ec2 = 5;
  k.h_zul_ec2 = 25;
  // Well above the largest ratio any case relies on, which is 1.5 for V18. The same goes for
  // en1992_ratio, where the largest is 1.3 for V19.
  k.ec2_ratio = 3;
  k.l_zul_transient = 5;
  k.h_zul_transient = 35;
  k.en1992_ratio = 3;
}

// Both limits have to exceed the girder: 21 m against L 20 m and 150 cm against a depth of 120 cm.
void ec2_holds(girder_program& p) {
  p.buckling.l_zul_ec2 = 21;
  p.buckling.h_zul_ec2 = 150;
}
// Raises only the transient limits, 20.63 m over 20 m and 140 cm over 120 cm. The EC 2 limits stay
// at 5 m and 25 cm, so V3 does not hold and V4 is reached.
void en1992_holds(girder_program& p) {
  p.buckling.l_zul_transient = 20.63F;
  p.buckling.h_zul_transient = 140;
}
// Shape and code are set together because the cases show the verdict depending on both: at safety
// 45 the codes 222 and 333 end in V1, while wall_plate_none goes on to V3.
void rectangle(girder_program& p, float wall_plate_code) {
  p.girder.shape_type = shape_rectangle;
  p.girder.wall_plate_code = wall_plate_code;
}

struct verdict_case {
  const char* name;
  float kipp_safety;
  // A plain function pointer: the named helpers fit it, and so do the lambdas in the table as long
  // as they capture nothing.
  void (*adjust)(girder_program&);
  int rule;
  // The complete listing in order, including the top-flange marker; the expected number of design
  // calls is counted from it.
  std::vector<block> blocks;
};

// GoogleTest finds this by argument-dependent lookup and shows the case name in failure messages
// instead of the raw bytes of the struct.
void PrintTo(const verdict_case& c, std::ostream* os) { *os << c.name; }

class verdict : public in_temporary_folder, public ::testing::WithParamInterface<verdict_case> {};

TEST_P(verdict, blocks_in_order) {
  const verdict_case& c = GetParam();
  girder_program program;
  // The base girder must come first, since the adjustment overwrites some of its values.
  girder_where_nothing_holds(program, c.kipp_safety);
  c.adjust(program);
  // The counter is a global shared by all cases run in one process, so it is reset before each
  // cascade.
  top_flange_calls = 0;
  open_file("ergebnis.003", file_mode::writing, result_channel);
  const int rule = buckling_verdict_cascade(program, count_top_flange);
  // Closed before the file is read back, so that everything written is in it.
  close_file(result_channel);
  std::vector<std::string> expected;
  int head_count = 0;
  int top_flange_count = 0;
  for (const block b : c.blocks) {
    const std::vector<std::string> lines = lines_of(b);
    expected.insert(expected.end(), lines.begin(), lines.end());
    head_count += b == block::head ? 1 : 0;
    top_flange_count += b == block::top_flange ? 1 : 0;
  }
  // Checks the table rather than the program: a case listing no verdict head, or two, is a
  // mistyped case and stops here.
  ASSERT_EQ(head_count, 1);
  EXPECT_EQ(rule, c.rule);
  // Comparing the whole file also catches an extra block, a missing one or a wrong order, even
  // when the rule number is right.
  EXPECT_EQ(read_bytes("ergebnis.003"), crlf_lines(expected));
  EXPECT_EQ(top_flange_calls, top_flange_count);
  // The mark is expected only for the early design below safety 2. At safety 2 and V14 the design
  // is called once as well, late, yet the mark stays 0.
  EXPECT_EQ(program.top_flange.top_flange_done, c.kipp_safety < 2 ? 111.0F : 0.0F);
}

// For cases that want the base girder as it is; the test calls adjust without checking for null.
void unchanged(girder_program&) {}

using b = block;
// Each case starts from a girder on which nothing holds and changes only what its rule needs, so
// the returned number shows which rule took it. The safety matters as much as the geometry: an EC
// 2 ratio of 1.2 is IST by V10 at safety 20, while 1.3 is KNAPP by V16 at safety 3.
INSTANTIATE_TEST_SUITE_P(
    rules, verdict,
    ::testing::Values(
        verdict_case{"V1 safety 40 on an I-section", 40, unchanged, 1, {b::head, b::ist}},
        // A rectangle with code 111 skips V1 and is judged from V3 on.
        verdict_case{"V1 skipped by a rectangle without wall-plate route",
                     45,
                     [](girder_program& p) {
                       // The same safety 45 gives V1 for the codes 222 and 333 below, so the code
                       // alone makes the difference here.
                       rectangle(p, wall_plate_none);
                       ec2_holds(p);
                     },
                     3,
                     {b::ec2, b::head, b::ist}},
        verdict_case{"V1 rectangle 222",
                     45,
                     [](girder_program& p) { rectangle(p, 222); },
                     1,
                     {b::head, b::ist}},
        verdict_case{"V1 rectangle 333",
                     45,
                     [](girder_program& p) { rectangle(p, 333); },
                     1,
                     {b::head, b::ist}},
        // Safety 2 is not below 2: the top flange comes late, before the head.
        verdict_case{"safety 2, late top flange, V14",
                     2,
                     [](girder_program& p) { p.girder.top_width = 70; },
                     14,
                     {b::top_flange, b::head, b::knapp}},
        verdict_case{"safety 1.5, early top flange, V3",
                     1.5F,
                     ec2_holds,
                     3,
                     {b::top_flange, b::ec2, b::head, b::ist}},
        verdict_case{"safety 1.5, early top flange, V4",
                     1.5F,
                     en1992_holds,
                     4,
                     {b::top_flange, b::en1992, b::head, b::ist}},
        verdict_case{"safety 1.5, early top flange, V5",
                     1.5F,
                     [](girder_program& p) { rectangle(p, 222); },
                     5,
                     {b::top_flange, b::wall_plate, b::head, b::ist}},
        verdict_case{
            "safety 1.5, nothing holds", 1.5F, unchanged, 22, {b::top_flange, b::head, b::nicht}},
        // Below 2 no rule from V6 on gives IST or KNAPP, however wide.
        verdict_case{"safety 1.99 with a wide flange and small ratios",
                     1.99F,
                     [](girder_program& p) {
                       // Width 100 meets 0.9 x 100 = 90, and both ratios of 1 lie below the 1.1
                       // and 1.05 that suffice at safety 5. Only the safety of 1.99 stands against
                       // IST.
                       p.girder.top_width = 100;
                       p.buckling.ec2_ratio = 1;
                       p.buckling.en1992_ratio = 1;
                     },
                     22,
                     {b::top_flange, b::head, b::nicht}},
        // 0.9 x 40 is 36.0000000000000008 in long double, 36 as 32 bits.
        verdict_case{"V6 top width exactly 0.9 x b_required",
                     5,
                     [](girder_program& p) {
                       p.buckling.b_required = 40;
                       p.girder.top_width = 36;
                     },
                     6,
                     {b::head, b::ist}},
        verdict_case{"V6 missed by safety 4.99, V14",
                     4.99F,
                     [](girder_program& p) {
                       // The same widths as in the V6 case, so the drop from safety 5 to 4.99
                       // alone turns IST into KNAPP and adds the top-flange design.
                       p.buckling.b_required = 40;
                       p.girder.top_width = 36;
                     },
                     14,
                     {b::top_flange, b::head, b::knapp}},
        verdict_case{
            "V7", 20, [](girder_program& p) { p.girder.top_width = 80; }, 7, {b::head, b::ist}},
        // 1.1 as 32 bits is 1.10000002: a ratio of that value is "at most".
        verdict_case{"V8 ratio exactly the 32-bit 1.1",
                     5,
                     [](girder_program& p) { p.buckling.ec2_ratio = 1.1F; },
                     8,
                     {b::head, b::ist}},
        verdict_case{"V9 ratio exactly the 32-bit 1.05",
                     5,
                     [](girder_program& p) { p.buckling.en1992_ratio = 1.05F; },
                     9,
                     {b::head, b::ist}},
        verdict_case{"V10",
                     20,
                     [](girder_program& p) { p.buckling.ec2_ratio = 1.2F; },
                     10,
                     {b::head, b::ist}},
        verdict_case{"V11",
                     20,
                     [](girder_program& p) { p.buckling.en1992_ratio = 1.1F; },
                     11,
                     {b::head, b::ist}},
        verdict_case{
            "V12", 20, [](girder_program& p) { rectangle(p, 333); }, 12, {b::head, b::ist}},
        verdict_case{"V15",
                     5,
                     [](girder_program& p) { p.girder.top_width = 60; },
                     15,
                     {b::top_flange, b::head, b::knapp}},
        verdict_case{"V16 safety 3, ratio 1.3, narrow flange",
                     3,
                     [](girder_program& p) { p.buckling.ec2_ratio = 1.3F; },
                     16,
                     {b::top_flange, b::head, b::knapp}},
        verdict_case{"V17",
                     2,
                     [](girder_program& p) { p.buckling.en1992_ratio = 1.2F; },
                     17,
                     {b::top_flange, b::head, b::knapp}},
        verdict_case{"V18",
                     5,
                     [](girder_program& p) { p.buckling.ec2_ratio = 1.5F; },
                     18,
                     {b::top_flange, b::head, b::knapp}},
        verdict_case{"V19",
                     5,
                     [](girder_program& p) { p.buckling.en1992_ratio = 1.3F; },
                     19,
                     {b::top_flange, b::head, b::knapp}},
        verdict_case{"V20 rectangle 333, safety 10",
                     10,
                     [](girder_program& p) { rectangle(p, 333); },
                     20,
                     {b::top_flange, b::head, b::knapp}},
        verdict_case{"V21 rectangle 111, safety 25",
                     25,
                     [](girder_program& p) { rectangle(p, wall_plate_none); },
                     21,
                     {b::top_flange, b::head, b::knapp}},
        verdict_case{"V22 rectangle 333, safety 4.99",
                     4.99F,
                     [](girder_program& p) { rectangle(p, 333); },
                     22,
                     {b::top_flange, b::head, b::nicht}}));

}  // namespace

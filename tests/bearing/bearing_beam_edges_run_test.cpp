// Whole runs at the edges of the beam height and the notch: a notch that
// leaves exactly 12 cm of the beam, decided on the decimals typed, is
// designed; a beam height below 0, or of 0 under a notch, and a notch below
// 0 are refused on their own line.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "bearing_run_fixture.h"
#include "listing_test_support.h"
#include "screen_words.h"
#include "stale_result_files.h"

namespace {

// The sample support (20 cm long, 30 cm wide, 250 kN, H 25 kN, rotation 10
// per mille) under a beam height and a notch as typed. A designed row lists
// the lines it must hold and the CAD file's beam height and notch (lines 33
// and 35, as typed); a refused row the message of its line and a text the
// screen must not show.
struct beam_edge {
  const char* name;
  const char* height;
  const char* notch;
  std::vector<std::string> listed;  // designed: listing lines
  const char* cad_height;
  const char* cad_notch;
  std::string message;  // refused: the message, whole
  const char* absent;   // refused: not on the screen
};

void PrintTo(const beam_edge& c, std::ostream* os) { *os << c.name; }

// Loops of a 12 cm nib: lever arm (12 - 8) / 100 = 0.04 m; 250 x 0.2 / 0.8
// / 0.04 / (500 / 10 / 1.75) = 54.6875 cm2.
const char* const nib_12_loops = "    Horizontale Schlaufen  mit erf. AS = 54.7 cm2";
const std::string too_deep_end =
    " cm hohen Traeger bleiben ueber der Ausklinkung mindestens 12 cm, eine kleinere Resthoehe "
    "wird nicht bemessen";
const std::string negative_notch_end =
    " - mindestens 0 cm (0 ohne Ausklinkung): eine Ausklinkung darf nicht negativ sein";

const beam_edge beam_edges[] = {
    // 32.1 - 12 = 20.1: the binary difference (20.0999985) lay below the
    // stored 20.1 and refused it.
    {"32.1 notch 20.1",
     "32.1",
     "20.1",
     {"    Traegerhoehe am Auflager=   32 cm             ####",
      "    Hoehe der Ausklinkung   =   20 cm                # ", nib_12_loops},
     " 32.1 ",
     " 20.1 ",
     "",
     ""},
    // 16.3 - 12 = 4.3: the binary difference 4.2999992 lay below 4.3000002.
    {"16.3 notch 4.3",
     "16.3",
     "4.3",
     {"    Traegerhoehe am Auflager=   16 cm             ####",
      "    Hoehe der Ausklinkung   =    4 cm                # ", nib_12_loops},
     " 16.3 ",
     " 4.3 ",
     "",
     ""},
    // No beam height at a plain support: a value left out, designed as
    // before (the plain support prints the 0).
    {"0 plain",
     "0",
     "0",
     {"Traegerauflager", "    Traegerhoehe am Auflager=    0 cm             #"},
     " 0 ",
     " 0 ",
     "",
     ""},
    // The notch at 0 and at the magnitudes of the refused rows below: a
    // plain end, and a notched end of 5 cm (the sample's 30 cm is the
    // sample listing).
    {"80 notch 0",
     "80",
     "0",
     {"Traegerauflager", "    Traegerhoehe am Auflager=   80 cm             #"},
     " 80 ",
     " 0 ",
     "",
     ""},
    {"80 notch 5",
     "80",
     "5",
     {"Ausgeklinkte Traegerenden", "    Traegerhoehe am Auflager=   80 cm             ####",
      "    Hoehe der Ausklinkung   =    5 cm                # "},
     " 80 ",
     " 5 ",
     "",
     ""},
    // A negative notch would design the plain end of 0 without a word.
    {"80 notch -5",
     "80",
     "-5",
     {},
     "",
     "",
     "Zeile 11 (Ausklinkungshoehe [cm]): -5" + negative_notch_end,
     "Zeile 9 ("},
    {"80 notch -30",
     "80",
     "-30",
     {},
     "",
     "",
     "Zeile 11 (Ausklinkungshoehe [cm]): -30" + negative_notch_end,
     "Zeile 9 ("},
    {"32.1 notch 20.2",
     "32.1",
     "20.2",
     {},
     "",
     "",
     "Zeile 11 (Ausklinkungshoehe [cm]): 20.2 - hoechstens 20.1 cm: vom 32.1" + too_deep_end,
     "Zeile 9 ("},
    {"-80 plain",
     "-80",
     "0",
     {},
     "",
     "",
     "Zeile 9 (Traegerhoehe [cm]): -80 - mindestens 0 cm: eine negative Traegerhoehe wird nicht "
     "bemessen",
     "Zeile 11 ("},
    // With a notch the beam height is named, with the least height the notch
    // needs (30 + 12 = 42 cm); the notch is not judged on its own.
    {"-80 notch 30",
     "-80",
     "30",
     {},
     "",
     "",
     "Zeile 9 (Traegerhoehe [cm]): -80 - mindestens 42 cm bei der Ausklinkung von 30 cm (Zeile "
     "11): ueber der Ausklinkung muessen mindestens 12 cm bleiben, eine negative Traegerhoehe "
     "wird nicht bemessen",
     "Zeile 11 ("},
    // 20.1 + 12 = 32.1 cm.
    {"0 notch 20.1",
     "0",
     "20.1",
     {},
     "",
     "",
     "Zeile 9 (Traegerhoehe [cm]): 0 - mindestens 32.1 cm bei der Ausklinkung von 20.1 cm (Zeile "
     "11): ueber der Ausklinkung muessen mindestens 12 cm bleiben, ohne Traegerhoehe (0) wird "
     "nur ohne Ausklinkung bemessen",
     "Zeile 11 ("},
};

class bearing_beam_edge_run : public bearing_run,
                              public ::testing::WithParamInterface<beam_edge> {};

TEST_P(bearing_beam_edge_run, designs_or_refuses_on_the_line_of_the_value) {
  const beam_edge& c = GetParam();
  write_support(c.height, c.notch, "20", "30", "250", "25", "10");
  const bool refused = !c.message.empty();
  if (refused) {
    plant_stale_result_files(folder_, result_files);
  } else {
    folder_.write_file("kv-lager.jpg", "old picture");
  }
  const program_run_result result = run();
  const std::string& screen = result.standard_output;
  if (!refused) {
    EXPECT_EQ(result.exit_status, 0) << screen;
    const std::vector<std::string> lines = read_lines("ergebnis.003");
    for (const std::string& line : c.listed) EXPECT_TRUE(has_line(lines, line)) << line;
    const std::vector<std::string> cad = read_lines("kv_lager.aus");
    ASSERT_EQ(cad.size(), 48U);
    EXPECT_EQ(cad[32], c.cad_height);
    EXPECT_EQ(cad[34], c.cad_notch);
    return;
  }
  EXPECT_EQ(result.exit_status, 2);
  EXPECT_TRUE(words_in_order(
      screen, {"Eingabe-Fehler in kv_lager.inp", c.message, "Es wird kein Lager berechnet."}));
  EXPECT_EQ(screen_words(screen).find(c.absent), std::string::npos) << screen;
  EXPECT_EQ(occurrences(screen, "ACHTUNG ! Fehler"), 0);
  expect_result_files_gone(folder_, result_files);
}

INSTANTIATE_TEST_SUITE_P(cases, bearing_beam_edge_run, ::testing::ValuesIn(beam_edges));

}  // namespace

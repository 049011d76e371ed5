// The refusal of typed values that the bearing design cannot take as typed:
// each a fault of "kv_lager.inp" on the line of its value.
#include "bearing_refusal.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The sample support with its lines and labels: beam 80 cm, notch 30 cm,
// 20 cm long, 30 cm wide, rotation 10 per mille; nothing refused.
bearing_typed_values designable_support() {
  bearing_typed_values typed;
  typed.beam_height = {"Traegerhoehe:", 9, 80};
  typed.notch_height = {"Ausklinkung:", 11, 30};
  typed.support_length = {"Auflagerlaenge:", 13, 20};
  typed.support_width = {"Auflagerbreite:", 15, 30};
  typed.rotation_angle = {"Verdrehung:", 21, 10};
  return typed;
}

// The messages as the refusal shows them, in the order gathered.
std::vector<std::string> refused_texts(const bearing_typed_values& typed) {
  input_faults faults;
  gather_refused_bearing_input(typed, faults);
  std::vector<std::string> texts;
  for (const input_fault& fault : faults.found) texts.push_back(fault_text(fault));
  return texts;
}

// A notch above 0 that leaves less than 12 cm of the beam is refused, not
// reduced; the bound itself and a notch left out are designed. The bound is
// the typed height minus 12 in decimals: in binary, the stored 32.1 - 12
// (20.0999985) lies below the stored 20.1 (20.1000004), and the stored
// 16.3 - 12 (4.2999992) below the stored 4.3 (4.3000002).
TEST(gather_refused_bearing_input, beam_height_and_notch) {
  const std::string too_deep_end =
      " cm hohen Traeger bleiben ueber der Ausklinkung mindestens 12 cm, eine kleinere "
      "Resthoehe wird nicht bemessen";
  const std::string negative_notch_end =
      " - mindestens 0 cm (0 ohne Ausklinkung): eine Ausklinkung darf nicht negativ sein";
  const struct {
    float beam_height, notch_height;
    std::vector<std::string> lines;
  } cases[] = {
      {80, 68, {}},
      {80, 0, {}},
      {10, 0, {}},
      {0, 0, {}},       // no beam height at a plain support: left out
      {80, -0.0F, {}},  // an exact -0 is the 0 of a plain end
      // A negative notch is refused on its own line whatever the beam
      // height: it would design a plain support.
      {80, -5, {"Zeile 11 (Ausklinkung): -5" + negative_notch_end}},
      {80, -0.01F, {"Zeile 11 (Ausklinkung): -0.01" + negative_notch_end}},
      {10, -5, {"Zeile 11 (Ausklinkung): -5" + negative_notch_end}},
      {0, -5, {"Zeile 11 (Ausklinkung): -5" + negative_notch_end}},
      {32.1F, 20.1F, {}},  // 32.1 - 12 = 20.1 exactly
      {16.3F, 4.3F, {}},   // 16.3 - 12 = 4.3 exactly
      {12.1F, 0.1F, {}},
      {32.1F,
       20.2F,
       {"Zeile 11 (Ausklinkung): 20.2 - hoechstens 20.1 cm: vom 32.1" + too_deep_end}},
      {16.3F, 4.31F, {"Zeile 11 (Ausklinkung): 4.31 - hoechstens 4.3 cm: vom 16.3" + too_deep_end}},
      {80, 70, {"Zeile 11 (Ausklinkung): 70 - hoechstens 68 cm: vom 80" + too_deep_end}},
      {80, 68.5F, {"Zeile 11 (Ausklinkung): 68.5 - hoechstens 68 cm: vom 80" + too_deep_end}},
      {10,
       5,
       {"Zeile 11 (Ausklinkung): 5 - der Traeger ist nur 10 cm hoch: ueber einer Ausklinkung "
        "muessen mindestens 12 cm bleiben, er wird nur ohne Ausklinkung (0) bemessen"}},
      {12,
       0.5F,
       {"Zeile 11 (Ausklinkung): 0.5 - der Traeger ist nur 12 cm hoch: ueber einer Ausklinkung "
        "muessen mindestens 12 cm bleiben, er wird nur ohne Ausklinkung (0) bemessen"}},
      // The beam height itself (line 9): negative, or 0 under a notch; the
      // notch is then not judged on its own.
      {-80,
       0,
       {"Zeile 9 (Traegerhoehe): -80 - mindestens 0 cm: eine negative Traegerhoehe wird "
        "nicht bemessen"}},
      {-0.5F,
       -5,
       {"Zeile 9 (Traegerhoehe): -0.5 - mindestens 0 cm: eine negative Traegerhoehe "
        "wird nicht bemessen",
        "Zeile 11 (Ausklinkung): -5" + negative_notch_end}},
      {-80,
       30,
       {"Zeile 9 (Traegerhoehe): -80 - mindestens 42 cm bei der Ausklinkung von 30 cm (Zeile "
        "11): ueber der Ausklinkung muessen mindestens 12 cm bleiben, eine negative "
        "Traegerhoehe wird nicht bemessen"}},
      {0,
       20.1F,
       {"Zeile 9 (Traegerhoehe): 0 - mindestens 32.1 cm bei der Ausklinkung von 20.1 cm (Zeile "
        "11): ueber der Ausklinkung muessen mindestens 12 cm bleiben, ohne Traegerhoehe (0) "
        "wird nur ohne Ausklinkung bemessen"}},
  };
  for (const auto& c : cases) {
    bearing_typed_values typed = designable_support();
    typed.beam_height.value = c.beam_height;
    typed.notch_height.value = c.notch_height;
    EXPECT_EQ(refused_texts(typed), c.lines) << c.beam_height << " " << c.notch_height;
  }
}

// W = (width - 5) x 10 and L = (length - 6) x 10 must be above 0 mm; each
// message stands on its own line, the length (line 13) before the width
// (line 15).
TEST(gather_refused_bearing_input, support_without_room_for_a_bearing) {
  const std::string width_5 =
      "Zeile 15 (Auflagerbreite): Auflager - Breite 5 cm ist unzulaessig: sie muss groesser als 5 "
      "cm sein.";
  const std::string length_6 =
      "Zeile 13 (Auflagerlaenge): Auflager - Laenge 6 cm ist unzulaessig: sie muss groesser als 6 "
      "cm sein.";
  const struct {
    float width, length;
    std::vector<std::string> lines;
  } cases[] = {
      {5.1F, 6.1F, {}},
      {5, 20, {width_5}},
      {4.9F,
       20,
       {"Zeile 15 (Auflagerbreite): Auflager - Breite 4.9 cm ist unzulaessig: sie muss groesser "
        "als 5 cm sein."}},
      {30, 6, {length_6}},
      {30,
       -1,
       {"Zeile 13 (Auflagerlaenge): Auflager - Laenge -1 cm ist unzulaessig: sie muss groesser "
        "als 6 cm sein."}},
      {5, 6, {length_6, width_5}},
  };
  for (const auto& c : cases) {
    bearing_typed_values typed = designable_support();
    typed.support_width.value = c.width;
    typed.support_length.value = c.length;
    EXPECT_EQ(refused_texts(typed), c.lines) << c.width << " x " << c.length;
  }
}

// Every refused value of one input at once, in line order, each a fault of
// the input file on its own line.
TEST(gather_refused_bearing_input, every_value_on_its_line_in_line_order) {
  bearing_typed_values typed = designable_support();
  typed.beam_height.value = -80;
  typed.support_length.value = 6;
  typed.support_width.value = 5;
  typed.rotation_angle.value = -60;
  input_faults faults;
  gather_refused_bearing_input(typed, faults);
  std::vector<int> lines;
  for (const input_fault& fault : faults.found) {
    EXPECT_EQ(fault.file_name, "kv_lager.inp");
    lines.push_back(fault.line_number);
  }
  EXPECT_EQ(lines, (std::vector<int>{9, 13, 15, 21}));
  ASSERT_EQ(faults.found.size(), 4U);
  // A negative rotation is refused by its magnitude.
  EXPECT_EQ(fault_text(faults.found[3]),
            "Zeile 21 (Verdrehung): -60 - Betrag als Promille gelesen (0.06 rad): hoechstens 50 "
            "Promille (0.05 rad), ein groesserer Drehwinkel wird nicht bemessen (Promille bis 4 "
            "als Bogenmass eingeben: 3 Promille = 0.003)");
}

}  // namespace

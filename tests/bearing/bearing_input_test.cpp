// Reading "kv_lager.inp", its corrections, the refusal of supports without
// room for a bearing and the working material.
#include "bearing_input.h"

#include <gtest/gtest.h>

#include <ostream>

#include "folder_test_support.h"

namespace {

class bearing_input_file : public in_temporary_folder {
 protected:
  static void write_input(const std::string& designation_line) {
    write_lines("KV_LAGER.INP", {"KV-Statik Eingabe",
                                 "Position:",
                                 "Pos. 7",
                                 "Titel:",
                                 "Lager Achse B",
                                 "Auflagerbezeichnung:",
                                 designation_line,
                                 "Traegerhoehe:",
                                 "80",
                                 "Ausklinkung:",
                                 "30",
                                 "Auflagerlaenge:",
                                 "20",
                                 "Auflagerbreite:",
                                 "30",
                                 "Vertikalkraft:",
                                 "-250",
                                 "Horizontalkraft:",
                                 "-25",
                                 "Verdrehung:",
                                 "10"});
  }
  static bearing_program read(const std::string& designation_line) {
    write_input(designation_line);
    bearing_program program;
    program.lines.blank_pad = std::string(62, ' ');
    read_bearing_input(program);
    return program;
  }
};

TEST_F(bearing_input_file, reads_head_and_eight_values) {
  const bearing_program program = read("Achse B / 3");
  EXPECT_TRUE(recorded_errors().empty());
  EXPECT_TRUE(program.faults.found.empty());
  EXPECT_EQ(program.head.position_number, "Pos. 7" + std::string(14, ' '));
  EXPECT_EQ(program.head.title_line, "Lager Achse B" + std::string(53, ' '));
  const bearing_values& b = program.bearing;
  EXPECT_EQ(b.support_designation, "Achse B / 3");
  EXPECT_EQ(b.beam_height, 80);
  EXPECT_EQ(b.notch_height, 30);
  EXPECT_EQ(b.support_length, 20);
  EXPECT_EQ(b.support_width, 30);
  EXPECT_EQ(b.vertical_load, -250);  // made positive by the corrections, not here
  EXPECT_EQ(b.horizontal_load, -25);
  EXPECT_EQ(b.rotation_angle, 10);
}

// Guards against a comma in the designation shifting every later value.
TEST_F(bearing_input_file, a_comma_in_the_designation_shifts_nothing) {
  const bearing_program program = read("Achse B, 3");
  EXPECT_TRUE(recorded_errors().empty());
  EXPECT_TRUE(program.faults.found.empty());  // the designation is no text value line
  EXPECT_EQ(program.bearing.support_designation, "Achse B, 3");
  EXPECT_EQ(program.bearing.beam_height, 80);
  EXPECT_EQ(program.bearing.rotation_angle, 10);
}

TEST(designation_of_line, quoted_or_whole_line) {
  const struct {
    const char* line;
    const char* designation;
  } cases[] = {
      {"Achse B / 3", "Achse B / 3"},
      {"  Achse B, 3 \t ", "Achse B, 3"},          // leading and trailing blanks dropped
      {" \"Achse, B\" Rest", "Achse, B"},          // up to the closing quote
      {"\"offen, ohne Ende", "offen, ohne Ende"},  // no closing quote: the rest of the line
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(designation_of_line(c.line), c.designation) << c.line;
}

TEST(correct_bearing_input, notch_and_loads) {
  const struct {
    float beam_height, notch_height, corrected_notch;
    float vertical_load, horizontal_load;
    bool vertical_marked, horizontal_marked;
  } cases[] = {
      {40, 28, 28, -250, -20, true, true},  // exactly 12 cm left: unchanged
      {60, -5, 0, 250, -20, false, true},   // a negative notch is no notch (not printed)
      {10, 0, 0, -250, 20, true, false},    // a beam under 12 cm without notch stays plain
      {60, 0, 0, 250, 20, false, false},
  };
  for (const auto& c : cases) {
    bearing_values bearing;
    bearing.beam_height = c.beam_height;
    bearing.notch_height = c.notch_height;
    bearing.vertical_load = c.vertical_load;
    bearing.horizontal_load = c.horizontal_load;
    correct_bearing_input(bearing);
    EXPECT_EQ(bearing.notch_height, c.corrected_notch) << c.beam_height << " " << c.notch_height;
    EXPECT_EQ(bearing.vertical_load, 250);
    EXPECT_EQ(bearing.horizontal_load, 20);
    EXPECT_EQ(bearing.vertical_load_corrected, c.vertical_marked);
    EXPECT_EQ(bearing.horizontal_load_corrected, c.horizontal_marked);
  }
}

// A notch above 0 that leaves less than 12 cm of the beam is refused, not
// reduced; the bound itself and a notch left out are designed. The bound is
// the typed height minus 12 in decimals: in binary, the stored 32.1 - 12
// (20.0999985) lies below the stored 20.1 (20.1000004), and the stored
// 16.3 - 12 (4.2999992) below the stored 4.3 (4.3000002).
TEST(refused_input_lines, notch_leaving_less_than_12_cm) {
  const std::string too_deep_end =
      " cm hohen Traeger bleiben ueber der Ausklinkung mindestens 12 cm, eine kleinere "
      "Resthoehe wird nicht bemessen";
  const struct {
    float beam_height, notch_height;
    std::vector<std::string> lines;
  } cases[] = {
      {80, 68, {}},
      {80, 0, {}},
      {10, 0, {}},
      {80, -5, {}},
      {0, 0, {}},          // no beam height at a plain support: left out
      {0, -5, {}},         // a negative notch is no notch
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
        "wird nicht bemessen"}},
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
    bearing_typed_values typed;
    typed.beam_height = {"Traegerhoehe:", 9, c.beam_height};
    typed.notch_height = {"Ausklinkung:", 11, c.notch_height};
    bearing_values bearing;
    bearing.beam_height = c.beam_height;
    bearing.notch_height = c.notch_height;
    bearing.support_width = 30;
    bearing.support_length = 20;
    EXPECT_EQ(refused_input_lines(typed, bearing), c.lines)
        << c.beam_height << " " << c.notch_height;
  }
}

TEST(meaningless_input_lines, support_without_room_for_a_bearing) {
  const struct {
    float width, length;
    std::vector<std::string> lines;
  } cases[] = {
      {5.1F, 6.1F, {}},
      {5, 20, {"Auflager - Breite 5 cm ist unzulaessig: sie muss groesser als 5 cm sein."}},
      {4.9F, 20, {"Auflager - Breite 4.9 cm ist unzulaessig: sie muss groesser als 5 cm sein."}},
      {30, 6, {"Auflager - Laenge 6 cm ist unzulaessig: sie muss groesser als 6 cm sein."}},
      {30, -1, {"Auflager - Laenge -1 cm ist unzulaessig: sie muss groesser als 6 cm sein."}},
      {0,
       0,
       {"Auflager - Breite 0 cm ist unzulaessig: sie muss groesser als 5 cm sein.",
        "Auflager - Laenge 0 cm ist unzulaessig: sie muss groesser als 6 cm sein."}},
  };
  for (const auto& c : cases) {
    bearing_values bearing;
    bearing.support_width = c.width;
    bearing.support_length = c.length;
    EXPECT_EQ(meaningless_input_lines(bearing), c.lines) << c.width << " x " << c.length;
  }
}

TEST(select_working_material, takes_the_values_of_the_active_standard) {
  bearing_program program;
  material_selection& m = program.materials;
  m.concrete_class_b = 55;
  m.beta_r = 30;
  m.rebar_key_b = 500;
  m.concrete_class_c = 30;
  m.beta_r_c = static_cast<float>(38 / 1.75L);
  m.f_yk = 500;

  m.norm_code = 111;
  select_working_material(program);
  EXPECT_EQ(program.bearing.concrete_class, 55);
  EXPECT_EQ(program.bearing.beta_r, 30);
  EXPECT_EQ(program.bearing.beta_s, 500);

  m.norm_code = 112;
  m.f_yk = 450;
  select_working_material(program);
  EXPECT_EQ(program.bearing.concrete_class, 30);
  EXPECT_EQ(program.bearing.beta_r, m.beta_r_c);
  EXPECT_EQ(program.bearing.beta_s, 450);
}

}  // namespace

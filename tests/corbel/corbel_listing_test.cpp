// The head of the corbel listing with the system picture, and the
// strut-and-tie block.
#include <gtest/gtest.h>

#include <ostream>

#include "corbel_picture.h"
#include "corbel_report_head.h"
#include "corbel_statics.h"
#include "corbel_test_support.h"
#include "strut_tie_block.h"

namespace {

struct type_case {
  float h2, kb, h1;
  float type;
};

TEST(corbel_type, by_haunch_and_width) {
  const type_case cases[] = {
      {0, 30, 40, 2},    // column corbel without haunch
      {10, 200, 40, 3},  // 200 >= 5 x 40: wall corbel with haunch
      {10, 199, 40, 1},  // 199 < 200: column corbel with haunch
      {0, 200, 40, 4},   // KB exactly 5 H1 is a wall corbel
      {-5, 200, 40, 1},  // a negative haunch matches no type
  };
  for (const type_case& c : cases) {
    EXPECT_EQ(corbel_type_of(make_input({100, 0, c.kb, 15, c.h1, c.h2, 30})), c.type)
        << c.h2 << " " << c.kb << " " << c.h1;
  }
  EXPECT_EQ(corbel_picture_command(2), "cmd /c copy kv-kons2.jpg kv-konso.jpg");
  EXPECT_EQ(corbel_picture_command(4), "cmd /c copy kv-kons4.jpg kv-konso.jpg");
  EXPECT_EQ(corbel_picture_command(0), "");
}

struct fire_case {
  float kb, h;
  const char* note;
};

TEST(fire_resistance_note, names_the_highest_class_both_dimensions_reach) {
  const fire_case cases[] = {
      {30, 16, "(R60 wird erreicht)"},  // h reaches 12, not 17
      {10, 40, " "},                    // KB below 11 whatever the depth
      {30, 40, "(R120 wird erreicht)"},
      {11, 11, "(R30 wird erreicht)"},
      {17, 16.9f, "(R60 wird erreicht)"},
      {24, 23.9f, "(R90 wird erreicht)"},
  };
  for (const fire_case& c : cases) {
    EXPECT_EQ(fire_resistance_note_for(c.kb, c.h), c.note) << c.kb << " " << c.h;
  }
}

class corbel_report_head : public corbel_in_temporary_folder {
 protected:
  // The statics done and the frame texts set: the state in which the
  // listing starts.
  static corbel_program designed(const corbel_case_input& c, float norm_code) {
    corbel_program p =
        make_corbel(c, norm_code == norm_din_1045_88 ? make_materials(norm_din_1045_88, 25, 500)
                                                     : make_materials(norm_din_1045_1, 20, 503));
    corbel_statics(p);
    prepare_report_texts(p.texts);
    return p;
  }
  static std::vector<std::string> head_of(corbel_program& p) {
    write_corbel_report_head(p);
    close_file(result_channel);
    return read_lines("ergebnis.003");
  }
};

TEST_F(corbel_report_head, of_the_worked_corbel_byte_for_byte) {
  // F 100 static, KB 30, a 15, H1 40, H2 0, SB 30 under DIN 1045-88: type 2,
  // length 2 x 15 - 2 = 28, R120 (30 and 40 reach 24); h' 35, z 25.5 -> 26,
  // a/h' 0.4285714 -> 0.429.
  write_bytes("kv-kons2.jpg", "picture of type 2");
  corbel_program p = designed({100, 0, 30, 15, 40, 0, 30}, norm_din_1045_88);
  const std::vector<std::string> expected = {
      " ",
      " ",
      "    K O N S O L E",
      "    =============",
      "    Konsole an Position     : Stuetze B3",
      "    Belastung aus Position  : Unterzug Pos. 4",
      " ",
      "    S Y S T E M    (R120 wird erreicht)",
      "    =========== ",
      "    Belastung       Fk =  100 KN",
      "    Konsol-Breite   KB =   30 cm",
      "    Abstand         A  =   15 cm",
      "    Konsol-Hoehe    H1 =   40 cm",
      "    Stuetzen-Breite SB =   30 cm",
      " ",
      "    Konsol - Bedingung",
      "    ==================",
      "    h,   = h - 4 / 6     =  35 cm",
      "    z    = 0.85 * max h, =  26 cm",
      "    a/h, = 0.429  < 1.0  d.h. Konsolbedingung erfuellt",
  };
  EXPECT_EQ(head_of(p), expected);
  EXPECT_EQ(p.report.corbel_type, 2);
  EXPECT_EQ(p.report.corbel_length, 28);
  EXPECT_EQ(p.statics.corbel_condition, 0);
  EXPECT_EQ(read_bytes("kv-konso.jpg"), "picture of type 2");
  // No picture of an earlier run: nothing to delete, and no error.
  EXPECT_TRUE(recorded_errors().empty());
}

TEST_F(corbel_report_head, of_a_dynamic_wall_corbel_with_haunch_under_din_1045_1) {
  // F 40 dynamic -> 80, Fd = 1.42 x 80 = 113.6 -> 114; KB 100 >= 5 x 20:
  // type 3; h = 20 + 6 / 2 = 23, h' 18, z = 0.85 x 18 = 15.3 -> 15; a 20:
  // a/h' = 1.111 > 1.05; length 38; R90 (h 23 below 24).
  write_bytes("kv-konso.jpg", "old picture");
  write_bytes("kv-kons3.jpg", "picture of type 3");
  corbel_program p = designed({40, 111, 100, 20, 20, 6, 25}, norm_din_1045_1);
  const std::vector<std::string> lines = head_of(p);
  const std::vector<std::string> tail(lines.begin() + 7, lines.end());
  const std::vector<std::string> expected = {
      "    S Y S T E M    (R90 wird erreicht)",
      "    =========== ",
      "    Belastung       Fk =   80 KN",
      "    Belastung       Fd =  114 KN",
      "    incl. Zuschlag fuer dynamische Lasten",
      "    Konsol-Breite   KB =  100 cm",
      "    Abstand         A  =   20 cm",
      "    Konsol-Hoehe    H1 =   20 cm",
      "    Voute -Hoehe    H2 =    6 cm",
      "    Stuetzen-Breite SB =   25 cm",
      " ",
      "    Konsol - Bedingung",
      "    ==================",
      "    h,   = h - 4 / 6     =  18 cm",
      "    z    = 0.85 * max h, =  15 cm",
      "    a/h, = 1.111  > 1.0  d.h. Biegebemessung massgebend",
  };
  EXPECT_EQ(tail, expected);
  EXPECT_EQ(p.report.corbel_type, 3);
  EXPECT_EQ(p.report.corbel_length, 38);
  EXPECT_EQ(p.statics.corbel_condition, 111);
  EXPECT_EQ(read_bytes("kv-konso.jpg"), "picture of type 3");
  EXPECT_TRUE(recorded_errors().empty());
}

TEST_F(corbel_report_head, counts_a_over_h_of_exactly_1_05_as_met) {
  // a 21, H1 25: h' 20, a/h' the 32-bit 1.05 -> 1.050.
  corbel_program p = designed({100, 0, 30, 21, 25, 0, 30}, norm_din_1045_88);
  EXPECT_EQ(head_of(p).back(), "    a/h, = 1.050  < 1.0  d.h. Konsolbedingung erfuellt");
  EXPECT_EQ(p.statics.corbel_condition, 0);
}

class strut_tie_block : public corbel_in_temporary_folder {};

TEST_F(strut_tie_block, of_the_worked_corbel_byte_for_byte) {
  // Zo 58.82 -> 59; tan 1.700; alpha 59.534; cos 0.507; D 116.02 -> 116;
  // c 8.75 -> 9; vorh. Sb 4419.74 -> 4420 below 1.05 x 8333.33 = 8750;
  // zul. Sb 8333; bending As 3.209 -> 3.21 (M 30, regime 1); erf. As 2.368 -> 2.37.
  corbel_program p = make_corbel({100, 0, 30, 15, 40, 0, 30}, make_materials(111, 25, 500));
  corbel_statics(p);
  const std::vector<std::string> expected = {
      " ",
      " ",
      "",
      " ",
      "    Konsol - Bemessung   mit 1-fachen Lasten",
      "    ==================",
      "    Zo = F * a / z       =    59 KN",
      "",
      "    tan alpha = z / a    =  1.700",
      "          ->  alpha      = 59.534",
      "          ->  cos alpha  =  0.507",
      " ",
      "    D = Zo / cos alpha   =   116  KN",
      "    c = ca. 0.25 * h,    =     9  cm",
      "    vorh. Sb = D / b / c =  4420  KN/m2  < zul. Sb =  8333 KN/m2",
      " ",
      "    Zuschlag fuer Horizontal Last aus Dorn ist beruecksichtigt !",
      "    Vergleich Biegebew.   As =   3.21 cm2",
      "    erf. As = Zo / Bs / 1.75 =   2.37 cm2",
      "    =====================================",
  };
  EXPECT_EQ(listing_of([&] { write_strut_tie_result(p.statics, p.section, 0); }), expected);
}

struct strut_verdict_case {
  float strut_stress;
  float h2;
  std::vector<std::string> lines;  // from row 1 to the line after row 15/16
};

TEST_F(strut_tie_block, allows_five_percent_above_the_allowed_strut_stress) {
  const strut_verdict_case cases[] = {
      {
          10400,
          12,
          {" ", " ", " ", "    Konsol - Bemessung   mit 1-fachen Lasten"},
      },
      {10500, 0, {" ", " ", "", " ", "    Konsol - Bemessung   mit 1-fachen Lasten"}},
  };
  for (const strut_verdict_case& c : cases) {
    corbel_statics_values st;
    st.strut_stress = c.strut_stress;
    st.strut_stress_allowed = 10000;  // limit 10 500
    const std::vector<std::string> lines =
        listing_of([&] { write_strut_tie_result(st, rect_section{}, c.h2); });
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + c.lines.size()), c.lines);
    const std::size_t row15 = c.lines.size() + 9;
    if (c.strut_stress < 10500) {
      EXPECT_EQ(lines[row15], "    vorh. Sb = D / b / c = 10400  KN/m2  < zul. Sb = 10000 KN/m2");
      EXPECT_EQ(lines[row15 + 1], " ");
    } else {
      EXPECT_EQ(lines[row15], "    vorh. Sb = D / b / c = 10500  KN/m2  > zul. Sb = 10000 KN/m2");
      EXPECT_EQ(lines[row15 + 1], "");
      EXPECT_EQ(lines[row15 + 2], "    ***  Konsole muss vergroessert werden !!  ***");
      EXPECT_EQ(lines[row15 + 3], " ");
    }
  }
}

TEST_F(strut_tie_block, prints_the_tie_steel_with_the_dowel_surcharge) {
  // F 100, a = z = 25.5: Zo 100 kN; betaS 420: 100 / (42 / 1.75) x 1.15 =
  // 4.7917 -> 4.79.
  corbel_statics_values st;
  corbel_material_values m;
  m.corbel_steel_strength = 420;
  st.lever_arm_z = 25.5f;
  strut_tie_check(make_input({100, 0, 30, 25.5f, 40, 0, 30}), m, st);
  EXPECT_FLOAT_EQ(st.tie_force_zo, 100);
  const std::vector<std::string> lines =
      listing_of([&] { write_strut_tie_result(st, rect_section{}, 0); });
  EXPECT_EQ(lines[lines.size() - 2], "    erf. As = Zo / Bs / 1.75 =   4.79 cm2");
}

}  // namespace

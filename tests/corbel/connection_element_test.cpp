// The Halfen HBT alternative: line load F / (KB/100) per row, loop steel
// per metre x 1.25, type by the height H1 + haunch share, lue = length - 3
// limited by type, spacing by lue, h = SB - 5/7/10, bar area = steel per
// metre / bars per metre, b1 = gross - h/2 with its lower bounds.
#include "connection_element.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "corbel_test_support.h"

namespace {

// The worked column corbel: KB 50, H1 40, H2 0, SB 30, F 40, length 28,
// tau02 1.8, loop steel 2.0.
struct element_case {
  const char* name;
  float load_f, kb, h1, h2, sb, corbel_length, loop_steel;
  float type, rows, ds, spacing, b1, lue, h, extra_code;
  std::vector<std::string> block;  // after the empty line, title and ruler
};

void PrintTo(const element_case& c, std::ostream* os) { *os << c.name; }

corbel_element_values sized(float load_f, float kb, float h1, float h2, float sb,
                            float corbel_length, float loop_steel, float tau_02 = 1.8f) {
  corbel_element_values e;
  size_connection_element(make_input({load_f, 0, kb, 15, h1, h2, sb}), corbel_length, tau_02,
                          loop_steel, e);
  return e;
}

class connection_element_cases : public corbel_in_temporary_folder,
                                 public ::testing::WithParamInterface<element_case> {};

TEST_P(connection_element_cases, are_sized_and_written_as_worked_by_hand) {
  const element_case& c = GetParam();
  const corbel_element_values e =
      sized(c.load_f, c.kb, c.h1, c.h2, c.sb, c.corbel_length, c.loop_steel);
  EXPECT_EQ(e.hbt_type, c.type);
  EXPECT_EQ(e.hbt_rows, c.rows);
  EXPECT_EQ(e.hbt_ds, c.ds);
  EXPECT_EQ(e.hbt_spacing, c.spacing);
  EXPECT_EQ(e.hbt_b1, c.b1);
  EXPECT_EQ(e.hbt_lue, c.lue);
  EXPECT_EQ(e.hbt_h, c.h);
  EXPECT_EQ(e.hbt_extra_stirrup_code, c.extra_code);
  std::vector<std::string> expected;
  if (!c.block.empty()) {
    expected = {"", "    Alternative: Halfen Bewehrungsanschluss Typ HBT",
                "    -----------------------------------------------"};
    expected.insert(expected.end(), c.block.begin(), c.block.end());
  }
  EXPECT_EQ(listing_of([&] { write_connection_element(e); }), expected);
}

INSTANTIATE_TEST_SUITE_P(
    cases, connection_element_cases,
    ::testing::Values(
        // 80 kN/m, 5 cm2/m; height 40: type 220, INT(40 / 22) = 1 row; 80 <=
        // 1.01 x 99.9 = 100.9; lue 25 <= 40: spacing 15; 28 - 4 - 25 = -1: no
        // extra stirrups; h 25; 5 / 6 = 0.833: 12 mm; depth share 50 > INT(460
        // / 10) + 1 = 47: b1 = 50 - 12.5 = 37.5 (above 35, 22, 10 and 30).
        element_case{"worked corbel",
                     40,
                     50,
                     40,
                     0,
                     30,
                     28,
                     2.0f,
                     220,
                     1,
                     12,
                     15,
                     37.5f,
                     25,
                     25,
                     0,
                     {"    HBT 220 - 12 / 15  Buegel Typ 7  b1= 375 lue= 250 h= 250 mm"}},
        // 160 kN/m > 100.9: dropped before lue, h and the bar are sized.
        element_case{
            "F 80: over capacity", 80, 50, 40, 0, 30, 28, 2.0f, 0, 0, 0, 0, 0, 0, 0, 0, {}},
        // 10 cm2/m / 6 = 1.67 > 1.13: dropped; no diameter, no b1.
        element_case{"loop steel 4.0: bar too large",
                     40,
                     50,
                     40,
                     0,
                     30,
                     28,
                     4.0f,
                     0,
                     0,
                     0,
                     0,
                     0,
                     0,
                     0,
                     0,
                     {}},
        // Two rows (INT(50 / 22)): 40 kN/m per row; depth share 50 x 1.25 / 2
        // = 31.25 < 47: b1 = 47 - 12.5 = 34.5, raised to INT(340 / 10) + 1 =
        // 35.
        element_case{"H1 50: two rows",
                     40,
                     50,
                     50,
                     0,
                     30,
                     28,
                     2.0f,
                     220,
                     2,
                     12,
                     15,
                     35,
                     25,
                     25,
                     0,
                     {"    HBT 220 - 12 / 15  Buegel Typ 7  b1= 350 lue= 250 h= 250 mm",
                      "    Ausfuehrung 2 * untereinander anordnen."}},
        // Type 80 (height 12), 20 kN/m <= 1.01 x 38.7; lue 5 <= 13: spacing
        // 15, raised to 6; 2.5 cm2/m / 6 = 0.417: 8 mm; b1 = max(INT(240 /
        // 10) + 1 = 25, 15) - 12.5 = 12.5, raised to 17, then 20 (8 mm).
        element_case{"corbel length 8",
                     10,
                     50,
                     12,
                     0,
                     30,
                     8,
                     1.0f,
                     80,
                     1,
                     8,
                     15,
                     20,
                     6,
                     25,
                     0,
                     {"    HBT 80 - 8 / 15  Buegel Typ 7  b1= 200 lue= 60 h= 250 mm"}},
        // Type 80 (height 13) limits lue 45 to 23: spacing 25; 48 - 4 - 23 =
        // 21 > 9: extra stirrups; 2.5 / 4 = 0.625: 10 mm; b1 = 29 - 12.5 =
        // 16.5, raised to 19, then 25 (10 mm).
        element_case{"long corbel: extra stirrups",
                     10,
                     50,
                     13,
                     0,
                     30,
                     48,
                     1.0f,
                     80,
                     1,
                     10,
                     25,
                     25,
                     23,
                     25,
                     111,
                     {"    HBT 80 - 10 / 25  Buegel Typ 7  b1= 250 lue= 230 h= 250 mm",
                      "    Zusaetzliche Buegel im nachtraeglichen Querschnitt erf."}},
        // As before with 5 cm2/m: 5 / 4 = 1.25 > 1.13 drops the element after
        // step 12, which keeps its code 111.
        element_case{"drop after the extra-stirrup test",
                     10,
                     50,
                     13,
                     0,
                     30,
                     48,
                     2.0f,
                     0,
                     0,
                     0,
                     0,
                     0,
                     0,
                     0,
                     111,
                     {}}));

struct offer_case {
  float h1, h2, sb, kb;
  bool offered;
};

TEST(connection_element, is_offered_from_height_12_column_14_and_width_40) {
  // F 10, loop steel 1.0, length 28: never over capacity nor bar area.
  const offer_case cases[] = {
      {12, 0, 30, 50, true},     {11.9f, 0, 30, 50, false}, {40, 0, 14, 50, true},
      {40, 0, 13.9f, 50, false}, {40, 0, 30, 40, true},     {40, 0, 30, 39.9f, false},
      {40, 0, 12, 50, false},
  };
  for (const offer_case& c : cases) {
    const corbel_element_values e = sized(10, c.kb, c.h1, c.h2, c.sb, 28, 1.0f);
    EXPECT_EQ(e.hbt_type != 0, c.offered) << c.h1 << " " << c.sb << " " << c.kb;
    EXPECT_EQ(e.hbt_concrete_factor != 0, c.offered) << c.h1 << " " << c.sb << " " << c.kb;
  }
}

struct height_case {
  float h1, h2;
  float haunch_share, height, type;
};

TEST(connection_element, height_with_the_haunch_share_chooses_the_type) {
  const height_case cases[] = {
      {30, 4, 0, 30, 220},   // a haunch below 5 cm adds nothing
      {30, 5, 2, 32, 220},   // 5 / 5 = 1, at least 2
      {30, 6, 2, 32, 220},   // 1.2, at least 2
      {30, 20, 4, 34, 220},  // 20 / 5
      {13, 0, 0, 13, 80},   {14, 0, 0, 14, 120}, {17, 0, 0, 17, 150}, {19, 4, 0, 19, 150},
      {20, 0, 0, 20, 190},  {23, 0, 0, 23, 190}, {24, 0, 0, 24, 220},
  };
  for (const height_case& c : cases) {
    const corbel_element_values e = sized(10, 50, c.h1, c.h2, 30, 28, 1.0f);
    EXPECT_EQ(e.hbt_haunch_share, c.haunch_share) << c.h1 << " " << c.h2;
    EXPECT_EQ(e.hbt_height, c.height) << c.h1 << " " << c.h2;
    EXPECT_EQ(e.hbt_type, c.type) << c.h1 << " " << c.h2;
  }
}

TEST(connection_element, element_h_by_the_column_width) {
  const float cases[][2] = {{30, 25}, {40, 35}, {41, 34}, {60, 53}, {61, 51}, {120, 100}, {14, 10}};
  for (const auto& c : cases) {
    EXPECT_EQ(sized(10, 50, 40, 0, c[0], 28, 1.0f).hbt_h, c[1]) << "SB " << c[0];
  }
}

TEST(connection_element, capacity_scales_with_tau02) {
  // tau02 2.4 (B35): 2.4 / 1.8 x 1.01 = 1.34667; 120 kN/m <= 1.34667 x 99.9
  // = 134.5 is offered, 140 is not.
  EXPECT_NEAR(sized(60, 50, 40, 0, 30, 28, 2.0f, 2.4f).hbt_concrete_factor, 1.346667, 1e-6);
  EXPECT_EQ(sized(60, 50, 40, 0, 30, 28, 2.0f, 2.4f).hbt_type, 220);
  EXPECT_EQ(sized(70, 50, 40, 0, 30, 28, 2.0f, 2.4f).hbt_type, 0);
}

TEST(connection_element, bars_per_metre_of_spacing_20_are_five) {
  // Type 220, length 48: lue 45 <= 45: spacing 20; 1.25 x 3.6 / 0.5 = 9
  // cm2/m over INT(1 / 0.20) = 5 bars = 1.8 > 1.13: dropped. With 2.0:
  // 5 / 5 = 1.0 <= 1.13 (4 bars would give 1.25 and drop it).
  EXPECT_EQ(sized(40, 50, 40, 0, 30, 48, 3.6f).hbt_type, 0);
  const corbel_element_values e = sized(40, 50, 40, 0, 30, 48, 2.0f);
  EXPECT_EQ(e.hbt_spacing, 20);
  EXPECT_FLOAT_EQ(e.hbt_bar_area, 1.0f);
  EXPECT_EQ(e.hbt_ds, 12);
}

}  // namespace

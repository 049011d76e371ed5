#include "unit_prices.h"

#include <ostream>
#include <string>
#include <vector>

#include "price_test_support.h"

namespace {

material_selection din_1045_88() {
  material_selection m;
  m.norm_code = 111;
  return m;
}

material_selection din_1045_1() {
  material_selection m;
  m.norm_code = 112;
  return m;
}

// Every field of two price sets, compared field by field.
void expect_same_prices(const unit_prices& a, const unit_prices& b) {
  EXPECT_EQ(a.price_db_title, b.price_db_title);
  EXPECT_EQ(a.price_formwork_m2, b.price_formwork_m2);
  EXPECT_EQ(a.price_concrete_m3, b.price_concrete_m3);
  EXPECT_EQ(a.price_rebar_t, b.price_rebar_t);
  EXPECT_EQ(a.price_precast_piece, b.price_precast_piece);
  EXPECT_EQ(a.price_precast_t, b.price_precast_t);
  EXPECT_EQ(a.price_precast_m3, b.price_precast_m3);
  EXPECT_EQ(a.price_precast_rebar_t, b.price_precast_rebar_t);
  EXPECT_EQ(a.price_steel_piece, b.price_steel_piece);
  EXPECT_EQ(a.price_steel_t, b.price_steel_t);
  EXPECT_EQ(a.price_timber_piece, b.price_timber_piece);
  EXPECT_EQ(a.price_timber_m3, b.price_timber_m3);
}

}  // namespace

// With value k on the line of Pk (P1 = 1, so the global factor drops out),
// a chosen row Pn shows in the price as the trade factor times (base + n):
// in-situ work 2 x (3 + n) and 2 x (31 + n), precast 38 x n and
// 38 x (68 + n), steel 75 x (76 + n), timber 80 x (81 + n). A key without
// a row adds 0 (n = 0).
class numbered_price_list : public in_temporary_folder {
 protected:
  void SetUp() override {
    in_temporary_folder::SetUp();
    const std::vector<std::string> lines = price_list_lines(numbered_values());
    write_bytes("preise.dat", file_text(lines, lines.size()));
  }
  static unit_prices load(const material_selection& materials) {
    unit_prices prices;
    load_unit_prices(materials, prices);
    return prices;
  }
};

TEST_F(numbered_price_list, grade_free_prices_and_title) {
  const unit_prices prices = load(din_1045_1());
  EXPECT_EQ(prices.price_db_title, "Testpreise");
  EXPECT_EQ(prices.price_formwork_m2, 8.0f);       // 1 x 2 x 4
  EXPECT_EQ(prices.price_precast_piece, 3040.0f);  // 1 x 38 x (39 + 41)
  EXPECT_EQ(prices.price_precast_t, 1520.0f);      // 1 x 38 x 40
  EXPECT_EQ(prices.price_steel_piece, 5775.0f);    // 1 x 75 x 77
  EXPECT_EQ(prices.price_timber_piece, 6560.0f);   // 1 x 80 x 82
  EXPECT_TRUE(recorded_errors().empty());
  EXPECT_FALSE(file_is_open(price_file_number));
}

struct concrete_case {
  float norm_code;
  float class_key;
  int surcharge_number;      // 0: no row
  int precast_price_number;  // 0: no row
};

void PrintTo(const concrete_case& c, std::ostream* out) {
  *out << "norm " << c.norm_code << ", class " << c.class_key << " -> P" << c.surcharge_number
       << " / P" << c.precast_price_number;
}

class concrete_selection : public numbered_price_list,
                           public ::testing::WithParamInterface<concrete_case> {};

TEST_P(concrete_selection, picks_the_row_of_the_active_standard) {
  const concrete_case c = GetParam();
  material_selection m;
  m.norm_code = c.norm_code;
  // The other standard's class is set to a key with a row of its own to
  // show that it is not read.
  if (c.norm_code == 111) {
    m.concrete_class_b = c.class_key;
    m.concrete_class_c = 50;
  } else {
    m.concrete_class_c = c.class_key;
    m.concrete_class_b = 45;
  }
  const unit_prices prices = load(m);
  EXPECT_EQ(prices.price_concrete_m3, static_cast<float>(2 * (3 + c.surcharge_number)));
  EXPECT_EQ(prices.price_precast_m3, static_cast<float>(38 * c.precast_price_number));
}

// Rows of the price list: DIN 1045-88 B 15..B 115 -> P5..P15, precast
// P44 (B 15..B 35), P45..P52; DIN 1045-1 C 12..C 100 -> P16..P30, precast
// P57 (C 12..C 30), P58..P67. Keys without a row of the standard: 0.
INSTANTIATE_TEST_SUITE_P(
    din_1045_88, concrete_selection,
    ::testing::Values(concrete_case{111, 15, 5, 44}, concrete_case{111, 25, 6, 44},
                      concrete_case{111, 35, 7, 44}, concrete_case{111, 45, 8, 45},
                      concrete_case{111, 55, 9, 46}, concrete_case{111, 65, 10, 47},
                      concrete_case{111, 75, 11, 48}, concrete_case{111, 85, 12, 49},
                      concrete_case{111, 95, 13, 50}, concrete_case{111, 105, 14, 51},
                      concrete_case{111, 115, 15, 52}, concrete_case{111, 20, 0, 0},
                      concrete_case{111, 25.5f, 0, 0}));
INSTANTIATE_TEST_SUITE_P(
    din_1045_1, concrete_selection,
    ::testing::Values(concrete_case{112, 12, 16, 57}, concrete_case{112, 16, 17, 57},
                      concrete_case{112, 20, 18, 57}, concrete_case{112, 25, 19, 57},
                      concrete_case{112, 30, 20, 57}, concrete_case{112, 35, 21, 58},
                      concrete_case{112, 40, 22, 59}, concrete_case{112, 45, 23, 60},
                      concrete_case{112, 50, 24, 61}, concrete_case{112, 55, 25, 62},
                      concrete_case{112, 60, 26, 63}, concrete_case{112, 70, 27, 64},
                      concrete_case{112, 80, 28, 65}, concrete_case{112, 90, 29, 66},
                      concrete_case{112, 100, 30, 67}, concrete_case{112, 15, 0, 0},
                      concrete_case{112, 65, 0, 0}, concrete_case{112, 0, 0, 0}));

struct rebar_case {
  float norm_code;
  float steel_key;
  int surcharge_number;          // 0: no row
  int precast_surcharge_number;  // 0: no row
};

void PrintTo(const rebar_case& c, std::ostream* out) {
  *out << "norm " << c.norm_code << ", steel " << c.steel_key << " -> P" << c.surcharge_number
       << " / P" << c.precast_surcharge_number;
}

class rebar_selection : public numbered_price_list,
                        public ::testing::WithParamInterface<rebar_case> {};

TEST_P(rebar_selection, picks_the_row_of_the_active_standard) {
  const rebar_case c = GetParam();
  material_selection m;
  m.norm_code = c.norm_code;
  if (c.norm_code == 111) {
    m.rebar_key_b = c.steel_key;
    m.rebar_key_c = 502;
  } else {
    m.rebar_key_c = c.steel_key;
    m.rebar_key_b = 420;
  }
  const unit_prices prices = load(m);
  EXPECT_EQ(prices.price_rebar_t, static_cast<float>(2 * (31 + c.surcharge_number)));
  EXPECT_EQ(prices.price_precast_rebar_t,
            static_cast<float>(38 * (68 + c.precast_surcharge_number)));
}

// DIN 1045-88: BSt 220, 420, 500 alike -> P32 / P69. DIN 1045-1: 420 and
// 501 -> P33 / P70, 502 -> P34 / P71, 503 -> P35 / P72, 504 and above ->
// P36 / P73, 450 -> P37 / P74; 500 has no DIN 1045-1 row.
INSTANTIATE_TEST_SUITE_P(din_1045_88, rebar_selection,
                         ::testing::Values(rebar_case{111, 220, 32, 69},
                                           rebar_case{111, 420, 32, 69},
                                           rebar_case{111, 500, 32, 69}, rebar_case{111, 501, 0, 0},
                                           rebar_case{111, 0, 0, 0}));
INSTANTIATE_TEST_SUITE_P(
    din_1045_1, rebar_selection,
    ::testing::Values(rebar_case{112, 420, 33, 70}, rebar_case{112, 501, 33, 70},
                      rebar_case{112, 502, 34, 71}, rebar_case{112, 503, 35, 72},
                      rebar_case{112, 504, 36, 73}, rebar_case{112, 550, 36, 73},
                      rebar_case{112, 600, 36, 73}, rebar_case{112, 450, 37, 74},
                      rebar_case{112, 500, 0, 0}, rebar_case{112, 503.5f, 0, 0},
                      rebar_case{112, 220, 0, 0}));

struct grade_case {
  float key;
  int surcharge_number;  // 0: no row
};

void PrintTo(const grade_case& c, std::ostream* out) {
  *out << "key " << c.key << " -> P" << c.surcharge_number;
}

class steel_selection : public numbered_price_list,
                        public ::testing::WithParamInterface<grade_case> {};

TEST_P(steel_selection, picks_the_grade_row_under_both_standards) {
  for (material_selection m : {din_1045_88(), din_1045_1()}) {
    m.steel_key = GetParam().key;
    EXPECT_EQ(load(m).price_steel_t, static_cast<float>(75 * (76 + GetParam().surcharge_number)));
  }
}

// S 235 -> P78, S 355 -> P79, any other key adds 0.
INSTANTIATE_TEST_SUITE_P(rows, steel_selection,
                         ::testing::Values(grade_case{235, 78}, grade_case{355, 79},
                                           grade_case{275, 0}, grade_case{0, 0}));

class timber_selection : public numbered_price_list,
                         public ::testing::WithParamInterface<grade_case> {};

TEST_P(timber_selection, picks_the_grade_row_or_the_default_row) {
  for (material_selection m : {din_1045_88(), din_1045_1()}) {
    m.timber_key = GetParam().key;
    EXPECT_EQ(load(m).price_timber_m3, static_cast<float>(80 * (81 + GetParam().surcharge_number)));
  }
}

// Softwood 107, 110, 113, 114, 115 -> P83..P87; glued-laminated 311, 314,
// 316, 318 -> P88..P91; hardwood 501, 502, 503 -> P92..P94. Grades of the
// material file without a row (207, 210, 213, 217, 414, 416, 418) and any
// other key keep the default row P89.
INSTANTIATE_TEST_SUITE_P(
    rows, timber_selection,
    ::testing::Values(grade_case{107, 83}, grade_case{110, 84}, grade_case{113, 85},
                      grade_case{114, 86}, grade_case{115, 87}, grade_case{311, 88},
                      grade_case{314, 89}, grade_case{316, 90}, grade_case{318, 91},
                      grade_case{501, 92}, grade_case{502, 93}, grade_case{503, 94},
                      grade_case{207, 89}, grade_case{210, 89}, grade_case{213, 89},
                      grade_case{217, 89}, grade_case{414, 89}, grade_case{416, 89},
                      grade_case{418, 89}, grade_case{0, 89}));

TEST_F(in_temporary_folder, unused_numbers_change_no_price) {
  // P42, P43 and P53..P56 stand in the list but belong to no price.
  price_numbers changed = numbered_values();
  for (const std::size_t k : {42u, 43u, 53u, 54u, 55u, 56u}) changed[k] = 9999;
  const std::vector<std::string> plain = price_list_lines(numbered_values());
  const std::vector<std::string> with_changes = price_list_lines(changed);

  std::vector<material_selection> choices;
  for (const float norm : {111.0f, 112.0f}) {
    for (const float key : {15.0f, 30.0f, 35.0f, 45.0f, 100.0f, 115.0f}) {
      material_selection m;
      m.norm_code = norm;
      m.concrete_class_b = key;
      m.concrete_class_c = key;
      m.rebar_key_b = 500;
      m.rebar_key_c = 600;
      m.steel_key = 355;
      m.timber_key = 503;
      choices.push_back(m);
    }
  }
  for (const material_selection& m : choices) {
    unit_prices before;
    write_bytes("preise.dat", file_text(plain, plain.size()));
    load_unit_prices(m, before);
    unit_prices after;
    write_bytes("preise.dat", file_text(with_changes, with_changes.size()));
    load_unit_prices(m, after);
    expect_same_prices(before, after);
  }
  EXPECT_TRUE(recorded_errors().empty());
}

TEST_F(in_temporary_folder, worked_example_of_the_in_situ_prices) {
  // P1 = 1, P2 = 1.1, P3 = 100, P4 = 30, B 55 selects P9 = 12.
  price_numbers p = numbered_values();
  p[1] = 1;
  p[2] = 1.1f;
  p[3] = 100;
  p[4] = 30;
  p[9] = 12;
  const std::vector<std::string> lines = price_list_lines(p);
  write_bytes("preise.dat", file_text(lines, lines.size()));
  material_selection m = din_1045_88();
  m.concrete_class_b = 55;
  unit_prices prices;
  load_unit_prices(m, prices);
  // 1 x 1.1 x 30: P2 is stored as 1.10000002384, so the product is
  // 33.0000007 and rounds to the 32-bit value 33.
  EXPECT_EQ(prices.price_formwork_m2, 33.0f);
  // 1 x 1.1 x (100 + 12) = 123.2000027 in extended precision; the nearest
  // 32-bit value is 123.20000458, one step above the 32-bit form of 123.2.
  EXPECT_EQ(prices.price_concrete_m3, 123.20000457763671875f);
  EXPECT_FLOAT_EQ(prices.price_concrete_m3, 123.2f);
  EXPECT_TRUE(recorded_errors().empty());
}

TEST_F(in_temporary_folder, missing_file_gives_zero_prices) {
  unit_prices prices;
  // Values of an earlier load must not survive into this one.
  prices.price_db_title = "alt";
  prices.price_formwork_m2 = 5;
  prices.price_timber_m3 = 5;
  material_selection m = din_1045_1();
  m.concrete_class_c = 30;
  m.timber_key = 207;
  load_unit_prices(m, prices);
  // No screen here: the missing file is named once for the run (price_file_test).
  EXPECT_TRUE(recorded_errors().empty());
  expect_same_prices(prices, unit_prices{});
  EXPECT_FALSE(file_is_open(price_file_number));
}

TEST_F(in_temporary_folder, short_file_prices_only_from_the_numbers_read) {
  // Lines 1..100 hold P1..P46 (P46 on line 100): the in-situ prices and the
  // precast piece and weight prices are complete, P68 and beyond are 0.
  const std::vector<std::string> lines = price_list_lines(numbered_values());
  write_bytes("preise.dat", file_text(lines, 100));
  material_selection m = din_1045_1();
  m.concrete_class_c = 35;  // P21, precast P58 (not read)
  m.rebar_key_c = 450;      // P37, precast P74 (not read)
  m.timber_key = 113;
  unit_prices prices;
  load_unit_prices(m, prices);
  EXPECT_EQ(recorded_errors(), std::vector<int>(99, 62));  // reads of lines 101..199
  EXPECT_EQ(prices.price_concrete_m3, 48.0f);              // 1 x 2 x (3 + 21)
  EXPECT_EQ(prices.price_rebar_t, 136.0f);                 // 1 x 2 x (31 + 37)
  EXPECT_EQ(prices.price_precast_piece, 3040.0f);          // 1 x 38 x (39 + 41)
  EXPECT_EQ(prices.price_precast_m3, 0.0f);                // P58 = 0
  EXPECT_EQ(prices.price_precast_rebar_t, 0.0f);           // 1 x 38 x (0 + 0)
  EXPECT_EQ(prices.price_steel_t, 0.0f);                   // P75 = 0
  EXPECT_EQ(prices.price_timber_m3, 0.0f);                 // P80 = 0
}

TEST_F(in_temporary_folder, sample_price_list_is_in_the_file_layout) {
  const std::string bytes = read_bytes(std::string(KV_SAMPLE_FILES_DIR) + "/preise.dat");
  ASSERT_FALSE(bytes.empty());
  std::size_t line_ends = 0;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const auto c = static_cast<unsigned char>(bytes[i]);
    if (c == '\n') {
      ASSERT_GT(i, 0u);
      EXPECT_EQ(bytes[i - 1], '\r') << "line end at byte " << i;
      ++line_ends;
    } else if (c != '\r') {
      EXPECT_TRUE(c >= 32 && c < 127) << "byte " << i;
    }
  }
  EXPECT_EQ(line_ends, 199u);
  EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n");
  write_bytes("preise.dat", bytes);

  // C 30/37, BSt 500 S (501), S 355, NH S10 C24 (110) against the sample
  // list: concrete 98 + 13, steel 1180 + 0, precast 185 + 240 per element,
  // structural steel 2350 + 115, timber 540 + 28; all factors 1.
  material_selection m = din_1045_1();
  m.concrete_class_c = 30;
  m.rebar_key_c = 501;
  m.steel_key = 355;
  m.timber_key = 110;
  unit_prices prices;
  load_unit_prices(m, prices);
  EXPECT_EQ(prices.price_db_title, "Musterpreise Rohbau 2024");
  EXPECT_EQ(prices.price_formwork_m2, 36.5f);
  EXPECT_EQ(prices.price_concrete_m3, 111.0f);
  EXPECT_EQ(prices.price_rebar_t, 1180.0f);
  EXPECT_EQ(prices.price_precast_piece, 425.0f);
  EXPECT_EQ(prices.price_precast_m3, 218.0f);
  EXPECT_EQ(prices.price_steel_piece, 38.0f);
  EXPECT_EQ(prices.price_steel_t, 2465.0f);
  EXPECT_EQ(prices.price_timber_m3, 568.0f);

  // B 25 with BSt 500 under DIN 1045-88: 98 + 4 and 1180 + 0.
  material_selection b = din_1045_88();
  b.concrete_class_b = 25;
  b.rebar_key_b = 500;
  load_unit_prices(b, prices);
  EXPECT_EQ(prices.price_concrete_m3, 102.0f);
  EXPECT_EQ(prices.price_precast_m3, 212.0f);
  EXPECT_TRUE(recorded_errors().empty());
}

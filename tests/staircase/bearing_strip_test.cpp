// The bearing strip: its width by the support force, the corbel test with
// its lengthening, the rounded pressure and the insulation rows, and the
// block of the listing with and without a restart left.
#include "bearing_strip.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "report_texts.h"
#include "staircase_test_support.h"

namespace {

TEST(bearing_strip, width_by_support_force) {
  struct row {
    float force;  // kN/m
    float width;  // mm
  };
  // The table's ranges, each bound on its side: 30 itself is the narrow
  // strip, 30.01 the next; non-positive forces take the narrowest.
  for (const row r :
       {row{-5, 50}, row{0, 50}, row{30, 50}, row{30.01F, 100}, row{59.99F, 100}, row{60, 150},
        row{99.99F, 150}, row{100, 200}, row{174.99F, 200}, row{175, 250}, row{1000, 250}}) {
    EXPECT_EQ(strip_width_for(r.force), r.width) << r.force;
  }
}

TEST(bearing_strip, corbel_limit_and_lengthened_corbel) {
  // width / 1000 + 0.05 and + 0.06, each as the 32-bit value.
  EXPECT_EQ(corbel_length_limit(50), 0.10F);
  EXPECT_EQ(lengthened_corbel_length(50), 0.11F);
  EXPECT_EQ(corbel_length_limit(150), 0.20F);
  EXPECT_EQ(lengthened_corbel_length(150), 0.21F);
  EXPECT_EQ(corbel_length_limit(250), 0.30F);
  EXPECT_EQ(lengthened_corbel_length(250), 0.31F);
}

struct pressure_case {
  float raw;  // N/mm2 as computed
  float rounded;
  const char* text_60;
  const char* text_100;
};

const char* const none = "! Keine nenneswerte Isolierwirkung moeglich !";

TEST(bearing_strip, pressure_rounding_and_insulation_rows) {
  // floor((p + 0.05) x 10) / 10 on the 32-bit pressure; the last row that
  // holds decides.
  const pressure_case cases[] = {
      // 40 kN/m on 100 mm: 40 000 / 90 000 = 0.444 -> 0.4: rows 1 to 7, row 7.
      {0.4444444F, 0.4F, "von ca 17 dB  -> entspricht einer Isolierwirkung von ca 80%",
       "von ca 25 dB  -> entspricht einer Isolierwirkung von ca 90%"},
      // 0.16 + 0.05 = 0.21 -> 0.2: row 9.
      {0.16F, 0.2F, "von ca 14 dB  -> entspricht einer Isolierwirkung von ca 75%",
       "von ca 22 dB  -> entspricht einer Isolierwirkung von ca 90%"},
      // 0.14 -> 0.1: row 10, the equality on the 32-bit 0.1.
      {0.14F, 0.1F, "von ca 10 dB  -> entspricht einer Isolierwirkung von ca 70%",
       "von ca 20 dB  -> entspricht einer Isolierwirkung von ca 85%"},
      // 0.04 -> 0.0: row 11.
      {0.04F, 0.0F, none, none},
      // 1.04 -> 1.0: row 1 only.
      {1.04F, 1.0F, "von ca 2 dB  -> entspricht einer Isolierwirkung von ca 20%",
       "von ca 13 dB  -> entspricht einer Isolierwirkung von ca 80%"},
      // 1.06 -> 1.1: no row, the opening text stays.
      {1.06F, 1.1F, none, none},
      // The 32-bit 1.05 is 1.04999995: + 0.05 stays below 1.1, down to 1.0.
      {1.05F, 1.0F, "von ca 2 dB  -> entspricht einer Isolierwirkung von ca 20%",
       "von ca 13 dB  -> entspricht einer Isolierwirkung von ca 80%"},
      // 0.25 + 0.05 = 0.3 exactly, so 0.3 (and 0.75 -> 0.8): the exact
      // decimal sum decides, not the binary 0.05.
      {0.25F, 0.3F, "von ca 16 dB  -> entspricht einer Isolierwirkung von ca 80%",
       "von ca 24 dB  -> entspricht einer Isolierwirkung von ca 90%"},
      {0.75F, 0.8F, "von ca 11 dB  -> entspricht einer Isolierwirkung von ca 70%",
       "von ca 20 dB  -> entspricht einer Isolierwirkung von ca 90%"},
      // 0.3 -> row 8, quieter than row 7 (the table is not monotonic).
      {0.3F, 0.3F, "von ca 16 dB  -> entspricht einer Isolierwirkung von ca 80%",
       "von ca 24 dB  -> entspricht einer Isolierwirkung von ca 90%"},
      // A negative pressure rounds below 0.1: no insulation.
      {-0.5F, -0.5F, none, none},
  };
  for (const pressure_case& c : cases) {
    const float rounded = rounded_strip_pressure(c.raw);
    EXPECT_EQ(rounded, c.rounded) << c.raw;
    const insulation_texts texts = insulation_for(rounded);
    EXPECT_EQ(texts.at_60_hz, c.text_60) << c.raw;
    EXPECT_EQ(texts.at_100_hz, c.text_100) << c.raw;
  }
}

class bearing_strip_block : public staircase_in_temporary_folder {
 protected:
  void SetUp() override {
    staircase_in_temporary_folder::SetUp();
    prepare_report_texts(program_->texts);
  }

  // The strip under forces (kN/m) on equal corbels of `length` (m).
  void strip(float support_force, float support_force_g_half_q, float length) {
    program_->stair.support_force = support_force;
    program_->stair.support_force_g_half_q = support_force_g_half_q;
    program_->stair.corbel_length_bottom = length;
    program_->stair.corbel_length_top = length;
  }

  // The block on the corbels as they stand, or as the flight listing
  // showed them before the corbel design made them equal.
  std::vector<std::string> block(bool restart_allowed, pass_end& end) {
    return block(listed_corbel_lengths(program_->stair), restart_allowed, end);
  }
  std::vector<std::string> block(const corbel_lengths& listed, bool restart_allowed,
                                 pass_end& end) {
    return listing_of([&] { end = mounting_bearing_strip(*program_, listed, restart_allowed); });
  }

  std::unique_ptr<staircase_program> program_ = std::make_unique<staircase_program>();
};

const std::vector<std::string> heading = {"", " ", " ", "MONTAGELAGER", "============"};

std::vector<std::string> with_heading(const std::vector<std::string>& body) {
  std::vector<std::string> lines = heading;
  lines.insert(lines.end(), body.begin(), body.end());
  return lines;
}

TEST_F(bearing_strip_block, corbel_exactly_at_the_limit_passes) {
  // 50 kN/m: 100 mm, limit 0.1 + 0.05 = 0.15 = the corbels. Pressure 40 x
  // 1000 / (100 x 900) = 0.444 -> 0.40, row 7.
  strip(50, 40, 0.15F);
  pass_end end = pass_end::restart;
  EXPECT_EQ(block(true, end),
            with_heading({
                "Typ LMW LAGERBAND C Dicke 10 mm Breite 100 mm bei  0.40 N/mm2 ->",
                ruler_66,
                "bei einer Erregerfrequenz von  60 Hz eine Koerperschalldaemmung",
                "von ca 17 dB  -> entspricht einer Isolierwirkung von ca 80%",
                "bei einer Erregerfrequenz von 100 Hz eine Koerperschalldaemmung",
                "von ca 25 dB  -> entspricht einer Isolierwirkung von ca 90%",
            }));
  EXPECT_EQ(end, pass_end::last_pass);
  const staircase_values& s = program_->stair;
  EXPECT_EQ(s.corbel_length_bottom, 0.15F);
  EXPECT_EQ(s.corbel_length_top, 0.15F);
  EXPECT_EQ(s.strip_width, 100.0F);
  EXPECT_EQ(s.strip_pressure, 0.4F);
  EXPECT_EQ(s.dash_ruler_66, ruler_66);
}

TEST_F(bearing_strip_block, short_corbels_close_the_listing_and_are_lengthened) {
  // 175 kN/m: 250 mm, limit 0.30. Corbels of 0.30 pass, 0.29 restart with
  // both at 0.31; the listing ends after the heading with the footer.
  strip(175, 100, 0.30F);
  pass_end end = pass_end::restart;
  block(true, end);
  EXPECT_EQ(end, pass_end::last_pass);

  strip(175, 100, 0.29F);
  const std::vector<std::string> lines = block(true, end);
  EXPECT_EQ(end, pass_end::restart);
  EXPECT_FALSE(file_is_open(result_channel));
  ASSERT_EQ(lines.size(), 9U);
  EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 5), heading);
  EXPECT_EQ(lines[5], " ");
  EXPECT_EQ(lines[6], ruler_66);
  EXPECT_EQ(program_->stair.corbel_length_bottom, 0.31F);
  EXPECT_EQ(program_->stair.corbel_length_top, 0.31F);
}

TEST_F(bearing_strip_block, each_listed_corbel_carries_the_strip) {
  // Guards the test against the longer corbel only: the design has set both
  // to 0.30, but the bottom corbel was listed 0.12. 50 kN/m: 100 mm, limit
  // 0.15: the bottom one restarts and becomes 0.1 + 0.06 = 0.16, the top
  // keeps its 0.30; with the bottom one listed 0.15, the strip passes.
  strip(50, 40, 0.30F);
  pass_end end = pass_end::last_pass;
  block({0.12F, 0.30F}, true, end);
  EXPECT_EQ(end, pass_end::restart);
  EXPECT_EQ(program_->stair.corbel_length_bottom, 0.16F);
  EXPECT_EQ(program_->stair.corbel_length_top, 0.30F);

  strip(50, 40, 0.30F);
  block({0.30F, 0.12F}, true, end);
  EXPECT_EQ(end, pass_end::restart);
  EXPECT_EQ(program_->stair.corbel_length_bottom, 0.30F);
  EXPECT_EQ(program_->stair.corbel_length_top, 0.16F);

  strip(50, 40, 0.30F);
  block({0.15F, 0.30F}, true, end);
  EXPECT_EQ(end, pass_end::last_pass);
  EXPECT_EQ(program_->stair.corbel_length_bottom, 0.30F);
  EXPECT_EQ(program_->stair.corbel_length_top, 0.30F);
}

TEST_F(bearing_strip_block, without_a_restart_left_a_short_corbel_is_not_met) {
  // 20 kN/m: 50 mm, limit 0.10 > 0; the lengths stay 0 and the block goes
  // on: 15 x 1000 / (50 x 900) = 0.333 -> 0.3, row 8.
  strip(20, 15, 0);
  pass_end end = pass_end::restart;
  EXPECT_EQ(block(false, end),
            with_heading({
                corbel_still_short_line,
                "Typ LMW LAGERBAND C Dicke 10 mm Breite 50 mm bei  0.30 N/mm2 ->",
                ruler_66,
                "bei einer Erregerfrequenz von  60 Hz eine Koerperschalldaemmung",
                "von ca 16 dB  -> entspricht einer Isolierwirkung von ca 80%",
                "bei einer Erregerfrequenz von 100 Hz eine Koerperschalldaemmung",
                "von ca 24 dB  -> entspricht einer Isolierwirkung von ca 90%",
            }));
  EXPECT_EQ(end, pass_end::last_pass);
  EXPECT_EQ(program_->stair.corbel_length_bottom, 0.0F);
  EXPECT_EQ(program_->stair.corbel_length_top, 0.0F);
}

}  // namespace

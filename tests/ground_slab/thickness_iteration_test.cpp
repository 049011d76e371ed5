// The automatic-thickness answer and the checks that start a new design pass.
#include "thickness_iteration.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

// The answer to "Automatische Plattendicke": "ja" or "nein" alone, in any
// letter case and with blanks around; empty is "nein". A text that only
// contains "ja" is no answer (it used to mean yes), nor are the usual
// short or foreign forms (they used to mean no).
struct answer_case {
  const char* answer;
  automatic_answer taken;
};

void PrintTo(const answer_case& c, std::ostream* os) { *os << '"' << c.answer << '"'; }

class automatic_thickness_answer : public ::testing::TestWithParam<answer_case> {};

TEST_P(automatic_thickness_answer, is_ja_or_nein_alone_in_any_case) {
  EXPECT_EQ(automatic_answer_of(GetParam().answer), GetParam().taken);
  EXPECT_EQ(answer_is_yes(GetParam().answer), GetParam().taken == automatic_answer::yes);
}

constexpr automatic_answer yes = automatic_answer::yes;
constexpr automatic_answer no = automatic_answer::no;
constexpr automatic_answer neither = automatic_answer::neither;

INSTANTIATE_TEST_SUITE_P(
    cases, automatic_thickness_answer,
    ::testing::Values(answer_case{"ja", yes}, answer_case{"JA", yes}, answer_case{"Ja", yes},
                      answer_case{"jA", yes}, answer_case{"  ja\t", yes}, answer_case{"nein", no},
                      answer_case{" Nein ", no}, answer_case{"NEIN", no}, answer_case{"", no},
                      answer_case{"   ", no}, answer_case{"naja", neither},
                      answer_case{"nicht ja", neither}, answer_case{"Ja bitte", neither},
                      answer_case{"j", neither}, answer_case{"n", neither},
                      answer_case{"yes", neither}, answer_case{"no", neither},
                      answer_case{"1", neither}, answer_case{"0", neither},
                      answer_case{"j a", neither}));

TEST(thickness_settings, keep_the_entered_thickness_and_switch_on_automatic_mode) {
  ground_slab_values slab;
  slab.slab_thickness = 22;
  slab.overhang = 0.8F;
  slab.auto_thickness_answer = "Ja";
  take_thickness_settings(slab);
  EXPECT_EQ(slab.auto_thickness, 112);
  EXPECT_EQ(slab.entered_thickness, 22);
  EXPECT_EQ(slab.entered_overhang, 0.8F);
  EXPECT_EQ(slab.pi_value, 3.1415927F);

  ground_slab_values off;
  off.auto_thickness_answer = "nein";
  take_thickness_settings(off);
  EXPECT_EQ(off.auto_thickness, 0);
}

ground_slab_values slab_at(float thickness, float entered, float automatic) {
  ground_slab_values slab;
  slab.slab_thickness = thickness;
  slab.entered_thickness = entered;
  slab.auto_thickness = automatic;
  return slab;
}

TEST(thickness_iteration, zone_3_in_a_thin_slab_raises_it_first) {
  ground_slab_values slab = slab_at(20, 20, 112);
  section_design_data section;
  section.zone3_invalid = 111;
  section.slab_shear_state = 112;
  EXPECT_EQ(thickness_iteration(slab, section), pass_end::new_pass);
  EXPECT_EQ(slab.slab_thickness, 21);
  EXPECT_TRUE(slab.thickness_corrected);
  EXPECT_EQ(section.zone3_invalid, 0);
  EXPECT_EQ(slab.auto_thickness, 112);
}

TEST(thickness_iteration, automatic_mode_raises_while_shear_steel_is_needed) {
  ground_slab_values slab = slab_at(57, 20, 112);
  section_design_data section;
  section.slab_shear_state = 112;
  EXPECT_EQ(thickness_iteration(slab, section), pass_end::new_pass);
  EXPECT_EQ(slab.slab_thickness, 58);
  EXPECT_TRUE(slab.thickness_corrected);
}

TEST(thickness_iteration, automatic_mode_ends_at_a_bound_of_the_iteration) {
  // 100 cm is not below 5 * 20; 1 001 000 cm is after 1000 raises from
  // 1e6 cm. Either way: back to the entered thickness, automatic mode off,
  // no mark.
  struct bound_case {
    float thickness;
    float entered;
    float raises;
  };
  for (const bound_case c : {bound_case{100, 20, 80}, bound_case{1001000, 1e6F, 1000}}) {
    ground_slab_values slab = slab_at(c.thickness, c.entered, 112);
    slab.thickness_raises = c.raises;
    slab.thickness_corrected = true;
    section_design_data section;
    section.slab_shear_state = 112;
    EXPECT_EQ(thickness_iteration(slab, section), pass_end::new_pass);
    EXPECT_EQ(slab.slab_thickness, c.entered);
    EXPECT_EQ(slab.auto_thickness, 111);
    EXPECT_FALSE(slab.thickness_corrected);
    // The next pass keeps the slab with its shear reinforcement.
    EXPECT_EQ(thickness_iteration(slab, section), pass_end::go_on);
    EXPECT_EQ(slab.slab_thickness, c.entered);
  }
}

TEST(thickness_iteration, goes_on_without_automatic_mode_or_without_shear_steel) {
  section_design_data needs_steel;
  needs_steel.slab_shear_state = 112;
  ground_slab_values manual = slab_at(20, 20, 0);
  EXPECT_EQ(thickness_iteration(manual, needs_steel), pass_end::go_on);
  EXPECT_EQ(manual.slab_thickness, 20);

  section_design_data no_steel;
  no_steel.slab_shear_state = 111;
  ground_slab_values automatic = slab_at(20, 20, 112);
  EXPECT_EQ(thickness_iteration(automatic, no_steel), pass_end::go_on);
  EXPECT_FALSE(automatic.thickness_corrected);
}

TEST(thickness_bound, is_five_times_the_entered_thickness) {
  EXPECT_TRUE(may_raise_thickness(slab_at(99, 20, 0)));
  EXPECT_FALSE(may_raise_thickness(slab_at(100, 20, 0)));
  EXPECT_TRUE(may_raise_thickness(slab_at(102, 20.5F, 0)));
  EXPECT_FALSE(may_raise_thickness(slab_at(102.5F, 20.5F, 0)));
}

TEST(thickness_bound, ends_where_one_cm_no_longer_changes_the_thickness) {
  // Guards against a hang: 2^24 cm + 1 cm rounds back to 2^24 cm.
  EXPECT_FALSE(may_raise_thickness(slab_at(16777216.0F, 16777216.0F, 0)));
  EXPECT_EQ(thickness_bound_reached(slab_at(16777216.0F, 16777216.0F, 0)),
            thickness_bound::number_step);
}

// Each bound is named for what stopped the slab; the five-fold bound first,
// the raise count before the number step. Guards against the wrong reason
// "5-fach" for a slab that stopped for another bound.
TEST(thickness_bound, names_the_bound_that_was_reached) {
  struct bound_case {
    float thickness;
    float entered;
    float raises;
    thickness_bound bound;
  };
  const bound_case cases[] = {
      {99, 20, 79, thickness_bound::none},
      {100, 20, 80, thickness_bound::five_fold},
      {100, 20, 1000, thickness_bound::five_fold},
      {1000999, 1e6F, 999, thickness_bound::none},
      {1001000, 1e6F, 1000, thickness_bound::raise_count},
      {1e7F, 1e7F, 0, thickness_bound::none},  // 1e7 + 1 is still a 32-bit value
      {16777216.0F, 16777216.0F, 0, thickness_bound::number_step},
  };
  for (const bound_case& c : cases) {
    ground_slab_values slab = slab_at(c.thickness, c.entered, 0);
    slab.thickness_raises = c.raises;
    EXPECT_EQ(thickness_bound_reached(slab), c.bound) << c.thickness << " / " << c.raises;
    EXPECT_EQ(may_raise_thickness(slab), c.bound == thickness_bound::none);
  }
}

TEST(thickness_bound, every_raise_counts) {
  ground_slab_values slab = slab_at(20, 20, 0);
  raise_thickness(slab);
  raise_thickness(slab);
  EXPECT_EQ(slab.slab_thickness, 22);
  EXPECT_EQ(slab.thickness_raises, 2);
}

}  // namespace

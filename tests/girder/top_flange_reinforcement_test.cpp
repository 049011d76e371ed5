// The top flange designed as a member bending sideways: substitute moment,
// the one bending design, the bar proposal, the block, and the girder's
// dimensions given back.
#include "top_flange_reinforcement.h"

#include <gtest/gtest.h>

#include <string>

#include "folder_test_support.h"
#include "girder_test_support.h"
#include "listing_test_support.h"

namespace {

struct bar_case {
  float as_required;  // cm2
  float span;         // m
  const char* text;
};

TEST(top_flange_bar_proposal, last_holding_row_wins) {
  // Each row is "below" its area: 49.3 cm2 of 8o28 cover up to 49.
  const bar_case cases[] = {
      {49, 20, "Bitte Obergurtbewehrung gesondert nachweisen - ggf verstaerken."},
      {48.99F, 20, "Vorschlag Obergurtbewehrung gew. re. & li. je 8o28."},
      {43, 20, "Vorschlag Obergurtbewehrung gew. re. & li. je 8o28."},
      {42.99F, 20, "Vorschlag Obergurtbewehrung gew. re. & li. je 7o28."},
      {29.99F, 20, "Vorschlag Obergurtbewehrung gew. re. & li. je 5o28."},
      {12, 20, "Vorschlag Obergurtbewehrung gew. re. & li. je 3o28."},
      {11.99F, 20, "Vorschlag Obergurtbewehrung gew. re. & li. je 2o28."},
      {9.99F, 20, "Vorschlag Obergurtbewehrung gew. re. & li. je 2o25."},
      {5.99F, 20, "Vorschlag Obergurtbewehrung gew. re. & li. je 2o20."},
      // From a span of 20 m on the smallest proposal is 2o20.
      {3.99F, 19.99F, "Vorschlag Obergurtbewehrung gew. re. & li. je 2o16."},
      {3.99F, 20, "Vorschlag Obergurtbewehrung gew. re. & li. je 2o20."},
      {1.5F, 12, "Vorschlag Obergurtbewehrung gew. re. & li. je 2o14."},
      {1.5F, 25, "Vorschlag Obergurtbewehrung gew. re. & li. je 2o20."},
      {0, 8, "Vorschlag Obergurtbewehrung gew. re. & li. je 2o12."},
      {1.99F, 10, "Vorschlag Obergurtbewehrung gew. re. & li. je 2o14."},
  };
  for (const bar_case& c : cases) {
    EXPECT_EQ(top_flange_bar_proposal(c.as_required, c.span), c.text)
        << c.as_required << " cm2 on " << c.span << " m";
  }
}

class top_flange : public in_temporary_folder {
 protected:
  // Mk (kNm), fork factor and torsion moment T (kNm) as the buckling checks
  // leave them; B25 with BSt 500 (betaR 17.5, betaS 500 MN/m2).
  static void prepare(girder_program& program, const girder_dimensions& d, float L, float Mk,
                      float fork_factor, float torsion_moment_t, float norm_code) {
    set_stability_input(program, d, L, 150);
    program.girder.Mk = Mk;
    program.buckling.fork_factor = fork_factor;
    program.buckling.torsion_moment_t = torsion_moment_t;
    program.working.beta_r = 17.5F;
    program.working.beta_s = 500;
    program.materials.norm_code = norm_code;
    program.section.sec_ac = 0.24F;
  }

  std::string block_of(girder_program& program) {
    open_file("ergebnis.003", file_mode::writing, result_channel);
    top_flange_reinforcement_proposal(program);
    close_file(result_channel);
    return read_bytes("ergebnis.003");
  }
};

// Mk 500, factor 1, T 10 (Vk 150 on L 20), a rectangle 30 wide and 80
// deep: Mk / 20 = 25; lever 0.8 - 0.1 = 0.7, q = 2 x 10 / 0.7 / 20 =
// 1.42857, q L2 / 8 = 71.43 kNm > 25. The member is 80 wide (no top
// flange: the girder depth) and 30 deep: d1 5, h 25, Msd = 71.43 x 175 000
// = 12 500 002 between 0.0985 and 0.275 x 80 x 625 x 1750 (regime 2): x =
// 25 - sqrt(482.94 - 1.5453 x 12 500 002 / 1750 / 80) = 6.4268, Dc =
// (6.4268 - 0.27 x 18.5732 / 2) x 140 000 = 548 716 N, as = 10.97 cm2
// (below 12): 2o28.
const girder_dimensions rectangle_30_by_80 = {0, 0, 0, 30, 0, 0, 0, 80};

TEST_F(top_flange, worked_example_under_both_standards) {
  const struct {
    float norm_code;
    const char* moment_line;
  } cases[] = {
      {norm_din_1045_88, "Das Ersatzmoment M Obergurt    71.43 kNm ergibt:"},
      // 1.42 x 71.428581 (nudged 5e-6 by the design) = 101.43.
      {norm_din_1045_1, "Das Ersatzmoment Md Obergurt  101.43 kNm ergibt:"},
  };
  for (const auto& c : cases) {
    girder_program program;
    prepare(program, rectangle_30_by_80, 20, 500, 1, 10, c.norm_code);
    EXPECT_EQ(block_of(program),
              crlf_lines({"Obergurtbewehrung", "-----------------", c.moment_line,
                          "die erf. Obergurtbewehrung     10.97 cm2 je Seite.",
                          "Vorschlag Obergurtbewehrung gew. re. & li. je 2o28.", ""}));
    EXPECT_NEAR(program.top_flange.top_flange_line_load, 1.42857, 1e-5);
    EXPECT_NEAR(program.top_flange.top_flange_lateral_moment, 71.4286, 1e-4);
    EXPECT_NEAR(program.top_flange.top_flange_as_required, 10.974, 1e-3);
    EXPECT_EQ(program.section.n_design, 0.0F);
    EXPECT_EQ(program.girder.axial_force, 0.0F);
  }
}

TEST_F(top_flange, lever_grows_with_the_depth_up_to_one_metre) {
  // T 10 on L 20: q = 20 / a / 20; a = H - 0.1 m below 1.1 m, else 1.0.
  const struct {
    float H;           // cm
    double line_load;  // kN/m
  } cases[] = {{100, 1 / 0.9}, {109, 1 / 0.99}, {110, 1.0}, {150, 1.0}};
  for (const auto& c : cases) {
    girder_program program;
    prepare(program, {0, 0, 0, 30, 0, 0, 0, c.H}, 20, 500, 1, 10, norm_din_1045_88);
    block_of(program);
    EXPECT_NEAR(program.top_flange.top_flange_line_load, c.line_load, 1e-6) << c.H;
  }
}

TEST_F(top_flange, substitute_moment_from_mk_when_the_lateral_one_is_smaller) {
  // Mk 2000 x factor 1.5 / 20 = 150 kNm against 71.43 kNm.
  girder_program program;
  prepare(program, rectangle_30_by_80, 20, 2000, 1.5F, 10, norm_din_1045_88);
  EXPECT_NE(block_of(program).find("Das Ersatzmoment M Obergurt   150.00 kNm ergibt:"),
            std::string::npos);
}

TEST_F(top_flange, flanged_member_sees_the_girders_own_flange) {
  // The sample I-section (Bo 60, Ho 15, HVo 5), Mk 1000, T 13.333 on L 20,
  // H 1.2 m: Mk / 20 = 50 against q = 2 x 13.333 / 1.0 / 20 = 1.33333, q L2
  // / 8 = 66.667. The member is Ho = 15 wide and Bo = 60 deep; with the
  // girder's flange values the flange rule (do 17.5 > 11, 17.5 / 60 > 0.11
  // and > 0.1, 66.67 below 10 x 60 kNm) widens it to 60: d1 5, h 55, Msd =
  // 11 666 668 below 0.0985 x 60 x 3025 x 1750 = 31 286 062 (regime 1):
  // the triangular block, x = 7.3715, sigma = 1750 x 3.704 x 7.3715 /
  // 47.6285 = 1003.2, Dc = 1003.2 x 60 x 7.3715 / 2 = 221 855 N, as = 4.437
  // cm2 (the 15 cm member alone would need 4.666): 2o20 on 20 m.
  girder_program program;
  prepare(program, {60, 15, 5, 14, 40, 20, 8, 120}, 20, 1000, 1, 13.333333F, norm_din_1045_88);
  const std::string block = block_of(program);
  EXPECT_EQ(program.section.b_effective, 60.0F);
  EXPECT_NEAR(program.top_flange.top_flange_as_required, 4.437, 0.002);
  EXPECT_NE(block.find("Das Ersatzmoment M Obergurt    66.67 kNm ergibt:\r\n"
                       "die erf. Obergurtbewehrung      4.44 cm2 je Seite.\r\n"
                       "Vorschlag Obergurtbewehrung gew. re. & li. je 2o20.\r\n"),
            std::string::npos)
      << block;
}

// Guards a top flange too narrow for its own design (the input refuses a
// flange narrower than the web, so only a routine call reaches it): a
// flange no wider than the 3 cm edge distance of its steel has no effective
// depth, and the block must say so instead of listing 0.00 cm2 with a bar
// proposal. Bo x 15, B 20, H 100, L 12, Mk 500, factor 1, T 45: lever 0.9,
// q = 2 x 45 / 0.9 / 12 = 8.3333, q L2 / 8 = 150 kNm above Mk / 20 = 25.
// The member is Ho = 15 wide and Bo deep, d1 3: Bo 3 leaves h 0; Bo 3.5
// (the neighbour) leaves h 0.5 and is designed.
TEST_F(top_flange, flange_without_effective_depth_is_not_designed) {
  const struct {
    float Bo;
    bool designed;
  } cases[] = {{3, false}, {3.5F, true}};
  for (const auto& c : cases) {
    girder_program program;
    prepare(program, {c.Bo, 15, 0, 20, 0, 0, 0, 100}, 12, 500, 1, 45, norm_din_1045_88);
    const std::string block = block_of(program);
    const std::string head = crlf_lines({"Obergurtbewehrung", "-----------------",
                                         "Das Ersatzmoment M Obergurt   150.00 kNm ergibt:"});
    if (c.designed) {
      EXPECT_TRUE(block.starts_with(head + "die erf. Obergurtbewehrung ")) << block;
      EXPECT_EQ(block.find("nicht erfuellt"), std::string::npos) << block;
    } else {
      EXPECT_EQ(block, head + crlf_lines({"*** Obergurtbemessung nicht erfuellt: Breite 3 cm zu "
                                          "schmal ***",
                                          ""}));
    }
  }
}

TEST_F(top_flange, girder_dimensions_come_back_bit_for_bit) {
  const girder_dimensions odd = {60.1F, 15.3F, 5.7F, 14.9F, 40.3F, 20.1F, 8.7F, 120.3F};
  for (const girder_dimensions& d : {odd, girder_dimensions{0, 0, 0, 30.7F, 0, 0, 0, 99.9F}}) {
    girder_program program;
    prepare(program, d, 20, 800, 1.2F, 12, norm_din_1045_88);
    const float girder_depth = program.deflection.girder_depth;
    const float area = program.section.sec_ac;
    block_of(program);
    EXPECT_TRUE(dimensions_of(program) == d);
    EXPECT_EQ(program.deflection.girder_depth, girder_depth);
    EXPECT_EQ(program.section.sec_ac, area);
  }
}

}  // namespace

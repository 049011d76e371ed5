// The CAD hand-over file: the worked example line by line, the meshes
// adapted to shear reinforcement, the top bars by the end treads, and a
// flight that was never designed in bending.
#include "stair_cad_export.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "mesh_selection.h"
#include "staircase_test_support.h"

namespace {

const std::string head_line = "Ergebnisdatei KV-Treppe zur Weiterverarbeitung in CAD zu Pos.:";
const std::string norm_line = "Normerkennung   111 = alte 1045   112 = neue 1045";
const std::string top_line = "Biegebewehrung   Oben  -> Vorschlag Q-Matte -> D -> Abstand";
const std::string bottom_line = "Biegebewehrung   Unten -> Vorschlag Q-Matte -> D -> Abstand";
const std::string stirrup_line = "Auflager vertikale Buegel  -> D -> Abstand";
const std::string strip_line = "LMW LAGERBAND C Dicke 10 mm    Breite (mm)";

class stair_cad_file : public staircase_in_temporary_folder {
 protected:
  // The worked example: DIN 1045-88, B25, BSt 500, no shear steel, end
  // treads 0.30 m, top mesh 1.88, bottom mesh 2.57 with bars 10/15,
  // stirrups 6/10, strip 100 mm.
  void SetUp() override {
    staircase_in_temporary_folder::SetUp();
    staircase_program& p = *program_;
    p.head.position_number = "Pos. 3.1            ";
    p.materials.norm_code = 111;
    p.materials.norm_name = "DIN 1045-88";
    p.working.beta_s = 500;
    p.section.slab_shear_state = slab_shear_not_needed;
    staircase_values& s = p.stair;
    s.stair_concrete_class = 25;
    s.tread_first = 0.30F;
    s.tread_last = 0.30F;
    s.mesh_need_top = 1.3F;
    s.mesh_top = 1.88F;
    s.mesh_need_bottom = 1.3F;
    s.mesh_bottom = 2.57F;
    s.bar_ds = 10;
    s.bar_spacing = 15;
    s.landing_stirrup_diameter = 6;
    s.landing_stirrup_spacing = 10;
    s.strip_width = 100;
  }

  std::vector<std::string> exported() {
    stair_cad_export(*program_);
    EXPECT_FALSE(file_is_open(2));
    return read_lines(stair_cad_name);
  }

  std::unique_ptr<staircase_program> program_ = std::make_unique<staircase_program>();
};

TEST_F(stair_cad_file, worked_example) {
  const std::string bytes = (stair_cad_export(*program_), read_bytes(stair_cad_name));
  EXPECT_EQ(bytes, crlf_lines({head_line,
                               "Pos. 3.1            ",
                               norm_line,
                               " 111 ",
                               "DIN 1045-88 -> Beton -> Betonstahl",
                               " 25 ",
                               " 500 ",
                               top_line,
                               " 188 ",
                               " 0 ",
                               " 0 ",
                               bottom_line,
                               " 257 ",
                               " 10 ",
                               " 15 ",
                               stirrup_line,
                               " 6 ",
                               " 10 ",
                               strip_line,
                               " 100 "}));
  EXPECT_EQ(recorded_errors().size(), 0U);
}

TEST_F(stair_cad_file, mesh_numbers_are_32_bit_products) {
  // 4.24 x 100 = 423.99997 as a 32-bit value: written 424; no mesh 9999.
  program_->stair.mesh_top = 4.24F;
  program_->stair.mesh_bottom = 99.99F;
  const std::vector<std::string> lines = exported();
  EXPECT_EQ(lines[8], " 424 ");
  EXPECT_EQ(lines[12], " 9999 ");
}

TEST_F(stair_cad_file, top_bars_only_beside_an_end_tread_above_1_m) {
  struct row {
    float first;
    float last;
    const char* ds;
    const char* spacing;
  };
  for (const row r : {row{1.00F, 1.00F, " 0 ", " 0 "}, row{1.01F, 1.00F, " 10 ", " 15 "},
                      row{0.30F, 1.01F, " 10 ", " 15 "}}) {
    program_->stair.tread_first = r.first;
    program_->stair.tread_last = r.last;
    const std::vector<std::string> lines = exported();
    EXPECT_EQ(lines[9], r.ds) << r.first << " / " << r.last;
    EXPECT_EQ(lines[10], r.spacing) << r.first << " / " << r.last;
    // The bottom bars are written in any case.
    EXPECT_EQ(lines[13], " 10 ");
    EXPECT_EQ(lines[14], " 15 ");
  }
}

TEST_F(stair_cad_file, a_flight_never_designed_in_bending_writes_0) {
  // A moment of 0 skips the mesh choice: meshes and bars stay 0.
  staircase_values& s = program_->stair;
  s.mesh_top = 0;
  s.mesh_bottom = 0;
  s.bar_ds = 0;
  s.bar_spacing = 0;
  s.tread_first = 1.2F;
  const std::vector<std::string> lines = exported();
  for (const std::size_t k : {8U, 9U, 10U, 12U, 13U, 14U}) EXPECT_EQ(lines[k], " 0 ") << k;
}

TEST_F(stair_cad_file, hand_chosen_stirrups_and_missing_bars_are_written_as_they_stand) {
  staircase_values& s = program_->stair;
  s.bar_ds = 99;
  s.bar_spacing = 9;
  s.landing_stirrup_diameter = 99;
  s.landing_stirrup_spacing = 9;
  const std::vector<std::string> lines = exported();
  EXPECT_EQ(lines[13], " 99 ");
  EXPECT_EQ(lines[14], " 9 ");
  EXPECT_EQ(lines[16], " 99 ");
  EXPECT_EQ(lines[17], " 9 ");
}

struct adaptation_case {
  const char* name;
  float shear_state;
  float as_shear;  // cm2/m
  float need_top, mesh_top, need_bottom, mesh_bottom;
  float expected_need_top, expected_mesh_top, expected_need_bottom, expected_mesh_bottom;
};

TEST(stair_cad_meshes, adapted_to_half_the_stirrup_area) {
  const adaptation_case cases[] = {
      // Half of 6.0 is 3.0 > 1.5: the top mesh is chosen for 3.0, Q335;
      // the bottom need equals 3.0 and keeps its mesh.
      {"shear_6", slab_shear_needed, 6.0F, 1.5F, 1.88F, 3.0F, 3.35F, 3.0F, 3.35F, 3.0F, 3.35F},
      // Half of 12.56 is 6.28, not below the first threshold: no mesh; the
      // top face takes Q 636 alone (rest -0.08), the bottom keeps 99.99.
      {"half_6_28", slab_shear_needed, 12.56F, 1.5F, 1.88F, 2.0F, 2.57F, 6.28F, 6.36F, 6.28F,
       99.99F},
      // No shear steel needed: both stay, whatever as_shear holds.
      {"state_111", slab_shear_not_needed, 6.0F, 1.5F, 1.88F, 2.0F, 2.57F, 1.5F, 1.88F, 2.0F,
       2.57F},
      // A need above the half keeps its mesh.
      {"need_above_half", slab_shear_needed, 4.0F, 2.5F, 2.57F, 2.1F, 2.57F, 2.5F, 2.57F, 2.1F,
       2.57F},
  };
  for (const adaptation_case& c : cases) {
    staircase_values s;
    s.mesh_need_top = c.need_top;
    s.mesh_top = c.mesh_top;
    s.mesh_need_bottom = c.need_bottom;
    s.mesh_bottom = c.mesh_bottom;
    s.bar_text = "o8/20";
    s.bar_ds = 8;
    s.bar_spacing = 20;
    section_design_data section;
    section.slab_shear_state = c.shear_state;
    section.as_shear = c.as_shear;
    adapt_meshes_to_shear(s, section);
    EXPECT_EQ(s.mesh_need_top, c.expected_need_top) << c.name;
    EXPECT_EQ(s.mesh_top, c.expected_mesh_top) << c.name;
    EXPECT_EQ(s.mesh_need_bottom, c.expected_need_bottom) << c.name;
    EXPECT_EQ(s.mesh_bottom, c.expected_mesh_bottom) << c.name;
    // The bars are not chosen again.
    EXPECT_EQ(s.bar_text, "o8/20") << c.name;
    EXPECT_EQ(s.bar_ds, 8.0F) << c.name;
    EXPECT_EQ(s.bar_spacing, 20.0F) << c.name;
  }
}

TEST(stair_cad_meshes, a_top_face_raised_beyond_every_mesh_takes_q636_and_bars) {
  struct row {
    const char* name;
    float as_shear;    // cm2/m
    float need_top;    // before
    float rest;        // top_bar_need after
    const char* text;  // top bars after
    float ds, spacing;
  };
  for (const row r : {
           // Half of 18.0 is 9.0 > 1.5: rest 2.64 -> o8/15 (3.35).
           row{"covered_before", 18.0F, 1.5F, 9.0F - 6.36F, "o8/15", 8, 15},
           // A top face with bars for 7.0 (rest 0.64, o6/20) raised to 9.0:
           // the set for the raised rest, the larger one.
           row{"bars_before", 18.0F, 7.0F, 9.0F - 6.36F, "o8/15", 8, 15},
           // Half of 12.62 is 6.31: rest -0.05, Q 636 alone.
           row{"q636_alone", 12.62F, 1.5F, 6.31F - 6.36F, "", 0, 0},
       }) {
    staircase_values s;
    s.mesh_need_top = r.need_top;
    choose_top_face(s);
    s.mesh_need_bottom = 20.0F;  // above every half: the bottom stays
    s.mesh_bottom = 99.99F;
    section_design_data section;
    section.slab_shear_state = slab_shear_needed;
    section.as_shear = r.as_shear;
    adapt_meshes_to_shear(s, section);
    EXPECT_EQ(s.mesh_top, 6.36F) << r.name;
    EXPECT_NEAR(s.top_bar_need, r.rest, 1e-6) << r.name;
    EXPECT_EQ(s.top_bar_text, r.text) << r.name;
    EXPECT_EQ(s.top_bar_ds, r.ds) << r.name;
    EXPECT_EQ(s.top_bar_spacing, r.spacing) << r.name;
    EXPECT_EQ(s.mesh_need_bottom, 20.0F) << r.name;
  }
}

TEST_F(stair_cad_file, a_top_face_without_a_mesh_hands_on_636_and_its_bars) {
  // Lines 9 to 11: 636 and the top bars; where an end tread above 1 m also
  // asks for the bottom set there, the larger of the two. Q 636 alone
  // leaves lines 10 and 11 to the end-tread rule.
  struct row {
    const char* name;
    float need_top;     // cm2/m
    float bottom_need;  // bar_need of the bottom set o10/15 (5.24)
    float tread_first;
    const char* ds;
    const char* spacing;
  };
  for (const row r : {
           // 9.0: rest 2.64, o8/15; treads 0.30: the top set.
           row{"top_set", 9.0F, 5.0F, 0.30F, " 8 ", " 15 "},
           // With a tread of 1.20 the bottom o10/15 (5.24) is the larger.
           row{"bottom_set_larger", 9.0F, 5.0F, 1.20F, " 10 ", " 15 "},
           // 13.0: rest 6.64, o12/15 (7.54), larger than o10/15.
           row{"top_set_larger", 13.0F, 5.0F, 1.20F, " 12 ", " 15 "},
           // 6.30: Q 636 alone; treads 0.30: 0 / 0; a tread of 1.20: o10/15.
           row{"q636_alone", 6.30F, 5.0F, 0.30F, " 0 ", " 0 "},
           row{"q636_alone_long_tread", 6.30F, 5.0F, 1.20F, " 10 ", " 15 "},
       }) {
    staircase_values& s = program_->stair;
    s.mesh_need_top = r.need_top;
    choose_top_face(s);
    s.bar_need = r.bottom_need;
    s.tread_first = r.tread_first;
    const std::vector<std::string> lines = exported();
    EXPECT_EQ(lines[8], " 636 ") << r.name;
    EXPECT_EQ(lines[9], r.ds) << r.name;
    EXPECT_EQ(lines[10], r.spacing) << r.name;
    // The bottom set as chosen.
    EXPECT_EQ(lines[13], " 10 ") << r.name;
    EXPECT_EQ(lines[14], " 15 ") << r.name;
  }
}

TEST_F(stair_cad_file, adapted_meshes_reach_the_file) {
  // as_shear 6.0, top need 1.5: line 9 holds 335.
  program_->section.slab_shear_state = slab_shear_needed;
  program_->section.as_shear = 6.0F;
  program_->stair.mesh_need_top = 1.5F;
  const std::vector<std::string> lines = exported();
  EXPECT_EQ(lines[8], " 335 ");
  EXPECT_EQ(lines[12], " 335 ");

  // as_shear 18.0: the top need 1.5 is raised to 9.0, beyond every mesh:
  // 636 and the bars for 2.64, o8/15, also with end treads of 0.30 m.
  program_->section.as_shear = 18.0F;
  program_->stair.mesh_need_top = 1.5F;
  const std::vector<std::string> raised = exported();
  EXPECT_EQ(raised[8], " 636 ");
  EXPECT_EQ(raised[9], " 8 ");
  EXPECT_EQ(raised[10], " 15 ");
}

}  // namespace

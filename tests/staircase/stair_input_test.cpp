// The input file of the staircase, the material set and the live-load
// correction.
#include "stair_input.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "staircase_test_support.h"

namespace {

class stair_input_file : public staircase_in_temporary_folder {
 protected:
  // Head and the first `pairs` label and value lines; value k is k / 10.
  void write_input(int pairs) {
    std::vector<std::string> lines = {"KV-Statik Eingabe Treppe", "Position", "Pos. 3.1", "Titel",
                                      "Treppenlauf"};
    for (int k = 1; k <= pairs; ++k) {
      lines.push_back("Wert " + std::to_string(k));
      lines.push_back(std::to_string(k) + "0E-2");  // k / 10
    }
    write_lines(stair_input_name, lines);
  }
  staircase_program program_;
  void SetUp() override {
    staircase_in_temporary_folder::SetUp();
    program_.lines.blank_pad = std::string(62, ' ');
  }
};

TEST_F(stair_input_file, reads_head_and_nineteen_values_in_file_order) {
  write_input(19);
  read_stair_input(program_);
  EXPECT_TRUE(recorded_errors().empty());
  EXPECT_TRUE(program_.faults.found.empty());
  EXPECT_EQ(program_.head.position_number, "Pos. 3.1" + std::string(12, ' '));
  const staircase_values& s = program_.stair;
  EXPECT_EQ(s.stair_length, 0.1F);
  EXPECT_EQ(s.stair_height, 0.2F);
  EXPECT_EQ(s.riser_count, 0.3F);
  // Each value keeps its line and label for a refusal: value k on line
  // 5 + 2k under "Wert k".
  for (int k = 1; k <= 19; ++k) {
    const labelled_number& typed = program_.input_lines[static_cast<std::size_t>(k - 1)];
    EXPECT_EQ(typed.line_number, 5 + 2 * k);
    EXPECT_EQ(typed.label, "Wert " + std::to_string(k));
  }
  EXPECT_EQ(&typed_line(program_, &staircase_values::riser_count), &program_.input_lines[2]);
  EXPECT_EQ(typed_line(program_, &staircase_values::riser_count).value, 0.3F);
  EXPECT_EQ(typed_line(program_, &staircase_values::stair_soffit_load).line_number, 41);
  // The corbel lengths keep their typed values for the completion.
  EXPECT_EQ(s.typed_corbel_length_bottom, 1.3F);
  EXPECT_EQ(s.typed_corbel_length_top, 1.6F);
  EXPECT_EQ(s.stair_thickness, 0.4F);
  EXPECT_EQ(s.riser_last, 1.0F);
  EXPECT_EQ(s.landing_height_bottom, 1.1F);
  EXPECT_EQ(s.corbel_length_top, 1.6F);
  EXPECT_EQ(s.stair_finish_load, 1.7F);
  EXPECT_EQ(s.stair_soffit_load, 1.8F);
  EXPECT_EQ(s.stair_live_load, 1.9F);
  EXPECT_FALSE(file_is_open(2));
}

TEST_F(stair_input_file, head_and_ten_pairs_are_a_fault_naming_line_26) {
  // Nine pairs missing: the label line of the eleventh, line 26, is the
  // first line that is not there, named once; the values after it read 0.
  write_input(10);
  program_.stair.stair_live_load = 3.5F;
  read_stair_input(program_);
  EXPECT_TRUE(recorded_errors().empty());
  ASSERT_EQ(program_.faults.found.size(), 1U);
  EXPECT_EQ(program_.faults.found[0].file_name, stair_input_name);
  EXPECT_EQ(fault_text(program_.faults.found[0]), "Zeile 26 fehlt: die Datei endet nach Zeile 25.");
  EXPECT_EQ(program_.stair.riser_last, 1.0F);
  EXPECT_EQ(program_.stair.landing_height_bottom, 0);
  EXPECT_EQ(program_.stair.stair_live_load, 0);
  EXPECT_FALSE(file_is_open(2));
}

TEST(live_load_correction, takes_the_magnitude_and_one_for_none) {
  // A negative load is replaced (marked); none at all is left out and
  // takes 1.0 unmarked.
  const struct {
    float entered, corrected;
    bool replaced;
  } cases[] = {{-2.5F, 2.5F, true}, {0, 1.0F, false}, {3.5F, 3.5F, false}};
  for (const auto& c : cases) {
    staircase_values s;
    s.stair_live_load = c.entered;
    correct_live_load(s);
    EXPECT_EQ(s.stair_live_load, c.corrected) << c.entered;
    EXPECT_EQ(s.live_load_replaced, c.replaced) << c.entered;
  }
}

TEST(stair_material_set, follows_the_standard_by_an_exact_test_on_111) {
  staircase_program p;
  p.materials.concrete_class_b = 25;
  p.materials.rebar_key_b = 420;
  p.materials.beta_r = 17.5F;
  p.materials.tau_012 = 0.75F;
  p.materials.concrete_class_c = 20;
  p.materials.f_yk = 500;
  p.materials.beta_r_c = 16;
  p.materials.tau_012_c = 0.64F;
  p.materials.tau_02_slab_c = 1.536F;

  p.materials.norm_code = 111;
  take_stair_material_set(p);
  EXPECT_EQ(p.stair.stair_concrete_class, 25);
  EXPECT_EQ(p.working.beta_s, 420);
  EXPECT_EQ(p.working.beta_r, 17.5F);
  EXPECT_EQ(p.working.tau_012, 0.75F);

  p.materials.norm_code = 112;
  take_stair_material_set(p);
  EXPECT_EQ(p.stair.stair_concrete_class, 20);
  EXPECT_EQ(p.working.beta_s, 500);
  EXPECT_EQ(p.working.beta_r, 16);
  EXPECT_EQ(p.working.tau_012, 0.64F);
  EXPECT_EQ(p.working.tau_02_slab, 1.536F);
}

}  // namespace

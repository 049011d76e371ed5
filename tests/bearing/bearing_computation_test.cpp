// The computing half of a run from the files of a program folder: material
// file and "kv_lager.inp" read, support values derived, all 36 trials
// computed. Every trial that is not dropped is recorded as it ends.
//
// Material: DIN 1045-88, B 55 (betaR 30 MN/m2) and BSt 500 (betaS 500
// MN/m2): steel stress 500 / 10 / 1.75 = 28.5714 kN/cm2; dowel resistance
// 0.38 x sqrt(50 x 3) = 4.65403 kN/cm2.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bearing_input.h"
#include "bearing_refusal.h"
#include "bearing_test_support.h"
#include "folder_test_support.h"
#include "material_file.h"
#include "support_values.h"
#include "trial_loop.h"

namespace {

struct support_input {
  float beam_height, notch_height, length, width, vertical_load, horizontal_load, rotation;
};

class bearing_computation : public in_temporary_folder {
 protected:
  void compute(const support_input& in) {
    write_bytes("material.dat", material_file(bearing_materials));
    // The beam-end pictures the run copies for the front end.
    write_bytes("kv-lage1.jpg", "notched end");
    write_bytes("kv-lage2.jpg", "plain end");
    auto number = [](float v) { return std::to_string(v); };
    write_lines("kv_lager.inp", {"KV-Statik Eingabe Elastomerlager",
                                 "Position:",
                                 "Pos. 7",
                                 "Titel:",
                                 "Lager",
                                 "Auflagerbezeichnung:",
                                 "Achse B / 3",
                                 "Traegerhoehe:",
                                 number(in.beam_height),
                                 "Ausklinkung:",
                                 number(in.notch_height),
                                 "Auflagerlaenge:",
                                 number(in.length),
                                 "Auflagerbreite:",
                                 number(in.width),
                                 "Vertikalkraft:",
                                 number(in.vertical_load),
                                 "Horizontalkraft:",
                                 number(in.horizontal_load),
                                 "Verdrehung:",
                                 number(in.rotation)});
    prepare_report_texts(program_.texts);
    read_material_file(program_.materials, program_.lines, program_.faults,
                       concrete_and_rebar_keys);
    program_.lines.blank_pad = std::string(62, ' ');
    read_and_check_bearing_input(program_);
    select_working_material(program_);
    derive_support_values(program_.bearing);

    bearing_steps steps = standard_bearing_steps();
    steps.compute_trial = [this](bearing_values& b) {
      const trial_outcome outcome = compute_trial(b);
      if (outcome != trial_outcome::dropped) {
        trials_.push_back({b.bearing_type_code, b.bearing_thickness,
                           outcome == trial_outcome::accepted ? "accepted" : "failed",
                           b.bearing_width, b.bearing_length, b.allowable_stress, b.allowable_force,
                           b.utilisation_percent, b.rotation_class, b.rotation_reduction_code});
      }
      return outcome;
    };
    run_bearing_trials(program_, steps);
  }

  // "31@10 accepted" for every trial in order.
  std::vector<std::string> outcomes() const {
    std::vector<std::string> list;
    for (const trial_record& t : trials_) {
      list.push_back(trial_name(t.type_code, t.thickness) + " " + t.outcome);
    }
    return list;
  }

  const trial_record& trial(const std::string& name) const {
    for (const trial_record& t : trials_) {
      if (trial_name(t.type_code, t.thickness) == name) return t;
    }
    ADD_FAILURE() << name << " not tried";
    return trials_.front();
  }

  bearing_program program_;
  std::vector<trial_record> trials_;
};

TEST_F(bearing_computation, the_sample) {
  // Beam 80 cm, notch 30 cm, support 20 cm long and 30 cm wide, 250 kN,
  // 25 kN, rotation 10 per mille.
  compute({80, 30, 20, 30, 250, 25, 10});
  const bearing_values& b = program_.bearing;
  EXPECT_TRUE(recorded_errors().empty());  // no "kv-lager.jpg" to delete yet: no error
  EXPECT_EQ(b.support_designation, "Achse B / 3");
  // W = (30 - 5) x 10, L = (20 - 6) x 10.
  EXPECT_EQ(b.max_bearing_width, 250);
  EXPECT_EQ(b.max_bearing_length, 140);
  // Notched: 250 x 0.2 / 0.8 / 0.42 / 28.5714 = 5.21 below the minimum
  // 250 / 28.5714 = 8.75; stirrups 250 x 1.225 / 28.5714 = 10.72; inclined
  // 250 x 0.225 / 28.5714 x 0.707 = 1.39.
  EXPECT_NEAR(b.loop_area, 8.75, 1e-5);
  EXPECT_NEAR(b.stirrup_area, 10.71875, 1e-5);
  EXPECT_NEAR(b.inclined_bar_area, 1.391906, 1e-5);
  // sqrt(25 x 1.1 / 4.65403) = 2.4308 cm -> 24.9 -> 24 mm: one 25 mm dowel,
  // hole INT(39 / 10) x 10 = 30.
  EXPECT_EQ(b.dowel_count, 1);
  EXPECT_EQ(b.dowel_diameter, 25);
  EXPECT_EQ(b.dowel_hole_diameter, 30);
  EXPECT_FLOAT_EQ(b.rotation_class_saved, 0.01F);  // 10 per mille

  // Start size 175 x 98 -> 175 x 100 (reduction 0.3 x 250 = 75, ratio 0.56).
  // Type 31 at 20 mm is 5 N/mm2: even 250 x 140 carries 175 kN only.
  const std::vector<std::string> expected = {
      "31@10 accepted", "3@10 accepted",  "11@10 accepted", "12@10 accepted", "40@10 accepted",
      "1@10 accepted",  "41@10 accepted", "2@10 accepted",  "31@20 failed",   "11@20 accepted",
      "12@20 accepted", "40@20 accepted", "1@20 accepted",  "41@20 accepted", "2@20 accepted",
      "2@40 accepted",  "42@40 accepted", "42@60 accepted"};
  EXPECT_EQ(outcomes(), expected);
  EXPECT_EQ(b.failed_trial_sum, 111);

  const struct {
    const char* trial;
    float width, length, stress, force, utilisation;
  } ends[] = {
      // Type 31 at 10 mm: 175 x 100 carries 10 x 17.5 = 175 kN; 180 x 102.8
      // is rounded to 200 x 125: 10 x 200 x 125 / 1000 = 250 kN, equal to
      // the load, which passes.
      {"31@10", 200, 125, 10, 250, 100},
      // Type 3: 175 x 100 at 8.6 gives 150.5 kN; 200 x 125 at 9.6 gives 240;
      // 205 x 127.8 -> 225 x 150, capped at 140: 9.6 x 225 x 140 / 1000 =
      // 302.4 kN, 250 / 302.4 = 82.67 %.
      {"3@10", 225, 140, 9.6F, 302.4F, 82.672F},
      // Type 11 at 10 mm: 200 x 125, S = 25 000 / (20 x 325) = 3.85: 10 N/mm2.
      {"11@10", 200, 125, 10, 250, 100},
      // Type 2 at 10 mm: the start size 175 x 100 has 15 N/mm2 on both
      // sides (above 90 mm): 15 x 17.5 = 262.5 kN, 250 / 262.5 = 95.24 %.
      {"2@10", 175, 100, 15, 262.5F, 95.238F},
      // The failure: 250 x 140 at 5 N/mm2, 175 kN; the utilisation is still
      // that of the last bearing that passed, type 2 at 10 mm.
      {"31@20", 250, 140, 5, 175, 95.238F},
  };
  for (const auto& e : ends) {
    const trial_record& t = trial(e.trial);
    EXPECT_EQ(t.width, e.width) << e.trial;
    EXPECT_EQ(t.length, e.length) << e.trial;
    EXPECT_FLOAT_EQ(t.allowable_stress, e.stress) << e.trial;
    EXPECT_FLOAT_EQ(t.allowable_force, e.force) << e.trial;
    EXPECT_NEAR(t.utilisation_percent, e.utilisation, 1e-3) << e.trial;
  }
}

TEST_F(bearing_computation, only_the_reinforced_type_carries_600_kn) {
  // Plain support 30 cm long, 15 cm wide: W 100, L 240 mm, 600 kN, rotation
  // 0.02 rad. At 100 x 240 mm no other type reaches 600 kN (at most 20 x 24
  // = 480), and type 41 at 10 mm (25 N/mm2 at S 3.53) loses its rotation:
  // 0.2 x 10 / 240 x 1.1 = 0.0092 below a class already cut at a smaller
  // size. Type 42: S = 24 000 / (340 x 20) = 3.53 -> 25 N/mm2, 25 x 24 = 600.
  compute({60, 0, 30, 15, 600, 0, 0.02F});
  const bearing_values& b = program_.bearing;
  EXPECT_EQ(b.max_bearing_width, 100);
  EXPECT_EQ(b.max_bearing_length, 240);
  EXPECT_EQ(b.failed_trial_sum, 16 * 111);
  std::vector<std::string> expected;
  for (std::size_t i = 0; i < 16; ++i) expected.push_back(trials_not_dropped[i] + " failed");
  expected.push_back("42@40 accepted");
  expected.push_back("42@60 accepted");
  EXPECT_EQ(outcomes(), expected);
  for (const char* name : {"42@40", "42@60"}) {
    const trial_record& h = trial(name);
    EXPECT_EQ(h.width, 100);
    EXPECT_EQ(h.length, 240);
    EXPECT_EQ(h.allowable_stress, 25);
    EXPECT_EQ(h.allowable_force, 600);
    EXPECT_EQ(h.utilisation_percent, 100);
  }
  EXPECT_EQ(b.dowel_diameter, 0);  // no horizontal force
}

// Guards against a trial enlarging for ever when 5 mm is lost in 32 bits.
TEST_F(bearing_computation, a_support_2e7_cm_wide_under_a_load_no_bearing_carries_ends) {
  compute({60, 0, 20, 2e7F, 1e12F, 0, 0});
  EXPECT_EQ(trials_.size(), 18);
  for (const trial_record& t : trials_) EXPECT_EQ(t.outcome, "failed");
  EXPECT_EQ(program_.bearing.failed_trial_sum, 18 * 111);
  EXPECT_EQ(program_.bearing.first_proposal_code, 222);  // the no-solution path
}

}  // namespace

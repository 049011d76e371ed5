// The trial loop with scripted trial outcomes: where the listing opens and
// the picture is copied, which trials are reported, the no-solution block,
// the CAD hand-over and the rotation restore.
#include "trial_loop.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "bearing_catalogue.h"
#include "bearing_test_support.h"
#include "folder_test_support.h"
#include "runtime_error.h"
#include "text_files.h"
#include "trial_geometry.h"

namespace {

std::string trial_on_hand(const bearing_values& b) {
  return trial_name(b.bearing_type_code, b.bearing_thickness);
}

// Records the output steps of a run whose trials end as scripted: one
// letter per trial not dropped, "A" accepted, "F" failed.
class scripted_loop : public in_temporary_folder {
 protected:
  void SetUp() override {
    in_temporary_folder::SetUp();
    write_bytes("kv-lage1.jpg", "notched end picture");
    write_bytes("kv-lage2.jpg", "plain end picture");
    prepare_report_texts(program_.texts);
    program_.lines.blank_pad = std::string(62, ' ');
    program_.head.position_number = std::string(20, ' ');
    program_.bearing.notch_height = 30;
  }

  bearing_steps recording_steps() {
    bearing_steps steps = standard_bearing_steps();
    steps.compute_trial = [this](bearing_values& b) {
      b.bearing_thickness = variant_thickness[static_cast<int>(b.thickness_variant) - 1];
      if (!type_made_in(b.bearing_type_code, b.bearing_thickness)) return trial_outcome::dropped;
      // Every trial starts at the rotation class of the support.
      EXPECT_EQ(b.rotation_class, b.rotation_class_saved) << trial_on_hand(b);
      EXPECT_EQ(b.rotation_reduction_code, 0);
      EXPECT_EQ(b.bearing_type_name, find_bearing_type(b.bearing_type_code)->name);
      if (file_is_open(result_channel) && listing_open_at_.empty()) {
        listing_open_at_ = trial_on_hand(b);
      }
      const char outcome = script_.at(trial_index_++);
      if (cut_rotation_code_ != 0) {
        b.rotation_class = 0.001F;
        b.rotation_reduction_code = cut_rotation_code_;
      }
      return outcome == 'A' ? trial_outcome::accepted : trial_outcome::failed;
    };
    steps.write_general_part = [this](bearing_program& p) {
      events_.push_back("general part at " +
                        std::to_string(static_cast<int>(runtime_errors().last_label_number)));
      standard_bearing_steps().write_general_part(p);
    };
    steps.write_trial_output = [this](bearing_program& p) {
      events_.push_back("proposal " + trial_on_hand(p.bearing));
    };
    steps.bearing_plan_sketch = [this](bearing_program&) { events_.push_back("plan"); };
    steps.write_no_solution_block = [this](bearing_program& p) {
      events_.push_back("no solution after " + trial_on_hand(p.bearing));
    };
    steps.bearing_cad_export = [this](bearing_program& p) {
      events_.push_back("cad");
      cad_rotation_class_ = p.bearing.rotation_class;
      standard_bearing_steps().bearing_cad_export(p);
    };
    return steps;
  }

  void run(const std::string& script) {
    script_ = script;
    program_.bearing.rotation_class_saved = 0.01F;
    run_bearing_trials(program_, recording_steps());
  }

  bearing_program program_;
  std::string script_;
  std::size_t trial_index_ = 0;
  float cut_rotation_code_ = 0;
  std::vector<std::string> events_;
  std::string listing_open_at_;
  float cad_rotation_class_ = -1;
};

struct loop_case {
  const char* name;
  const char* script;  // 18 letters
};

void PrintTo(const loop_case& c, std::ostream* os) { *os << c.name; }

class trial_loop_flow : public scripted_loop, public ::testing::WithParamInterface<loop_case> {};

TEST_P(trial_loop_flow, reports_every_accepted_trial_and_no_solution_only_without_one) {
  const std::string script = GetParam().script;
  ASSERT_EQ(script.size(), trials_not_dropped.size());
  run(script);

  // Expected: the general part at the first accepted trial, then its
  // proposal, plan and the CAD file; every later accepted trial its
  // proposal and plan. Without an accepted trial: after the last trial the
  // general part, one no-solution block and the CAD file.
  std::vector<std::string> expected;
  std::string first_accepted;
  int failures = 0;
  for (std::size_t i = 0; i < script.size(); ++i) {
    if (script[i] == 'F') {
      ++failures;
      continue;
    }
    if (first_accepted.empty()) {
      first_accepted = trials_not_dropped[i];
      expected.push_back("general part at 600");
    }
    expected.push_back("proposal " + trials_not_dropped[i]);
    expected.push_back("plan");
    if (trials_not_dropped[i] == first_accepted) expected.push_back("cad");
  }
  if (first_accepted.empty()) {
    expected = {"general part at 600", "no solution after 42@60", "cad"};
  }
  EXPECT_EQ(events_, expected);

  // The listing is open from the first accepted trial on (not before), and
  // closed at the end.
  const std::size_t first = script.find('A');
  EXPECT_EQ(listing_open_at_, first == std::string::npos || first + 1 == script.size()
                                  ? ""
                                  : trials_not_dropped[first + 1]);
  EXPECT_FALSE(file_is_open(result_channel));
  EXPECT_EQ(read_bytes("kv-lager.jpg"), "notched end picture");
  EXPECT_FALSE(read_bytes("ergebnis.001").empty());
  EXPECT_FALSE(read_bytes("ergebnis.003").empty());

  const bearing_values& b = program_.bearing;
  EXPECT_EQ(b.failed_trial_sum, 111.0F * static_cast<float>(failures));
  EXPECT_EQ(b.general_part_written, 111);
  EXPECT_EQ(b.first_proposal_code, first_accepted.empty() ? 222 : 0);
  EXPECT_EQ(b.cad_file_code, 222);
  // The first run in the folder has no "kv-lager.jpg" to delete, which is
  // no error; the run ends at point 40 of the last next_trial.
  EXPECT_TRUE(recorded_errors().empty());
  EXPECT_EQ(runtime_errors().last_label_number, 40);
}

INSTANTIATE_TEST_SUITE_P(
    cases, trial_loop_flow,
    ::testing::Values(loop_case{"all accepted", "AAAAAAAAAAAAAAAAAA"},
                      loop_case{"three failures", "AFAAFAAAAAAFAAAAAA"},
                      // Nine failures first: the nine later trials are still proposed (the
                      // ninth failure would have hidden them behind no-solution blocks).
                      loop_case{"nine failures first", "FFFFFFFFFAAAAAAAAA"},
                      loop_case{"ten failures first", "FFFFFFFFFFAAAAAAAA"},
                      loop_case{"two accepted, nine failures, then accepted", "AAFFFFFFFFFAAAAAAA"},
                      loop_case{"only the last accepted", "FFFFFFFFFFFFFFFFFA"},
                      loop_case{"none accepted", "FFFFFFFFFFFFFFFFFF"}));

TEST_F(scripted_loop, cut_rotation_is_restored_before_the_cad_file) {
  cut_rotation_code_ = 1112;
  run("FAAAAAAAAAAAAAAAAA");
  EXPECT_EQ(cad_rotation_class_, 0.01F);
  EXPECT_EQ(program_.bearing.rotation_reduction_code, 0);
}

TEST_F(scripted_loop, table_cut_rotation_stays_for_the_cad_file) {
  cut_rotation_code_ = 111;
  run("AAAAAAAAAAAAAAAAAA");
  EXPECT_EQ(cad_rotation_class_, 0.001F);
}

TEST_F(scripted_loop, no_solution_restores_a_cut_rotation_too) {
  cut_rotation_code_ = 1112;
  run("FFFFFFFFFFFFFFFFFF");
  EXPECT_EQ(cad_rotation_class_, 0.01F);
}

TEST_F(scripted_loop, plain_end_replaces_an_old_picture_without_error) {
  program_.bearing.notch_height = 0;
  write_bytes("kv-lager.jpg", "old picture");
  run("AAAAAAAAAAAAAAAAAA");
  EXPECT_EQ(read_bytes("kv-lager.jpg"), "plain end picture");
  EXPECT_TRUE(recorded_errors().empty());
}

}  // namespace

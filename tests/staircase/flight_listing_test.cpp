// The flight block of the listing and the design results that follow it.
#include "flight_listing.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "flight_geometry.h"
#include "flight_loads.h"
#include "flight_slab_design.h"
#include "listing_test_support.h"
#include "material_file.h"
#include "shear_design.h"
#include "stair_input.h"
#include "staircase_test_support.h"

namespace {

class flight_listing : public staircase_in_temporary_folder {
 protected:
  void SetUp() override {
    staircase_in_temporary_folder::SetUp();
    program_.texts.ruler_66 = ruler_66;
    program_.stair = sample_flight();
  }

  // DIN 1045-88 with B25 / BSt 500, or DIN 1045-1 with C 20/25 / BSt 500S(B).
  void use_standard(bool din_1045_1) {
    write_lines("material.dat", {"Material", "Norm", din_1045_1 ? "DIN 1045-1" : "DIN 1045-88",
                                 "Beton B", "25", "Stahl", "500", "Beton C", "20", "Stahl", "503",
                                 "Baustahl", "235", "Holz", "113"});
    read_material_file(program_.materials, program_.lines, program_.faults,
                       concrete_and_rebar_keys);
    take_stair_material_set(program_);
  }

  // The flight block: the listing file after write_flight_listing.
  std::vector<std::string> flight_block() {
    write_flight_listing(program_);
    close_file(result_channel);
    return read_lines("ergebnis.003");
  }

  std::vector<std::string> design_results() {
    design_flight_slab(program_);
    return listing_of([&] { write_flight_design_results(program_); });
  }

  staircase_program program_;
};

TEST_F(flight_listing, the_worked_sample_flight_byte_for_byte) {
  complete_flight_geometry(program_.stair);
  compute_flight_loads(program_.stair);
  std::vector<std::string> expected = {" "};  // the opening line of the listing
  const std::vector<std::string> block = sample_flight_block();
  expected.insert(expected.end(), block.begin(), block.end());
  EXPECT_EQ(flight_block(), expected);
  EXPECT_EQ(block.size(), 40U);
}

TEST_F(flight_listing, a_raised_thickness_is_marked_and_a_huge_moment_gets_its_percent_sign) {
  staircase_values& s = program_.stair;
  s.stair_thickness = 0.163333F;
  s.thickness_corrected = true;
  s.stair_moment = 12345.678F;
  const std::vector<std::string> lines = flight_block();
  EXPECT_EQ(lines[24], "Treppendicke d            0.163 m  (korrigierte Eingabe)");
  EXPECT_EQ(lines[40], "Biegemoment M     %12345.68 KNm/m");
}

TEST_F(flight_listing, the_strip_handed_to_the_design_is_the_raised_thickness) {
  // L 4.00, d 0.14 raised to 0.163333: sec_d 16.333 cm, sec_ac 0.16333 m2/m,
  // width 100 cm through the override, no flange.
  use_standard(false);
  staircase_values& s = program_.stair;
  s.stair_length = 4.0F;
  s.stair_thickness = 0.14F;
  complete_flight_geometry(s);
  compute_flight_loads(s);
  design_flight_slab(program_);
  const section_design_data& section = program_.section;
  EXPECT_EQ(section.sec_ac, s.stair_thickness);
  EXPECT_NEAR(section.sec_d, 16.3333, 1e-4);
  EXPECT_EQ(section.sec_b_override, 100);
  EXPECT_EQ(section.sec_bo, 0);
  EXPECT_EQ(section.sec_bu, 0);
  EXPECT_EQ(section.q_design,
            static_cast<float>(static_cast<long double>(s.support_force) + 0.000005));
}

TEST_F(flight_listing, no_moment_no_bending_block_and_no_proposal) {
  // Support force 19.82 on 16 cm (B25): tau 0.185 <= 0.35, state 111: nothing.
  use_standard(false);
  program_.stair.stair_thickness = 0.16F;
  program_.stair.support_force = 19.82F;
  EXPECT_TRUE(design_results().empty());
  EXPECT_EQ(program_.section.slab_shear_state, slab_shear_not_needed);
  EXPECT_EQ(program_.section.bending_print_mode, 0);
}

TEST_F(flight_listing, no_support_force_no_shear_block) {
  // M 16.85 on 16 cm: the bending block (14 lines) and the proposal (10).
  use_standard(false);
  program_.stair.stair_thickness = 0.16F;
  program_.stair.stair_moment = 16.85F;
  const std::vector<std::string> lines = design_results();
  ASSERT_EQ(lines.size(), 24U);
  EXPECT_EQ(lines[1], "BIEGEBEMESSUNG  DIN 1045-88");
  EXPECT_EQ(lines[12], "Zugzone   : erf. AS 2 =   5.3 cm2/m ");
  EXPECT_EQ(lines[14], "Vorschlag: oben Matte Q 188 A  unten Matte Q 188 A + o10/20");
  EXPECT_EQ(program_.section.n_design, 0);
  EXPECT_EQ(program_.section.bending_print_mode, 0);
}

// A flight whose shear stress is too high: the block names the verdict
// under both standards (never "Schubbewehrung ist erforderlich"), and
// under DIN 1045-1 the flight's own warning follows where the block has
// no zone-3 or tau_03 line.
// Shear limits set for the cases: slab limits 0.2 / 0.3 / 0.4 (times kappa),
// tau_012 0.3, tau_02 and tau_03 per case. Q = 100 kN/m:
//   d 30: h = 25, z = 21.25, k = 0.96 (60 <= Q < 150): tau = 1000 / 100 /
//         21.25 x 0.96 = 0.4518 > kappa 0.9967 x 0.4 = 0.3987: too high;
//   d 20: h = 16, z = 13.6, k = 0.97 (Q >= 100): tau = 0.7132 > 0.4: too high.
struct too_high_case {
  const char* name;
  bool din_1045_1;
  float thickness;  // m
  float tau_02, tau_03;
  bool line_written;
};

void PrintTo(const too_high_case& c, std::ostream* os) { *os << c.name; }

class too_high_line : public flight_listing, public ::testing::WithParamInterface<too_high_case> {};

TEST_P(too_high_line, follows_the_shear_block_only_where_the_block_does_not_warn) {
  const too_high_case& c = GetParam();
  use_standard(c.din_1045_1);
  working_material_set& w = program_.working;
  w.tau_011a = 0.2F;
  w.tau_011b = 0.3F;
  w.tau_02_slab = 0.4F;
  w.tau_012 = 0.3F;
  w.tau_02 = c.tau_02;
  w.tau_03 = c.tau_03;
  program_.stair.stair_thickness = c.thickness;
  program_.stair.support_force = 100;
  const std::vector<std::string> lines = design_results();
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(program_.section.slab_shear_text, slab_verdict_too_high);
  const std::string warning = "                Schubspannung zu hoch ! Treppendicke erhoehen !";
  EXPECT_EQ(lines.back() == warning, c.line_written);
  const std::string listing = read_bytes("listing.txt");
  EXPECT_EQ(occurrences(listing, "Treppendicke erhoehen"), c.line_written ? 1 : 0);
  EXPECT_EQ(occurrences(listing, "(Fuer Platten Schubbereich > Tau o2 !.  Schubspannung zu hoch!)"),
            1);
  EXPECT_EQ(occurrences(listing, "Schubbewehrung ist erforderlich!"), 0);
}

INSTANTIATE_TEST_SUITE_P(
    cases, too_high_line,
    ::testing::Values(
        // 30 cm, tau 0.45 between the slab limit and tau_02 (zone 2).
        too_high_case{"zone_2_thick", true, 0.30F, 1.0F, 2.0F, true},
        // 30 cm in zone 3 (tau_02 0.42) below tau_03: the block has no warning.
        too_high_case{"zone_3_thick", true, 0.30F, 0.42F, 2.0F, true},
        // 20 cm in zone 3: the block's zone-3 warning stands.
        too_high_case{"zone_3_thin", true, 0.20F, 0.42F, 2.0F, false},
        // Above tau_03 (0.44): the block's tau03 line stands.
        too_high_case{"above_tau_03", true, 0.30F, 0.42F, 0.44F, false},
        // DIN 1045-88: the block says "zu hoch" itself.
        too_high_case{"din_1045_88_zone_2", false, 0.30F, 1.0F, 2.0F, false},
        too_high_case{"din_1045_88_zone_3", false, 0.30F, 0.42F, 2.0F, false}));

}  // namespace

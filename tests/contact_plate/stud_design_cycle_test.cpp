// Whole design cycles of one pass against hand traces: the enlargement
// through the diameters to a larger plate, the plate enlargements of an
// entered 28 mm stud, the stops of a hopeless design or of a plate past its
// section, and the layout made again for an end the anchorage turns angled.
//
// Concrete C 30/37 of DIN 1045-1 throughout (stud_design_support.h).
#include "stud_design_cycle.h"

#include <gtest/gtest.h>

#include <limits>

#include "stud_anchorage.h"
#include "stud_design_support.h"
#include "stud_escalation.h"
#include "stud_forces.h"
#include "stud_layout.h"
#include "stud_proofs.h"

namespace {

// The sample input: section 300 x 500, 5 kNm, 10 kN, 5 kN at 50 mm, plate
// 200 x 150, 2 x 2 studs of 14 mm, 200 mm long, end "g", automatic on.
const pass_input sample = {300, 500, 5, 10, 5, 0, 50, 200, 150, 14, 2, 2, 200, 0, "g", 1};

TEST(design_stud_group, the_sample_takes_the_next_diameter_once) {
  // Restart: lever 1 (2 rows), 5 / 150 x 1000 = 33.333 kN; 10 x 50 / 1000 =
  // 0.5 kNm, 3.3333 kN; 41.667 kN; 5.5 kNm; 41.667 / 200 / 150 x 100 = 0.13889.
  // Cycle 1, 14 mm: edge 28, axis 56, fit INT(94 / 56) + 1 = 2 across,
  //   INT(144 / 56) + 1 = 3 down; b 47, k 1.
  //   Max T = 10 / 4 = 2.5; Max Z = 38.333 / 2 + 10 / 2 x 50 / 144 = 20.903.
  //   L1 = 40 x 14 = 560 > 500 - 60: end "w", alpha 1 0.7; laid out again
  //   with the roller 4 x 14 = 56 as axis, which changes nothing.
  //   Zul Z = 0.9 / 0.7 x 3.1416 x 14 x 200 / 1000 = 11.31 < 20.903: 112.
  // Enlargement: 2 > 2 + 2 no, 3 > 2 + 1 no, 14 < 28: 16 mm, 2 x 2.
  // Cycle 2, 16 mm: edge 32, axis 64 (roller 4 x 16 = 64), fit
  //   INT(86 / 64) + 1 = 2, INT(136 / 64) + 1 = 3; min 64 + 64 = 128 rounded
  //   up to 130 (not used: the plate holds two each way).
  //   Max Z = 19.1667 + 5 x 50 / 136 = 21.005.
  //   L1 640; after the failed pull-out 200 < 425 and < 640, 640 is not
  //   below 425: length 500 - 75 = 425 (> 12 x 16: whole length bonded).
  //   Zul Z = 0.9 / 0.7 x 3.1416 x 16 x 425 / 1000 = 27.47 > 21.005.
  //   alpha = (75 + 32) / 6 / 16 = 1.11 -> 1; Zul T = 38 / 3 x 16^2.1 / 333
  //   = 12.667 x 337.79 / 333 = 12.85 > 2.5. Both met.
  contact_plate_values plate = pass_values(sample);
  design_stud_group(plate);
  EXPECT_NEAR(plate.tension_from_moment, 33.333, 0.0005);
  EXPECT_NEAR(plate.tension_from_shear, 3.3333, 0.00005);
  EXPECT_NEAR(plate.total_tension, 41.667, 0.0005);
  EXPECT_EQ(plate.total_moment, 5.5);
  EXPECT_NEAR(plate.concrete_stress, 0.13889, 0.000005);
  EXPECT_EQ(plate.stud_diameter, 16);
  EXPECT_EQ(plate.studs_per_row, 2);
  EXPECT_EQ(plate.stud_rows, 2);
  EXPECT_EQ(plate.saved_stud_diameter, 14);
  EXPECT_EQ(plate.plate_height, 200);
  EXPECT_EQ(plate.plate_width, 150);
  EXPECT_EQ(plate.stud_axis_distance, 64);
  EXPECT_EQ(plate.min_plate_size, 130);
  EXPECT_EQ(plate.studs_fit_per_row, 2);
  EXPECT_EQ(plate.stud_rows_fit, 3);
  EXPECT_NEAR(plate.stud_area_total, 8.0425, 0.00005);
  EXPECT_EQ(plate.stud_shear_force, 2.5);
  EXPECT_NEAR(plate.stud_tension_force, 21.005, 0.0005);
  EXPECT_EQ(plate.anchorage_depth_straight, 640);
  EXPECT_EQ(plate.stud_length, 425);
  EXPECT_EQ(plate.stud_end_type, "w");
  EXPECT_EQ(plate.decided_end_type, "w");
  EXPECT_EQ(plate.stud_end_text, "abgewinkelt");
  EXPECT_EQ(plate.edge_distance_factor, 1);
  EXPECT_NEAR(plate.allowable_stud_shear, 12.85, 0.005);
  EXPECT_NEAR(plate.allowable_stud_tension, 27.47, 0.005);
  EXPECT_EQ(plate.stud_proof_code, 0);
  EXPECT_EQ(plate.stud_stop, stud_design_stop::none);
}

TEST(design_stud_group, without_automatic_dimensioning_a_failed_proof_stays) {
  // Cycle 1 of the sample alone: Zul Z 11.31 < 20.903, code 112, no stop.
  pass_input off = sample;
  off.auto_input = 0;
  contact_plate_values plate = pass_values(off);
  design_stud_group(plate);
  EXPECT_EQ(plate.auto_dimensioning_code, 0);
  EXPECT_EQ(plate.stud_diameter, 14);
  EXPECT_EQ(plate.stud_length, 200);
  EXPECT_NEAR(plate.allowable_stud_tension, 11.31, 0.005);
  EXPECT_NEAR(plate.stud_tension_force, 20.903, 0.0005);
  EXPECT_EQ(plate.stud_proof_code, 112);
  EXPECT_EQ(plate.stud_stop, stud_design_stop::none);
}

TEST(design_stud_group, the_part_sequence_through_the_diameters_to_a_larger_plate) {
  // The steps of the cycle one by one: 12 mm, 2 x 2 straight studs (a
  // section 1200 deep keeps even 28 mm straight: L1 1120 <= 1140) on a
  // plate 230 x 230 in a section 400 wide, every proof failing (betaR 0).
  //   12: edge 24, axis 48, INT(182 / 48) + 1 = 4 fit: 3 x 2, 3 x 3, then 14
  //   14: edge 28, axis 56, INT(174 / 56) + 1 = 4 fit: 3 x 2, 3 x 3, then 16
  //   16: INT(166 / 64) + 1 = 3: no step, 20; 20: INT(150 / 80) + 1 = 2: 25;
  //   25: INT(130 / 100) + 1 = 2: 28; 28: INT(118 / 112) + 1 = 2: the plate.
  // After it (240 x 235) the restored 12 mm group meets the fit counts of
  // the 28 mm layout (2 and 2): the diameter step, 2 x 2 studs of 14 mm.
  contact_plate_values plate =
      pass_values({400, 1200, 1, 10, 0, 0, 0, 230, 230, 12, 2, 2, 500, 0, "g", 1});
  plate.proof_beta_r = 0;
  normalise_design_inputs(plate);
  compute_stud_forces(plate);
  struct group {
    float diameter, per_row, rows;
  };
  const group expected[] = {{12, 2, 2}, {12, 3, 2}, {12, 3, 3}, {14, 2, 2}, {14, 3, 2},
                            {14, 3, 3}, {16, 2, 2}, {20, 2, 2}, {25, 2, 2}, {28, 2, 2}};
  for (const group& g : expected) {
    take_escalation_step(plate, choose_escalation_step(plate));
    lay_out_studs(plate);
    anchor_studs(plate);
    prove_studs(plate);
    EXPECT_EQ(plate.stud_diameter, g.diameter);
    EXPECT_EQ(plate.studs_per_row, g.per_row);
    EXPECT_EQ(plate.stud_rows, g.rows);
    EXPECT_EQ(plate.stud_end_type, "g");
    ASSERT_EQ(plate.stud_proof_code, 111);
  }
  ASSERT_EQ(choose_escalation_step(plate), escalation_step::plate);
  take_escalation_step(plate, escalation_step::plate);
  compute_stud_forces(plate);
  EXPECT_EQ(plate.plate_height, 240);
  EXPECT_EQ(plate.plate_width, 235);
  EXPECT_EQ(plate.stud_diameter, 12);
  ASSERT_EQ(choose_escalation_step(plate), escalation_step::stud_diameter);
  take_escalation_step(plate, escalation_step::stud_diameter);
  lay_out_studs(plate);
  EXPECT_EQ(plate.stud_diameter, 14);
  EXPECT_EQ(plate.studs_per_row, 2);
  EXPECT_EQ(plate.stud_rows, 2);
}

TEST(design_stud_group, an_entered_28_mm_stud_is_proved_on_each_larger_plate) {
  // Section 400 x 500, 27 kNm alone, plate 300 x 300, 2 x 2 studs of 28 mm,
  // 425 mm long (= 500 - 75: never lengthened), end "w".
  //   Zul Z = 0.9 / 0.7 x 3.1416 x 28 x 425 / 1000 = 48.07 kN
  //   Max Z = 27 / (h - 50) x 1000 / 2 (lever 1, k 1)
  // Plate 300: the entered angled end takes the roller 196 as axis from the
  // first cycle on: INT(188 / 196) + 1 = 1 each way, two studs need 2 x 56
  // + 196 = 308 -> 310 mm (margin 45 keeps the edge 56). Max Z on the
  // restarted 300 plate 54: fails; 28 mm: the plate grows to 320 x 315. The
  // fit counts of the last layout (2, 2) offer no step, so the restored
  // group is laid out on it (holds two: INT(203 / 196) + 1 = 2):
  //   320: 27000 / 270 / 2 = 50.00 fails; 330 x 320: 48.21 fails; 340 x
  //   325: 46.55 < 48.07 holds.
  // Without the layout after the enlargement the plate would grow forever.
  contact_plate_values plate =
      pass_values({400, 500, 27, 0, 0, 0, 0, 300, 300, 28, 2, 2, 425, 0, "w", 1});
  design_stud_group(plate);
  EXPECT_EQ(plate.plate_height, 340);
  EXPECT_EQ(plate.plate_width, 325);
  EXPECT_EQ(plate.stud_diameter, 28);
  EXPECT_EQ(plate.studs_per_row, 2);
  EXPECT_EQ(plate.stud_rows, 2);
  EXPECT_NEAR(plate.tension_from_moment, 93.103, 0.0005);  // 27 / 290 x 1000
  EXPECT_NEAR(plate.stud_tension_force, 46.552, 0.0005);
  EXPECT_NEAR(plate.allowable_stud_tension, 48.066, 0.0005);
  // (400 - 325) / 2 + 56 = 93.5 from the side face: alpha 93.5 / 168.
  EXPECT_NEAR(plate.edge_distance_factor, 0.55655, 0.00005);
  EXPECT_EQ(plate.stud_proof_code, 0);
  EXPECT_EQ(plate.stud_stop, stud_design_stop::none);
}

TEST(design_stud_group, a_hopeless_proof_stops_after_100_plate_enlargements) {
  // The 28 mm case with betaR 0 and 10 kN shear: Zul T 0 fails every time.
  // The first layout makes the plate 310 x 310 (roller 196 as axis); it
  // grows 10 mm a time to 310 + 100 x 10 = 1310, the width 5 mm to the
  // section's 400. Edge then 3 x 28 = 84 (margin 0), axis 196: rows fit
  // INT((1310 - 168) / 196) + 1 = 6, so the restored 2 rows grow to 5 before
  // the 101st enlargement would be due; 2 per row (INT(232 / 196) + 1 = 2).
  contact_plate_values plate =
      pass_values({400, 500, 27, 10, 0, 0, 0, 300, 300, 28, 2, 2, 425, 0, "w", 1});
  plate.proof_beta_r = 0;
  design_stud_group(plate);
  EXPECT_EQ(plate.plate_height, 1310);
  EXPECT_EQ(plate.plate_width, 400);
  EXPECT_EQ(plate.stud_diameter, 28);
  EXPECT_EQ(plate.stud_rows, 5);
  EXPECT_EQ(plate.stud_rows_fit, 6);
  EXPECT_EQ(plate.studs_per_row, 2);
  EXPECT_EQ(plate.allowable_stud_shear, 0);
  EXPECT_EQ(plate.stud_proof_code, 111);  // kept
  EXPECT_EQ(plate.stud_stop, stud_design_stop::plate_enlargements);
  EXPECT_EQ(stud_stop_line(plate.stud_stop),
            "*** Bolzennachweis nicht erfuellt: 100 Plattenvergroesserungen erreicht ***");
}

TEST(design_stud_group, a_hopeless_proof_stops_after_10000_proofs) {
  // A plate 1,000,000 mm high: 12 mm studs fit down it by the thousand, so
  // the rows grow by one per failed proof and no plate enlargement comes.
  // Plate 230 in 300: margin 35, edge 24, 59 < 60: edge 25; fit across
  // INT(180 / 48) + 1 = 4: proof 2 has 3 per row, proof n (from 3 on) n rows.
  contact_plate_values plate =
      pass_values({300, 2000, 1, 10, 0, 0, 0, 1000000, 230, 12, 2, 2, 300, 0, "g", 1});
  plate.proof_beta_r = 0;
  design_stud_group(plate);
  EXPECT_EQ(plate.stud_rows, 10000);
  EXPECT_EQ(plate.studs_per_row, 3);
  EXPECT_EQ(plate.stud_count, 30000);
  EXPECT_EQ(plate.plate_height, 1000000);
  EXPECT_EQ(plate.stud_diameter, 12);
  EXPECT_EQ(plate.stud_proof_code, 111);
  EXPECT_EQ(plate.stud_stop, stud_design_stop::proof_count);
  EXPECT_EQ(stud_stop_line(plate.stud_stop),
            "*** Bolzennachweis nicht erfuellt: 10000 Nachweise erreicht ***");
}

TEST(design_stud_group, a_plate_wider_than_the_section_stops_the_enlargement) {
  // Section 100 x 500, plate 300 x 100, 16 mm: margin 0, edge 48, 48 < 60:
  // edge 60; axis 64; the plate widens to 184 rounded up, 190 > 100. Laid
  // out on it: margin -45, -45 + 48 = 3 from the side face, alpha 3 / 6 /
  // 16 = 0.03125; Zul T = 12.85 x 0.03125^2 = 0.0125 < Max T 5 / 4.
  // 20 kNm: Max Z = 20 / 250 x 1000 / 2 = 40 > Zul Z 0.9 / 0.7 x 3.1416 x
  // 16 x 200 / 1000 = 12.93 (end "w": L1 640 > 440; its roller 64 is the
  // axis the straight layout had): code 112, and no enlargement on a plate
  // hanging over the section.
  contact_plate_values plate =
      pass_values({100, 500, 20, 5, 0, 0, 0, 300, 100, 16, 2, 2, 200, 0, "g", 1});
  design_stud_group(plate);
  EXPECT_EQ(plate.plate_width, 190);
  EXPECT_EQ(plate.plate_height, 300);
  EXPECT_EQ(plate.stud_diameter, 16);
  EXPECT_EQ(plate.stud_length, 200);  // no second cycle lengthened it
  EXPECT_EQ(plate.edge_distance_factor, 0.03125);
  EXPECT_NEAR(plate.allowable_stud_shear, 0.01255, 0.00005);
  EXPECT_NEAR(plate.allowable_stud_tension, 12.93, 0.005);
  EXPECT_EQ(plate.stud_proof_code, 112);
  EXPECT_EQ(plate.stud_stop, stud_design_stop::plate_wider_than_section);
  EXPECT_EQ(stud_stop_line(plate.stud_stop),
            "*** Bolzennachweis nicht erfuellt: Platte breiter als Profil ***");
  EXPECT_EQ(stud_stop_line(stud_design_stop::none), "");
}

// Guards: a plate widened past its section listed as met, or widened on
// without end.
TEST(design_stud_group, a_plate_past_its_section_stops_even_where_the_proofs_hold) {
  // 2 x 2 straight studs of 28 mm (L1 1120 <= 1200 - 60), plate 400 x 200,
  // 1 kNm alone: Max T 0, Max Z = 1 / 350 x 1000 / 2 = 1.43 kN, Zul Z =
  // 0.9 x 3.1416 x 28 x 500 / 1000 = 39.6 kN. The plate grows to 230, then
  // (margin below 28: edge 84) to 280: within a section 280 wide, past one
  // 279 wide, with automatic dimensioning on or off.
  for (const float auto_input : {0.0f, 1.0f}) {
    for (const float section_width : {280.0f, 279.0f}) {
      SCOPED_TRACE(section_width);
      contact_plate_values plate = pass_values(
          {section_width, 1200, 1, 0, 0, 0, 0, 400, 200, 28, 2, 2, 500, 0, "g", auto_input});
      design_stud_group(plate);
      EXPECT_EQ(plate.plate_width, 280);
      EXPECT_EQ(plate.stud_edge_distance, 84);
      EXPECT_EQ(plate.stud_end_type, "g");
      EXPECT_EQ(plate.stud_proof_code, 0);
      EXPECT_EQ(plate.stud_stop, section_width < 280 ? stud_design_stop::plate_wider_than_section
                                                     : stud_design_stop::none);
    }
  }
}

// Guards: angled studs laid out with the straight axis distance of 4 d,
// closer than their bending roller.
TEST(design_stud_group, an_end_decided_angled_lays_the_cycle_out_again) {
  // Section 400, plate 200 x 150, 2 x 2 straight studs of 16 mm, 300 mm
  // long, 60 kN shear and 1 kNm. 16 mm: edge 32, axis 64, fit INT(86 / 64)
  // + 1 = 2 across and INT(136 / 64) + 1 = 3 down: no step but the
  // diameter. L1 = 40 x 16 = 640 stays straight in both sections.
  //   Zul T = 38 / 3 x 16^2.1 / 333 = 12.85 < Max T 60 / 4 = 15: fails.
  // 20 mm: L1 800. Zul T = 12.667 x 20^2.1 / 333 = 20.53 > 15 with alpha 1.
  //   Depth 900: 800 <= 840, straight: axis 80, edge 40; INT(70 / 80) + 1
  //   = 1: 80 + 80 = 160 wide (margin 120 keeps the edge 40); INT(120 /
  //   80) + 1 = 2 down: 200 x 160.
  //   Depth 800: 800 > 740, angled, roller 7 x 20 = 140: laid out again
  //   from 200 x 150 with axis 140: 80 + 140 = 220 each way (margin 90,
  //   edge 40, 130 from the face). Before, the cycle kept axis 80 and 200 x
  //   160, closer than the 140 mm roller.
  // Zul Z = 0.9 / (1.0 or 0.7) x 3.1416 x 20 x 300 / 1000 = 16.96 or
  // 24.24 > Max Z 1 / 150 x 1000 / 2 = 3.33.
  struct end_case {
    float section_depth;
    const char* end_type;
    float axis_distance, plate_height, plate_width;
  };
  const end_case cases[] = {{900, "g", 80, 200, 160}, {800, "w", 140, 220, 220}};
  for (const end_case& c : cases) {
    SCOPED_TRACE(c.end_type);
    contact_plate_values plate =
        pass_values({400, c.section_depth, 1, 60, 0, 0, 0, 200, 150, 16, 2, 2, 300, 0, "g", 1});
    design_stud_group(plate);
    EXPECT_EQ(plate.stud_diameter, 20);
    EXPECT_EQ(plate.stud_end_type, c.end_type);
    EXPECT_EQ(plate.stud_axis_distance, c.axis_distance);
    EXPECT_EQ(plate.plate_height, c.plate_height);
    EXPECT_EQ(plate.plate_width, c.plate_width);
    EXPECT_EQ(plate.stud_edge_distance, 40);
    EXPECT_EQ(plate.edge_distance_factor, 1);
    EXPECT_NEAR(plate.allowable_stud_shear, 20.53, 0.005);
    EXPECT_EQ(plate.stud_proof_code, 0);
    EXPECT_EQ(plate.stud_stop, stud_design_stop::none);
  }
}

TEST(design_stud_group, absurd_loads_end_with_or_without_the_enlargement) {
  for (const float load : {1e30f, std::numeric_limits<float>::infinity()}) {
    for (const float auto_input : {0.0f, 1.0f}) {
      SCOPED_TRACE(auto_input);
      pass_input absurd = sample;
      absurd.moment = load;
      absurd.shear = load;
      absurd.horizontal = load;
      absurd.auto_input = auto_input;
      contact_plate_values plate = pass_values(absurd);
      design_stud_group(plate);
      EXPECT_EQ(plate.stud_proof_code, 112);
      EXPECT_EQ(plate.stud_stop == stud_design_stop::none, auto_input == 0);
    }
  }
}

TEST(design_stud_group, each_pass_starts_its_codes_and_stop_afresh) {
  contact_plate_values plate =
      pass_values({400, 500, 27, 10, 0, 0, 0, 300, 300, 28, 2, 2, 425, 0, "w", 1});
  plate.proof_beta_r = 0;
  design_stud_group(plate);
  ASSERT_NE(plate.stud_stop, stud_design_stop::none);
  // The next pass loads its values anew; the decided end type carries over.
  const contact_plate_values next = pass_values(sample);
  const std::string decided = plate.decided_end_type;
  plate = next;
  plate.decided_end_type = decided;
  plate.stud_stop = stud_design_stop::plate_enlargements;
  plate.stud_proof_code = 111;
  design_stud_group(plate);
  EXPECT_EQ(plate.stud_stop, stud_design_stop::none);
  EXPECT_EQ(plate.stud_proof_code, 0);
  EXPECT_EQ(plate.stud_diameter, 16);
}

}  // namespace

// Deflections, support rotation, camber and the deflection block.
#include "deflection.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "folder_test_support.h"
#include "listing_test_support.h"
#include "text_files.h"

namespace {

// Values as decimals; stored as 32 bits where the program holds them.
struct girder_state {
  double L, Mk, e_modulus, inertia_x, Eg, H, as2;
};

float single(double value) { return static_cast<float>(value); }

deflection_values deflection_of(const girder_state& s, girder_values& g) {
  g.L = single(s.L);
  g.Mk = single(s.Mk);
  g.inertia_x = single(s.inertia_x);
  g.Eg = single(s.Eg);
  deflection_values d;
  d.self_weight_total = single(static_cast<double>(g.Eg) * g.L);
  d.girder_depth = single(s.H);
  compute_deflection_and_camber(g, single(s.as2), single(s.e_modulus), d);
  return d;
}

// L 20 m, Mk 1000 kNm, E 3.7e7 kN/m2, Ix 0.1 m4, A 0.5 m2 (Eg 12.5), H 120,
// as2 20 cm2.
const girder_state worked_example = {20, 1000, 3.7e7, 0.1, 12.5, 120, 20};

TEST(deflection, worked_example) {
  // w = 400 x 1000 / (3.7e7 x 0.1) x 5/48 = 0.0112613 m -> 11 mm;
  // mean width 12.5 x 20 / 25 / 1.2 / 20 x 100 = 41.667 cm; n = 210 / 37 =
  // 5.6757; rho = 25 / (41.667 x 115) = 0.0052174; base = 1.12613 /
  // 0.029612 = 38.029 cm; max 7.2255 -> 72; End 14.071 + 37e-6 x 4e6 / 120
  // = 15.304 -> 137.7 -> 137; camber (33 + 144 + 137) / 6 x 1.2 = 62.8 -> 62.
  girder_values g;
  const deflection_values d = deflection_of(worked_example, g);
  EXPECT_NEAR(d.deflection_w, 0.0112613, 1e-7);
  EXPECT_EQ(d.deflection_state_1, 11);
  EXPECT_NEAR(d.mean_width, 41.667, 1e-3);
  EXPECT_NEAR(d.modular_ratio, 5.6757, 1e-4);
  EXPECT_NEAR(d.reinforcement_ratio, 0.0052174, 1e-7);
  EXPECT_NEAR(d.cracked_deflection_base, 38.029, 1e-3);
  EXPECT_EQ(d.deflection_state_2_max, 72);
  EXPECT_EQ(d.deflection_state_2_final, 137);
  EXPECT_EQ(d.camber_recommended, 62);
}

TEST(deflection, rotation_is_the_tangent_of_millimetres_over_100) {
  // Mk 1476 on L 20, E 3e7, Ix 0.1: w = 0.0205 -> 20 mm; TAN(20 / 100 / 10)
  // = TAN(0.02) = 0.0200027, x 57.29578 = 1.14607 degrees.
  girder_values g;
  const deflection_values d = deflection_of({20, 1476, 3e7, 0.1, 12.5, 120, 20}, g);
  EXPECT_EQ(d.deflection_state_1, 20);
  EXPECT_NEAR(d.support_rotation, 0.0200027, 1e-7);
  EXPECT_NEAR(d.support_rotation_deg, 1.14607, 1e-5);
}

TEST(deflection, whole_millimetres_are_cut_down) {
  girder_values g;
  // Mk 2877.12 on L 10, E 3e7, Ix 0.1: w = 100 x 2877.12 / 3e6 x 5/48 =
  // 0.0099900 m: 9.99 mm gives 9.
  EXPECT_EQ(deflection_of({10, 2877.12, 3e7, 0.1, 5, 100, 127}, g).deflection_state_1, 9);
  // Mk 2880: w = 0.0100000 -> 1.00 cm; mean width 5 x 10 / 25 / 1 / 10 x
  // 100 = 20 cm; rho = 127 x 1.25 / (20 x 95) = 0.083553, n rho = 0.58487,
  // base = 1.70977; End = 0.63262 + 37e-6 x 1e6 / 100 = 1.0026 cm, cut after
  // the factor 0.9: 9.02 -> 9 mm (not the 10 mm of 1.00 cm).
  const deflection_values d = deflection_of({10, 2880, 3e7, 0.1, 5, 100, 127}, g);
  EXPECT_EQ(d.deflection_state_2_final, 9);
}

struct camber_bound {
  float deflection_state_1;  // mm
  float camber;              // mm
  bool block;
};

class camber_block_bounds : public in_temporary_folder,
                            public ::testing::WithParamInterface<camber_bound> {};

TEST_P(camber_block_bounds, both_strictly_above) {
  const camber_bound& c = GetParam();
  girder_program program;
  program.girder.L = 20;
  program.deflection.deflection_state_1 = c.deflection_state_1;
  program.deflection.camber_recommended = c.camber;
  open_file("ergebnis.003", file_mode::writing, result_channel);
  write_deflection_listing(program);
  close_file(result_channel);
  const std::string listing = read_bytes("ergebnis.003");
  EXPECT_EQ(camber_block_needed(program.deflection), c.block);
  EXPECT_EQ(listing.find("Empfohlene UEBERHOEHUNG") != std::string::npos, c.block);
  EXPECT_EQ(listing.find("Rest Auflager Verdrehung") != std::string::npos, c.block);
  EXPECT_EQ(occurrences(listing, std::string(65, '-')), c.block ? 2 : 0);
}

INSTANTIATE_TEST_SUITE_P(bounds, camber_block_bounds,
                         ::testing::Values(camber_bound{5, 10, false}, camber_bound{5, 11, false},
                                           camber_bound{6, 10, false}, camber_bound{6, 11, true}));

class deflection_listing : public in_temporary_folder {};

TEST_F(deflection_listing, worked_example_block) {
  // Rotation TAN(11 / 100 / 10) = 0.0110004 rad, 0.63028 degrees; camber
  // 6.2 cm: stations i x 10 / 11 m, cambers p(i) x 0.775 cm (p = 1.1604,
  // 2.2946, 3.3756, 4.3806, 5.2892, 6.0834, 6.7476, 7.2686, 7.6356, 7.8402);
  // the remaining rotation is half of each: 0.0055 and 0.31514.
  girder_program program;
  program.deflection = deflection_of(worked_example, program.girder);
  open_file("ergebnis.003", file_mode::writing, result_channel);
  write_deflection_listing(program);
  close_file(result_channel);
  EXPECT_EQ(read_bytes("ergebnis.003"),
            crlf_lines({" ", " ", "BINDER DURCHBIEGUNG",
                        "===================", "Zustand : I / max.II / End.II = 11  / 72  / 137 mm",
                        "Auflager Verdrehung           =  0.011rad  =  0.630 \xF8", " ",
                        "Empfohlene UEBERHOEHUNG       = 62 mm", std::string(65, '-'),
                        "Stelle        m  0.9  1.8  2.7  3.6  4.5  5.5  6.4  7.3  8.2  9.1 ",
                        "Ueberhoehung cm  0.9  1.8  2.6  3.4  4.1  4.7  5.2  5.6  5.9  6.1 ",
                        std::string(65, '-'),
                        "Rest Auflager Verdrehung      =  0.006 rad  =  0.315 Grad"}));
}

}  // namespace

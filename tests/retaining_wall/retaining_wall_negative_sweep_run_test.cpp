// The sample retaining wall with each value line typed negative: a size,
// the soil's weight and friction angle and a live load on the ground are
// refused on their line; the wall friction angle and the line loads and
// moments have a direction and are designed with their sign, unmarked.
#include <gtest/gtest.h>

#include <vector>

#include "negative_value_sweep.h"
#include "program_run_test.h"

namespace {

const swept_program wall_program = {"retaining_wall",
                                    "kv_wst.inp",
                                    "Die Winkelstuetzwand wird nicht berechnet.",
                                    {"ergebnis.001", "ergebnis.003", "ergebnis.bmp", "kv-wst.jpg"},
                                    {"material.dat", "preise.dat", "kv-wst1.jpg", "kv-wst2.jpg"}};

class retaining_wall_negative_sweep : public program_run_test,
                                      public ::testing::WithParamInterface<negative_value_line> {
 protected:
  retaining_wall_negative_sweep() : program_run_test("retaining_wall") {}
};

TEST_P(retaining_wall_negative_sweep, has_the_outcome_of_its_line) {
  expect_negative_value_outcome(folder_, wall_program, GetParam());
}

constexpr negative_outcome refused = negative_outcome::refused;
constexpr negative_outcome sign_kept = negative_outcome::sign_kept;

// The sample: H 3.00, H1 0.40, H2 0.50, L1 0.50, D 0.30, L2 1.50 m, soil
// 18 kN/m3, phi 30, delta 20 degrees, live loads 5 and 5 kN/m2, every line
// load and moment 0. The line loads print in a table of two columns,
// permanent and live.
const std::vector<negative_value_line> sweep = {
    {7, refused,
     "Zeile 7 (Gesamthoehe der Wand H [m]): Gesamthoehe H = -3 m ist unzulaessig: muss groesser "
     "als H1 = 0.4 m sein.",
     "-3.00"},
    {9, refused,
     "Zeile 9 (Hoehe Wandfuss und Sporne H1 [m]): Hoehe Wandfuss H1 = -0.4 m ist unzulaessig",
     "-0.40"},
    {11, refused, "Zeile 11 (Staendige Ueberdeckung vorn H2 [m]): -0.5 - mindestens 0 m", "-0.50"},
    {13, refused, "Zeile 13 (Spornlaenge vorn L1 [m]): -0.5 - mindestens 0 m", "-0.50"},
    {15, refused, "Zeile 15 (Dicke der Wand D [m]): Wanddicke D = -0.3 m ist unzulaessig", "-0.30"},
    {17, refused, "Zeile 17 (Spornlaenge hinten L2 [m]): -1.5 - mindestens 0 m", "-1.50"},
    {19, refused,
     "Zeile 19 (Spezifisches Gewicht des Bodens [kN/m3]): Spezifisches Gewicht = -18 kN/m3 ist "
     "unzulaessig",
     "-18"},
    {21, refused,
     "Zeile 21 (Innerer Reibungswinkel [Grad]): Innerer Reibungswinkel = -30 Grad ist unzulaessig",
     "-30"},
    // |delta| = 20 stays within phi = 30: designed as typed.
    {23, sign_kept, "Wandreibungswinkel                :    -20.00 Grad", "-20"},
    {25, refused, "Zeile 25 (Nutzlast oben p [kN/m2]): -5 - mindestens 0 kN/m2", "-5"},
    {27, refused, "Zeile 27 (Nutzlast unten p [kN/m2]): -5 - mindestens 0 kN/m2", "-5"},
    {29, sign_kept, "Vertikal         -1.00           0.00", "-1"},
    {31, sign_kept, "Horizontal       -1.00           0.00", "-1"},
    {33, sign_kept, "Moment           -1.00           0.00", "-1"},
    {35, sign_kept, "Vertikal          0.00          -1.00", "-1"},
    {37, sign_kept, "Horizontal        0.00          -1.00", "-1"},
    {39, sign_kept, "Moment            0.00          -1.00", "-1"},
};

INSTANTIATE_TEST_SUITE_P(sample_lines, retaining_wall_negative_sweep, ::testing::ValuesIn(sweep),
                         negative_value_line_name);

TEST(retaining_wall_negative_sweep_table, holds_every_value_line_of_the_sample) {
  expect_every_value_line_swept(wall_program, sweep);
}

}  // namespace

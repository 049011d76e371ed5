// The sample ground slab with each value line typed negative: every one of
// them is refused on its line (line 19 is the answer "ja", no value).
#include <gtest/gtest.h>

#include <vector>

#include "negative_value_sweep.h"
#include "program_run_test.h"

namespace {

const swept_program slab_program = {
    "ground_slab",
    "kv_bopla.inp",
    "Die Bodenplatte wird nicht berechnet.",
    {"ergebnis.001", "ergebnis.003", "ergebnis.bmp", "kv-bopla.jpg"},
    {"material.dat", "preise.dat", "kv-bp-1.jpg", "kv-bp-2.jpg", "kv-bp-3.jpg", "kv-bp-4.jpg",
     "kv-bp-5.jpg"}};

class ground_slab_negative_sweep : public program_run_test,
                                   public ::testing::WithParamInterface<negative_value_line> {
 protected:
  ground_slab_negative_sweep() : program_run_test("ground_slab") {}
};

TEST_P(ground_slab_negative_sweep, has_the_outcome_of_its_line) {
  expect_negative_value_outcome(folder_, slab_program, GetParam());
}

constexpr negative_outcome refused = negative_outcome::refused;

// The sample: thickness 20 cm, subgrade modulus 50000 kN/m3, allowable
// pressure 200 kN/m2, wall load 100 kN/m, wall type 2, overhang 0 cm.
const std::vector<negative_value_line> sweep = {
    {7, refused, "Zeile 7 (Plattendicke [cm]): Plattendicke -20 cm ist unzulaessig", "-20"},
    {9, refused, "Zeile 9 (Bettungsmodul [kN/m3]): Bettungsmodul -50000 kN/m3 ist unzulaessig",
     "-50000"},
    {11, refused,
     "Zeile 11 (zul. Bodenpressung [kN/m2]): zul. Bodenpressung -200 kN/m2 ist unzulaessig",
     "-200"},
    {13, refused,
     "Zeile 13 (Streckenlast Vk [kN/m]): Streckenlast Vk -100 kN/m ist unzulaessig: sie darf "
     "nicht negativ sein.",
     "-100"},
    {15, refused, "Zeile 15 (Wandtyp (1 bis 5)): Wandtyp -2 ist unzulaessig", "-2"},
    // The wall type is a code: -1 as well.
    {.line = 15,
     .outcome = refused,
     .text = "Zeile 15 (Wandtyp (1 bis 5)): Wandtyp -1 ist unzulaessig",
     .other_negative = "-1"},
    {17, refused,
     "Zeile 17 (Ueberstand [cm]): Ueberstand -1 cm ist unzulaessig: er darf nicht negativ sein.",
     "-1"},
};

INSTANTIATE_TEST_SUITE_P(sample_lines, ground_slab_negative_sweep, ::testing::ValuesIn(sweep),
                         negative_value_line_name);

TEST(ground_slab_negative_sweep_table, holds_every_value_line_of_the_sample) {
  expect_every_value_line_swept(slab_program, sweep, {15});
}

}  // namespace

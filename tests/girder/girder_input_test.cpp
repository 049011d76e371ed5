// Reading "kv_kipps.inp" and the values that make the design meaningless.
#include "girder_input.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "folder_test_support.h"
#include "girder_test_support.h"

namespace {

class girder_input : public in_temporary_folder {};

TEST_F(girder_input, reads_the_head_and_eleven_values) {
  write_lines("kv_kipps.inp",
              {"Kopf", "Position", "Pos. 7", "Titel", "Binder", "Bo",  "60",
               "Ho",   "15",       "HVo",    "5",     "B",      "14",  "Bu",
               "40",   "Hu",       "20",     "HVu",   "8",      "H",   "120",
               "L",    "20.5",     "Mk",     "1000",  "Vk",     "200", "nicht gelesen",
               "99"});
  girder_program program;
  program.lines.blank_pad = std::string(62, ' ');
  read_girder_input(program);
  EXPECT_TRUE(dimensions_of(program) == (girder_dimensions{60, 15, 5, 14, 40, 20, 8, 120}));
  EXPECT_EQ(program.girder.L, 20.5);
  EXPECT_EQ(program.girder.Mk, 1000);
  EXPECT_EQ(program.girder.Vk, 200);
  EXPECT_EQ(program.head.position_number, "Pos. 7" + std::string(14, ' '));
  EXPECT_TRUE(recorded_errors().empty());
  EXPECT_TRUE(program.faults.found.empty());
}

TEST(girder_input_refusal, names_each_meaningless_value) {
  girder_program program;
  set_dimensions(program, {-1, 15, 5, -14, 40, -5, 8, -120});
  program.girder.L = -10;
  // B and H are corrected by the plausibility step and are not refused.
  EXPECT_EQ(meaningless_girder_input_lines(program),
            (std::vector<std::string>{
                "Traegerlaenge L -10 m ist unzulaessig: sie muss groesser als 0 sein.",
                "Breite Obergurt Bo -1 cm ist unzulaessig: sie darf nicht negativ sein.",
                "Hoehe Untergurt Hu -5 cm ist unzulaessig: sie darf nicht negativ sein."}));
  program.girder.L = 0;
  set_dimensions(program, {0, 0, 0, 0, 0, 0, 0, 0});
  EXPECT_EQ(meaningless_girder_input_lines(program),
            (std::vector<std::string>{
                "Traegerlaenge L 0 m ist unzulaessig: sie muss groesser als 0 sein."}));
  program.girder.L = static_cast<float>(0.01);
  EXPECT_TRUE(meaningless_girder_input_lines(program).empty());
}

}  // namespace

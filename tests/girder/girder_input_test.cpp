// Reading "kv_kipps.inp".
#include "girder_input.h"

#include <gtest/gtest.h>

#include <string>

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
  // Kept as typed for the refusals and the marks of the listing.
  EXPECT_EQ(program.typed.H.line_number, 21);
  EXPECT_EQ(program.typed.H.label, "H");
  EXPECT_EQ(program.typed.Vk.line_number, 27);
  EXPECT_EQ(program.typed.Vk.value, 200);
  EXPECT_EQ(program.head.position_number, "Pos. 7" + std::string(14, ' '));
  EXPECT_TRUE(recorded_errors().empty());
  // The lines after the last value are read by no step: the first is named.
  ASSERT_EQ(program.faults.found.size(), 1u);
  EXPECT_EQ(program.faults.found[0].line_number, 28);
}

}  // namespace

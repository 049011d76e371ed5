// Material and load lines of the listing head under both standards and
// another code, and the line of a load balance stopped by its bound.
#include "listing_head.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "folder_test_support.h"
#include "text_files.h"

namespace {

// Writes the listing head for four program states and compares everything from the material
// heading to the end of the file. Each case sets the code of the standard and the flag of the load
// balance; names and loads are the same throughout, so differences in the text come from these two
// alone. The code selects the material names and decides whether design values, service values or
// no loads appear, and the flag adds a closing message.
struct head_case {
  const char* name;
  float norm_code;
  bool bound_reached;
  std::vector<std::string> tail;  // the lines after "Material und Belastung  ..."
};

// GoogleTest finds this by its name and signature and shows the case name in its messages instead
// of the raw bytes of the struct.
void PrintTo(const head_case& c, std::ostream* os) { *os << c.name; }

// The folder fixture already brings the test base class, so only the parameter interface is added;
// TestWithParam would bring in a second one.
class listing_head : public in_temporary_folder, public ::testing::WithParamInterface<head_case> {};

TEST_P(listing_head, material_and_loads) {
  const head_case& c = GetParam();
  girder_program program;
  program.materials.norm_code = c.norm_code;
  // The names ending in _b and _c differ on purpose: 111 must print B25, 112 must print C 20/25.
  program.materials.norm_name = "Norm";
  program.materials.concrete_name_b = "B25";
  program.materials.rebar_name_b = "BSt 500/550";
  program.materials.concrete_name_c = "C 20/25";
  program.materials.rebar_name_c = "BSt 500S(B)";
  program.girder.L = 20;
  // Shows that Md comes from the unrounded moment: 1.4 x the printed 100.00 would give 140.00, not
  // 140.01.
  program.girder.Mk = static_cast<float>(100.004);
  program.girder.Vk = 50;
  program.balance.bound_reached = c.bound_reached;
  // No open_file comes before this call, but the channel has to be closed here before the file can
  // be read.
  write_listing_head(program);
  close_file(result_channel);
  const std::string listing = read_bytes("ergebnis.003");
  const std::string marker = "Material und Belastung  Norm\r\n----------------------\r\n";
  const std::size_t at = listing.find(marker);
  // Stops the test here, since the position is used for substr below.
  ASSERT_NE(at, std::string::npos) << listing;
  std::string expected;
  for (const std::string& line : c.tail) expected += line + "\r\n";
  // Runs to the end of the file, so a surplus line fails too, such as loads under code 0.
  EXPECT_EQ(listing.substr(at + marker.size()), expected);
  // Two empty lines, not " ", before the material heading.
  EXPECT_NE(listing.find(" \r\n\r\n\r\nMaterial und Belastung"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    cases, listing_head,
    ::testing::Values(
        head_case{"DIN 1045-88: service values alone",
                  111,
                  false,
                  {"Beton  B25     Stahl  BSt 500/550", "Traegerlaenge     L       20.00 m",
                   "Max. Feldmoment   Mk     100.00 kNm", "Max. Auflagerlast Vk      50.00 kN"}},
        // Md = 1.4 x 100.004 = 140.0056 -> 140.01 beside Mk 100.00; Vd 70.
        head_case{"DIN 1045-1: design values beside them",
                  112,
                  false,
                  {"Beton  C 20/25     Stahl  BSt 500S(B)", "Traegerlaenge     L       20.00 m",
                   "Max. Feldmoment   Mk     100.00 kNm   Md     140.01 kNm",
                   "Max. Auflagerlast Vk      50.00 kN    Vd      70.00 kN"}},
        head_case{"another code: neither material nor loads",
                  0,
                  false,
                  {"Traegerlaenge     L       20.00 m"}},
        head_case{"bound of the load balance reached",
                  111,
                  true,
                  {"Beton  B25     Stahl  BSt 500/550", "Traegerlaenge     L       20.00 m",
                   "Max. Feldmoment   Mk     100.00 kNm", "Max. Auflagerlast Vk      50.00 kN",
                   "*** Lastabgleich Eigengewicht nicht erfuellt: 20 Durchlaeufe erreicht ***"}}));

}  // namespace

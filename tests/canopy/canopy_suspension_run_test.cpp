// Whole runs of suspended canopies whose rod, flat bars or beam reach past
// what the catalogue or the statics allow, worked by hand from the
// formulas; the sample and the type 5 run of the listing tests are the
// neighbours that stay unchanged.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "canopy_run_support.h"

namespace {

class canopy_suspension_run : public canopy_listing_run {
 protected:
  // `count` lines of the listing body from the first one equal to `first`.
  std::vector<std::string> lines_from(const std::string& first, std::size_t count) {
    const std::vector<std::string> body = listing_body();
    const auto at = std::find(body.begin(), body.end(), first);
    if (at == body.end() || body.end() - at < static_cast<long>(count)) return {};
    return {at, at + static_cast<long>(count)};
  }
};

// Guards: a rod or flat bar beyond the largest catalogue row listed as if
// it carried the force.
TEST_F(canopy_suspension_run, a_rod_and_flat_bars_beyond_the_catalogue_are_listed_as_not_met) {
  // Type 4, L 7.5, h 3.5, a 6.5, 7 bays, 1.2 dead, 0.8 live x 2.5 (drift
  //   ratio 3.5 above 3) = 2.0, uplift 2.5.
  // Sheet: 1.2 + 0.15 + 2.0 = 3.35, not below 3: "lt.Hersteller" 0.25;
  //   7 bays: factor 1.1. Cantilever line load MAX (0.25 + 1.2 + 2.0) x
  //   1.1 x 6.5 + 0.5 = 25.1675 kN/m; P_MAX = 7.5 x 25.1675 = 188.75625.
  // Rod: run 7.5 x 2/3 - 0.4 = 4.6, rise 3.1 (33.98 deg), length
  //   (4.6^2 + 3.1^2)^0.5 = 5.547071 m, secant 5.547071 / 4.6 = 1.205885.
  //   av1 = 188.75625 x 0.65 x 1.15 = 141.0953; rod 2 x 1.205885 x
  //   141.0953 = 340.2893 (above the static 141.0953 / sin = 252.47);
  //   check force 2.5 x 340.2893 = 850.72 kN, not below 486: 60 mm.
  //   ah1 = (340.2893^2 - 141.0953^2)^0.5 = 309.660 kN (above the static
  //   141.0953 x 4.6 / 3.1 = 209.37): not below 106: "400*25".
  write_input({"7.5", "3.5", "6.5", "7", "0", "0", "1.2", "0.8", "2.5", "240", "350", "3.5"});
  const program_run_result result = folder_.run("canopy");
  EXPECT_EQ(result.exit_status, 0) << result.standard_output;
  const std::vector<std::string> expected = {
      "Zugstange    (Pos. DT1)   z.B. DEHA DETAN DT 60  mit ca.  5.55 m.",
      "*** Zugstange nicht erfuellt: 2.5 x Z =  850.72 KN ueber groesster Katalogzeile ***",
      "Flacheisen   (Pos. FL1/2) 400*25 mm, mit a=10 mm",
      "*** Flacheisen nicht erfuellt: Kraft  309.66 KN ueber groesster Katalogzeile ***",
      "oben an Kontaktplatte KP1 unten auf Kragtraeger HE2 angeschweisst",
  };
  EXPECT_EQ(lines_from(expected.front(), expected.size()), expected);
}

}  // namespace

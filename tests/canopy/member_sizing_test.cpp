// The members sized on the sample section tables: the sample canopy, and a
// canopy whose beams no HEB of the table can carry.
#include "member_sizing.h"

#include <gtest/gtest.h>

#include "canopy_design_support.h"
#include "canopy_test_support.h"
#include "member_forces.h"
#include "rod_and_flat_bars.h"
#include "trapezoidal_sheet.h"

namespace {

class members_on_sample_tables : public canopy_in_temporary_folder {
 protected:
  void SetUp() override {
    canopy_in_temporary_folder::SetUp();
    copy_sample_section_tables();
  }
  // The design steps of a run, searching the tables for S235.
  void design(const entered_canopy& entered) {
    canopy_ = checked_canopy(entered);
    trapezoidal_sheet_pre_design(canopy_, design_);
    compute_member_forces(canopy_, design_, search_,
                          [this](profile_search_values& s) { profile_search(canopy_, 235, s); });
    select_rod_and_flat_bars(canopy_, design_);
  }
  canopy_values canopy_;
  canopy_design_values design_;
  profile_search_values search_;
};

TEST_F(members_on_sample_tables, the_sample_canopy_is_governed_by_stiffness) {
  // "kv_vorda.inp": type 6, L 4.25, h 2.0, a 5, 2 bays, 0.5 + 1.0, wind 1.0.
  // Edge purlin: Md 593.75 kNcm over 500 cm at L/300: I = 593.75 x 0.104
  //   x 500^2 / (21000 x 500/300) = 441.07 cm4; IPE 120 has 317.8, IPE 140
  //   541.2. W = 593.75 / 16 x 1.001^6 = 37.33 cm3 (IPE 140: 77.3).
  // Middle purlin: I = 1375 x 0.104 x 250000 / 35000 = 1021.4 cm4; HEA 120
  //   606.2, HEA 140 1033. W = 86.46 cm3 (HEA 140: 155.4).
  // Beam: Md 2311.125 kNcm over 283.33 cm at L/300: I = 2311.125 x 0.104
  //   x 283.33^2 / (21000 x 0.94444) = 973.1 cm4; HEB 120 864.4, HEB 140
  //   1509. W = 145.3 cm3 (HEB 140: 215.6).
  design({4.25f, 2.0f, 5, 2, 1, 1, 0.5f, 1.0f, 1.0f});
  EXPECT_TRUE(recorded_errors().empty());
  EXPECT_EQ(design_.edge_purlin.profile_name, " IPE 140");
  EXPECT_EQ(design_.middle_purlin.profile_name, " HEA 140");
  EXPECT_EQ(design_.cantilever.profile_name, " HEB 140");
  EXPECT_EQ(design_.cantilever.profile_weight, static_cast<float>(43 * 0.78652L));
  EXPECT_TRUE(design_.edge_purlin.profile_found && design_.middle_purlin.profile_found &&
              design_.cantilever.profile_found);
  EXPECT_EQ(design_.cantilever.basis_text,
            "Lastfall H  Materialguete S235  Durchbiegungsgrenze L/300");
  // Rod: 2.5 x 94.519 = 236.3 kN on 2.912 m: 36 mm. Flat bars: 85.876 kN.
  EXPECT_EQ(design_.rod.rod_diameter, 36);
  EXPECT_EQ(design_.rod.flat_bar_size, "350*25 mm, mit a=10 mm");
}

TEST_F(members_on_sample_tables, a_beam_without_an_adequate_heb_is_named_so_and_weighs_nothing) {
  // Type 2, L 10, a 6, 2 bays, 2 + 3 kN/m2: 5.15 kN/m2 leaves the default
  // sheet, 0.25 kN/m2; size factors 1.05 for HEA and HEB, 1.025 for HEM
  // (size length 10 m, above 9).
  // Edge purlin: q = 5.25 x 0.5 x 9.75 + 0.4 = 25.99375 kN/m; V = q x 6 x
  //   1.25 = 194.9531 kN; M = 36 q / 8 = 116.9719 kNm. HEB (x 1.05):
  //   W >= 11697.19 / 16 x 1.001^6 x 1.05 = 772.2 cm3, I >= 11697.19 x
  //   0.104 x 600^2 / (21000 x 2) x 1.05 = 10 949 cm4: HEB 220 has 8091,
  //   HEB 240 11 260 cm4 (W 938.3).
  // Beam: V = 389.9063 kN, M = 194.9531 x 10.5 = 2047.008 kNm. W >= 204 700.8
  //   / 16 x 1.001^6 = 12 870.8 cm3; x 1.05 = 13 514 above HEB 1000
  //   (644 700 / 50 = 12 894): no HEB. HEM 1000 (x 1.025: 13 193 cm3,
  //   I >= 3 x 204 700.8 x 0.104 x 1000^2 / (21000 x 6.667) x 1.025 =
  //   467 595 cm4) has 14 331 cm3 and 722 300 cm4.
  design({10, 0, 6, 2, 1, 0, 2.0f, 3.0f, 0});
  ASSERT_EQ(canopy_.canopy_system_type, 2);
  EXPECT_EQ(design_.cantilever.profile_name, " kein ausreichendes Profil");
  EXPECT_EQ(design_.cantilever.profile_weight, 0);
  EXPECT_FALSE(design_.cantilever.profile_found);
  EXPECT_EQ(design_.cantilever.proposal_text, "Profil Vorschlaege   HEM 1000");
  // The edge purlin's own search found an HEB; the beam does not take it.
  EXPECT_NE(design_.edge_purlin.proposal_text.find("   HEB 240"), std::string::npos);
}

}  // namespace

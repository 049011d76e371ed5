// The price of one metre of wall: quantities and prices step by step, the
// seven lines of the block, the cut of the price title, zero prices.
#include "wall_price.h"

#include <gtest/gtest.h>

#include "wall_test_support.h"

namespace {

// The example wall of the price estimate: H 2.50, H1 0.45, L1 0.60,
// D 0.30, L2 1.90 m; proposal areas 6.5, 5.2, 2.1 (corner bars) and 3.4
// (diagonals) cm2/m.
wall_values priced_wall() {
  wall_values w;
  w.height_h = entered(2.5);
  w.foot_height_h1 = entered(0.45);
  w.toe_length_l1 = entered(0.6);
  w.wall_thickness_d = entered(0.3);
  w.heel_length_l2 = entered(1.9);
  w.wall_vertical_area = entered(6.5);
  w.spur_horizontal_area = entered(5.2);
  w.corner_distribution_area = entered(2.1);
  w.corner_diagonal_area = entered(3.4);
  return w;
}

unit_prices simple_prices(const std::string& title = "Testpreise") {
  unit_prices p;
  p.price_db_title = title;
  p.price_formwork_m2 = 50;
  p.price_concrete_m3 = 120;
  p.price_rebar_t = 1350;
  return p;
}

class wall_price : public wall_in_temporary_folder {
 protected:
  std::vector<std::string> block(wall_values& w, const unit_prices& p) {
    return listing_of([&] {
      compute_wall_price(w, p);
      write_wall_price(w, p);
    });
  }
};

TEST_F(wall_price, the_example_wall) {
  // Formwork (0.6 + 0.3 + 1.9 + 2 x 2.5) x 1.05 = 8.19 m2.
  // Concrete (0.45 x (0.6 + 1.9) + 0.3 x 2.5) x 1.05 = 1.875 x 1.05 =
  //   1.96875 m3.
  // Steel: 6.5 x 3.0 x 1.57 = 30.615; + 5.2 x 3.45 x 1.57 = 28.166;
  //   + 2.1 x 6.45 x 1.57 = 21.266; + 3.4 x (0.75 x 1.4 + 0.6) x 0.785 =
  //   4.404: 84.450 x 1.1 x 1.25 = 116.119 kg.
  // Prices 50 x 8.19 = 409.50; 120 x 1.96875 = 236.25; 1350 x 116.119 /
  //   1000 = 156.761; total 802.511; per m2 802.511 / 2.05 = 391.469.
  wall_values w = priced_wall();
  const std::vector<std::string> lines = block(w, simple_prices());
  const std::string ruler(66, '-');
  EXPECT_EQ(lines, (std::vector<std::string>{
                       " ", "RICHTPREIS ORTBETON Preisdatenbank Testpreise", ruler,
                       "Querschnitt     Schalung- Beton-   BSt-   Gesamtpreis  pro m2 Wand", ruler,
                       "     Material    8.19 m2  1.97 m3  116.12 kg",
                       "1.00 m Laenge    409.50   236.25   156.76   802.51     391.47"}));
  EXPECT_NEAR(w.concrete_volume_m3, 1.96875, 1e-6);
  EXPECT_NEAR(w.rebar_weight_kg, 116.119, 1e-3);
  EXPECT_NEAR(w.rebar_cost, 156.761, 1e-3);
  EXPECT_NEAR(w.wall_price_per_m, 802.511, 1e-3);
  EXPECT_TRUE(recorded_errors().empty());
}

TEST_F(wall_price, a_wall_without_toe_still_counts_stem_and_heel) {
  // Formwork (0.3 + 1.9 + 5) x 1.05 = 7.56; concrete (0.45 x 1.9 + 0.75) x
  // 1.05 = 1.68525; steel 30.615 + 5.2 x 2.85 x 1.57 = 23.267 + 2.1 x 5.85
  // x 1.57 = 19.287 + 4.404 = 77.574 x 1.375 = 106.664 kg.
  wall_values w = priced_wall();
  w.toe_length_l1 = 0;
  compute_wall_price(w, simple_prices());
  EXPECT_NEAR(w.formwork_area_m2, 7.56, 1e-5);
  EXPECT_NEAR(w.concrete_volume_m3, 1.68525, 1e-5);
  EXPECT_NEAR(w.rebar_weight_kg, 106.664, 1e-3);
}

TEST_F(wall_price, the_title_is_cut_after_29_characters) {
  const std::string title_29 = "Preisdatenbank Beispiel Rohba";
  ASSERT_EQ(title_29.size(), 29u);
  const struct {
    std::string title;
    std::string heading;
  } cases[] = {
      {title_29, "RICHTPREIS ORTBETON Preisdatenbank " + title_29},
      {title_29 + "u", "RICHTPREIS ORTBETON Preisdatenbank " + title_29},
      {"Kurz", "RICHTPREIS ORTBETON Preisdatenbank Kurz"},
      {"", "RICHTPREIS ORTBETON Preisdatenbank "},
  };
  for (const auto& c : cases) {
    wall_values w = priced_wall();
    EXPECT_EQ(block(w, simple_prices(c.title))[1], c.heading) << c.title;
  }
}

TEST_F(wall_price, without_prices_the_quantities_stay_and_every_price_is_zero) {
  wall_values w = priced_wall();
  const std::vector<std::string> lines = block(w, unit_prices{});
  EXPECT_EQ(lines[1], "RICHTPREIS ORTBETON Preisdatenbank ");
  EXPECT_EQ(lines[5], "     Material    8.19 m2  1.97 m3  116.12 kg");
  EXPECT_EQ(lines[6], "1.00 m Laenge      0.00     0.00     0.00     0.00       0.00");
  EXPECT_TRUE(recorded_errors().empty());
}

}  // namespace

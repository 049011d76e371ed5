// Report head, laying-length line and price block of the listing.
#include "slab_listing.h"

#include <gtest/gtest.h>

#include "slab_price.h"
#include "slab_test_support.h"

namespace {

// The tests of the head, the laying length and the price block share this fixture because they
// capture what a writer puts on the listing; the pure price calculation below does without it.
class slab_listing_lines : public slab_in_temporary_folder {};

TEST_F(slab_listing_lines, report_head_with_overhang_and_corrected_thickness) {
  ground_slab_values slab;
  slab.wall_type = 4;
  slab.overhang = 0.3F;
  slab.slab_thickness = 23;
  // The flag adds the mark to the "Plattendicke" line only; the 23.00 cm beside the sketch stays
  // unmarked.
  slab.thickness_corrected = true;
  slab.subgrade_modulus = 0.05F;  // 50 000 kN/m3
  slab.allowable_pressure = 200;
  slab.wall_load = 100;
  section_design_data section;
  // The section carries the same 23 cm as the slab, since the sketch and the thickness line have
  // to agree, and the width of 100 cm shown under the sketch.
  section.sec_d = 23;
  section.sec_bu = 100;
  // The comparison is exact to the character, so the blanks after the upper edge of the sketch
  // count as well. These 19 entries and the 9 empty ones added below make 28.
  std::vector<std::string> expected = {
      "ELASTISCH GEBETTETE BODENPLATTE",
      "===============================",
      "Typ 4  Aussenwand mit  30.00 cm Ueberstand mit Wandeinspannung",
      "",
      "",
      "                Boden-Platte",
      "          #######################         ",
      "          #                     # 23.00 cm",
      "          #######################",
      "                 100.00 cm",
      "",
      "",
      "   Plattendicke            23.00 cm    (korrigierte Eingabe)",
      "",
      "   Bettungs Modul          50000 kN/m3",
      "",
      "   zul. Bodenpressung        200 kN/m2",
      "",
      "   Streckenlast Vk           100 kN/m   Vd      140 kN/m",  // Vd = 1.4 * 100
  };
  expected.insert(expected.end(), 9, "");
  EXPECT_EQ(listing_of([&] { write_report_head(slab, section); }), expected);
}

TEST_F(slab_listing_lines, system_line_of_each_wall_type) {
  // The entry for a type is at index type - 1. Only types 4 and 5 print the overhang, here 0.05 m
  // as 5.00 cm.
  const char* const expected[] = {
      "Typ 1  Mittelwand steht auf beidseitiger Bodenplatte",
      "Typ 2  Aussenwand ohne Ueberstand mit Wandeinspannung",
      "Typ 3  Aussenwand ohne Ueberstand ohne Wandeinspannung",
      "Typ 4  Aussenwand mit   5.00 cm Ueberstand mit Wandeinspannung",
      "Typ 5  Aussenwand mit   5.00 cm Ueberstand ohne Wandeinspannung",
  };
  for (int type = 1; type <= 5; ++type) {
    ground_slab_values slab;
    slab.wall_type = static_cast<float>(type);
    slab.overhang = 0.05F;
    const std::vector<std::string> lines =
        listing_of([&] { write_report_head(slab, section_design_data{}); });
    ASSERT_GE(lines.size(), 3U);
    EXPECT_EQ(lines[2], expected[type - 1]);
    // The thickness carries no mark while the iteration has not raised it.
    EXPECT_EQ(lines[12], "   Plattendicke             0.00 cm");
    // A clamped overhang is marked where the line prints it.
    slab.overhang_corrected = true;
    // The head is written a second time with only the flag changed, so any difference in the
    // system line comes from the flag.
    const std::vector<std::string> clamped =
        listing_of([&] { write_report_head(slab, section_design_data{}); });
    ASSERT_GE(clamped.size(), 3U);
    // The flag is set for all five types, but types 1 to 3 print no overhang and their line must
    // stay as it was.
    EXPECT_EQ(clamped[2],
              std::string(expected[type - 1]) + (type >= 4 ? "    (korrigierte Eingabe)" : ""));
  }
}

TEST_F(slab_listing_lines, laying_length_line) {
  ground_slab_values slab;
  slab.laying_length = 1.15F;
  const std::vector<std::string> expected = {"Erf. min. Verlegelaenge der Bewehrung   1.15 m", ""};
  EXPECT_EQ(listing_of([&] { write_laying_length(slab); }), expected);
}

unit_prices simple_prices() {
  unit_prices prices;
  // The title has 40 characters, more than the price block prints, so that test also shows the
  // cut.
  prices.price_db_title = "Preisdatenbank Beispiel Rohbau 2024 Nord";
  prices.price_formwork_m2 = 20;
  prices.price_concrete_m3 = 100;
  // The price is per tonne while the steel is in kg: at 1000 per tonne one kg costs 1, and steel
  // mass and steel price show the same figure.
  prices.price_rebar_t = 1000;
  return prices;
}

TEST(slab_price, quantities_of_one_square_metre) {
  // d = 20: formwork 0.20 * 1.05 = 0.21 m2, concrete 0.20 m3; steel
  // 7.40255 * 1.1 * 1.1 = 8.95709 kg; prices 20 * 0.21 = 4.2, 100 * 0.2 = 20,
  // 1000 * 8.95709 / 1000 = 8.95709, total 33.15709.
  ground_slab_values slab;
  slab.slab_thickness = 20;
  slab_mesh_proposal proposal;
  proposal.steel_per_m2 = 7.40255F;
  section_design_data section;
  // State 111 is the case without extra steel; 112 further down brings the factor 1.4.
  section.slab_shear_state = 111;
  slab_price price;
  compute_slab_price(slab, proposal, section, simple_prices(), price);
  EXPECT_FLOAT_EQ(price.formwork_area, 0.21F);
  EXPECT_FLOAT_EQ(price.concrete_volume, 0.2F);
  EXPECT_NEAR(price.steel_mass, 8.95709, 0.00001);
  EXPECT_NEAR(price.formwork_price, 4.2, 0.000001);
  EXPECT_NEAR(price.concrete_price, 20, 0.000001);
  EXPECT_NEAR(price.price_total, 33.15709, 0.00001);

  // Shear reinforcement needed: 40 % more steel, 7.40255 * 1.4 * 1.21 = 12.53992.
  section.slab_shear_state = 112;
  // The same price object is used again, so the function has to overwrite the earlier results and
  // not add to them.
  compute_slab_price(slab, proposal, section, simple_prices(), price);
  EXPECT_NEAR(price.steel_mass, 12.53992, 0.00001);
}

TEST_F(slab_listing_lines, price_block) {
  ground_slab_values slab;
  slab.slab_thickness = 20;
  slab_mesh_proposal proposal;
  proposal.steel_per_m2 = 7.40255F;
  section_design_data section;
  section.slab_shear_state = 111;
  slab_price price;
  // The first entry is a single blank, not an empty line. The parts as printed add up to the
  // printed total: 4.20 + 20.00 + 8.96 = 33.16.
  const std::vector<std::string> expected = {
      " ",
      "RICHTPREIS ORTBETON Preisdatenbank Preisdatenbank Beispiel Rohba",  // 29 characters
      std::string(66, '-'),
      "Querschnitt     Schalung- Beton-   BSt-   Gesamtpreis pro m2 ",
      std::string(66, '-'),
      "      Material     0.21 m2  0.20 m3   8.96 kg",
      "1.00 m2 Platte     4.20    20.00      8.96     33.16",
  };
  // This one call both computes and prints; price is handed over empty and needs no
  // compute_slab_price beforehand.
  EXPECT_EQ(
      listing_of([&] { slab_price_estimate(slab, proposal, section, simple_prices(), price); }),
      expected);
}

}  // namespace

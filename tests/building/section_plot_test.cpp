// The section plot: scale, axis and slab positions and the text cells of
// the two values; the saved picture with the lines, values and title, saved
// before the key prompt; footings only with a soil pressure; a building of
// 60 storeys drawn whole.
#include "section_plot.h"

#include <gtest/gtest.h>

#include <string>

#include "building_test_support.h"
#include "console_font.h"
#include "key_input.h"

namespace {

// A four-span building: 4 spans of 6 m along the length, storeys 3 + 2 x 3 +
// 3 m (12 m), footings 2.0 x 1.0 m at the ends and 1.0 x 0.5 m inside.
building_values example_building() {
  building_values b;
  b.load_direction = load_direction_length;
  b.axis_a1 = 6;
  b.axis_count = 4;
  b.axis_a2 = 6;
  b.axis_a3 = 7.5F;
  b.mid_axis_count = 1;
  b.storey_h_eg = 3;
  b.storey_h_og = 3;
  b.og_count = 2;
  b.storey_h_dg = 3;
  b.building_length = 24;
  b.building_width = 19.5F;
  b.building_height = 12;
  b.soil_pressure_allow = 250;
  b.footing_outer_max = 2;
  b.footing_outer_h = 1;
  b.footing_inner_max = 1;
  b.footing_inner_h = 0.5F;
  return b;
}

TEST(section_layout, the_example_along_the_length) {
  // Lc = 2500, Hc = 1300: 520 / 2500 = 0.208 < 360 / 1300 = 0.277.
  // x1 = 50 + 2400 x 0.208 = 549.2, y1 = 360 - 1200 x 0.208 = 110.4; axes
  // every 600 x 0.208 = 124.8 px, slabs every 62.4 px.
  // Length value: (50 + 549.2) / 2 / 620 x 75 = 36.2 -> column 37.
  // Height value: 599.2 / 620 x 75 = 72.5 -> 73 -> 65; (249.6 / 2 + 50) /
  // 460 x 25 = 9.5 -> row 10.
  const section_plot_layout s = lay_out_section(example_building());
  EXPECT_EQ(s.scale, 0.208F);
  EXPECT_EQ(s.drawn_length, 24);
  EXPECT_EQ(s.axes, 5);
  EXPECT_EQ(s.storeys, 4);
  EXPECT_NEAR(s.x1, 549.2, 1e-4);
  EXPECT_NEAR(s.y1, 110.4, 1e-4);
  const double axes[] = {50, 174.8, 299.6, 424.4, 549.2, 549.2};
  for (int k = 1; k <= 6; ++k) EXPECT_NEAR(s.axis_x[k], axes[k - 1], 1e-3) << "axis " << k;
  const double slabs[] = {360, 297.6, 235.2, 172.8, 110.4};
  for (int j = 1; j <= 5; ++j) EXPECT_NEAR(s.slab_y[j], slabs[j - 1], 1e-3) << "slab " << j;
  EXPECT_EQ(s.length_column, 37);
  EXPECT_EQ(s.height_row, 10);
  EXPECT_EQ(s.height_column, 65);
}

TEST(section_layout, across_the_width_outer_and_middle_spans) {
  // Any other direction: 6.0 + 7.5 + 6.0 = 19.5 m, Lc 2050, s = 520 / 2050
  // = 0.25366 (360 / 1300 = 0.277): axes at 50, 202.2, 392.4 and 544.6.
  building_values b = example_building();
  b.load_direction = 0;
  const section_plot_layout s = lay_out_section(b);
  EXPECT_EQ(s.axes, 4);
  EXPECT_EQ(s.scale, static_cast<float>(520.0 / 2050));
  EXPECT_NEAR(s.axis_x[2], 50 + 600 * 520.0 / 2050, 1e-3);
  EXPECT_NEAR(s.axis_x[3], 50 + 1350 * 520.0 / 2050, 1e-3);
  EXPECT_NEAR(s.axis_x[4], s.x1, 1e-3);

  // Without outer spacings only the middle spans: 3 x 7.5 m.
  b.axis_a2 = 0;
  b.mid_axis_count = 3;
  b.building_width = 22.5F;
  const section_plot_layout t = lay_out_section(b);
  EXPECT_EQ(t.axes, 4);
  EXPECT_EQ(t.span_cm[1], 750);
  EXPECT_EQ(t.span_cm[3], 750);
  EXPECT_NEAR(t.axis_x[4], t.x1, 1e-3);

  // Outer spacings without middle spacings: two spans.
  b.axis_a2 = 6;
  b.axis_a3 = 0;
  b.building_width = 12;
  const section_plot_layout u = lay_out_section(b);
  EXPECT_EQ(u.axes, 3);
  EXPECT_EQ(u.span_cm[1], 600);
  EXPECT_EQ(u.span_cm[2], 600);
}

TEST(section_layout, storeys_without_upper_floors) {
  // og_count 0: only the ground and top storeys have slab lines.
  building_values b = example_building();
  b.og_count = 0;
  b.storey_h_og = 0;
  b.building_height = 6;
  const section_plot_layout s = lay_out_section(b);
  EXPECT_EQ(s.storeys, 2);
  EXPECT_EQ(s.storey_cm[1], 300);
  EXPECT_EQ(s.storey_cm[2], 300);
}

class section_picture : public building_in_temporary_folder {
 protected:
  void SetUp() override {
    building_in_temporary_folder::SetUp();
    use_window_keys(true);  // the key of the pause comes from here
    post_key('x');
  }
  void TearDown() override {
    use_window_keys(false);
    building_in_temporary_folder::TearDown();
  }

  static int index_at(const std::string& bmp, int x, int y) {
    return static_cast<unsigned char>(bmp[1078 + static_cast<std::size_t>((459 - y) * 620 + x)]);
  }

  // The text in its cells (row and column from 1), pixel by pixel: black
  // where the console font sets a bit, white elsewhere.
  static void expect_text(const std::string& bmp, int row, int column, const std::string& text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
      const auto& glyph = console_font_glyphs[static_cast<unsigned char>(text[i])];
      int wrong = 0;
      for (int gy = 0; gy < glyph_height; ++gy) {
        for (int gx = 0; gx < glyph_width; ++gx) {
          const int x = (column - 1 + static_cast<int>(i)) * glyph_width + gx;
          const int y = (row - 1) * glyph_height + gy;
          const int expected = (glyph[gy] & (0x80 >> gx)) != 0 ? 0 : 1;
          wrong += index_at(bmp, x, y) != expected ? 1 : 0;
        }
      }
      EXPECT_EQ(wrong, 0) << "'" << text[i] << "' in row " << row << ", column "
                          << column + static_cast<int>(i);
    }
  }
};

TEST_F(section_picture, the_example_saved_as_ergebnis_bmp_before_the_prompt) {
  section_plot(example_building());
  EXPECT_TRUE(recorded_errors().empty());
  const std::string bmp = read_bytes("ergebnis.bmp");
  ASSERT_EQ(bmp.size(), 286278u);  // 1078 + 620 x 460
  // Axis lines at x = 50, 174.8, 299.6, 424.4, 549.2 between y 110 and 360.
  for (const int x : {50, 175, 300, 424, 549}) EXPECT_EQ(index_at(bmp, x, 200), 0) << x;
  EXPECT_EQ(index_at(bmp, 112, 200), 1);  // inside the first span
  // Slab lines at y = 297.6, 235.2, 172.8, 110.4; no line on the base.
  for (const int y : {298, 235, 173, 110}) EXPECT_EQ(index_at(bmp, 112, y), 0) << y;
  EXPECT_EQ(index_at(bmp, 112, 360), 1);
  // Footings: the end one 2 m wide (41.6 px) and 1 m deep (20.8 px) at x0:
  // edges at 29.2 and 70.8, bottom at 380.8; the inner ones 1.0 x 0.5 m at
  // the axes 2 to 4 (164.4 to 185.2, bottom 370.4); the last axis gets the
  // end footing again, none of the inner size.
  EXPECT_EQ(index_at(bmp, 29, 370), 0);
  EXPECT_EQ(index_at(bmp, 40, 381), 0);
  EXPECT_EQ(index_at(bmp, 164, 365), 0);
  EXPECT_EQ(index_at(bmp, 175, 370), 0);
  EXPECT_EQ(index_at(bmp, 528, 370), 0);
  EXPECT_EQ(index_at(bmp, 539, 365), 1);
  EXPECT_EQ(index_at(bmp, 50, 390), 1);  // below the footing
  // Length dimension at y0 + 50 = 410, height dimension at x1 + 50 = 599.
  EXPECT_EQ(index_at(bmp, 100, 410), 0);
  EXPECT_EQ(index_at(bmp, 599, 200), 0);
  // The values: "  24.00m " from column 36 of row 26, "  12.00m" from
  // column 66 of row 12; the title from column 49 of row 28.
  expect_text(bmp, 26, 36, "  24.00m ");
  expect_text(bmp, 12, 66, "  12.00m");
  expect_text(bmp, 28, 49, "G E B A E U D E S C H N I T T");
  // The prompt "    Weiter durch beliebige Taste ..." comes after the file:
  // row 28 left of the title is blank.
  expect_text(bmp, 28, 1, std::string(48, ' '));
  EXPECT_EQ(runtime_errors().key_text, "x");
}

TEST_F(section_picture, no_footings_without_soil_pressure) {
  building_values b = example_building();
  b.soil_pressure_allow = 0;
  section_plot(b);
  const std::string bmp = read_bytes("ergebnis.bmp");
  ASSERT_EQ(bmp.size(), 286278u);
  EXPECT_EQ(index_at(bmp, 29, 370), 1);
  EXPECT_EQ(index_at(bmp, 40, 381), 1);
  EXPECT_EQ(index_at(bmp, 164, 365), 1);
  EXPECT_EQ(index_at(bmp, 528, 370), 1);
}

TEST_F(section_picture, sixty_storeys_are_drawn_whole_without_an_error_screen) {
  // EG, 58 OG and DG of 3 m: 180 m. Hc = 18 100, s = 360 / 18 100 = 0.01989;
  // every slab 5.97 px above the one below, the top one at y1 = 360 - 18 000
  // x 0.01989 = 1.989; x1 = 50 + 2400 x 0.01989 = 97.7.
  building_values b = example_building();
  b.og_count = 58;
  b.building_height = 180;
  const section_plot_layout s = lay_out_section(b);
  EXPECT_EQ(s.storeys, 60);
  EXPECT_NEAR(s.slab_y[61], s.y1, 1e-3);
  EXPECT_NEAR(s.y1, 1.989, 1e-3);
  section_plot(b);
  EXPECT_TRUE(recorded_errors().empty());
  const std::string bmp = read_bytes("ergebnis.bmp");
  ASSERT_EQ(bmp.size(), 286278u);
  EXPECT_EQ(index_at(bmp, 70, 2), 0);  // the top slab
  EXPECT_EQ(index_at(bmp, 70, 8), 0);  // the one below it, at 7.96
}

}  // namespace

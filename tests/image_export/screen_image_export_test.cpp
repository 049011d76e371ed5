#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "console_screen.h"
#include "folder_test_support.h"
#include "runtime_error.h"
#include "screen_image_export.h"
#include "screen_model.h"
#include "text_files.h"

namespace {

// Each test draws on a fresh, white sketch page and saves into an empty
// folder of its own.
class screen_image : public in_temporary_folder {
 protected:
  void SetUp() override {
    in_temporary_folder::SetUp();
    set_sketch_screen();
    clear_screen();
    select_read_page(0);
  }

  static std::vector<unsigned char> read_file(const std::string& name) {
    std::ifstream in(name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  static std::uint32_t u32(const std::vector<unsigned char>& d, std::size_t at) {
    return d[at] | d[at + 1] << 8 | d[at + 2] << 16 | static_cast<std::uint32_t>(d[at + 3]) << 24;
  }
  static std::uint32_t u16(const std::vector<unsigned char>& d, std::size_t at) {
    return d[at] | d[at + 1] << 8;
  }
  // The byte of page pixel (x, y) in a file of `rows` rows stored bottom-up.
  static std::size_t pixel_offset(int x, int y, int rows) {
    return 1078 + static_cast<std::size_t>((rows - 1 - y) * 620 + x);
  }
  static void dot(int x, int y) { draw_line(x, y, x, y); }
};

struct area_case {
  int rows;
  std::size_t file_size;  // 1078 + 620 x rows
};

class saved_areas : public screen_image, public ::testing::WithParamInterface<area_case> {};

TEST_P(saved_areas, header_palette_and_bottom_up_rows) {
  const int rows = GetParam().rows;
  dot(0, 0);                // top left of the page
  dot(5, 3);
  dot(619, rows - 1);       // bottom right corner of the area
  dot(620, 0);              // right of the area: not saved
  dot(0, rows);             // below the area: not saved
  save_screen_image(0, "ergebnis", rows);
  EXPECT_TRUE(recorded_errors().empty());

  const std::vector<unsigned char> d = read_file("ergebnis.bmp");
  ASSERT_EQ(d.size(), GetParam().file_size);
  EXPECT_EQ(std::string(d.begin(), d.begin() + 2), "BM");
  EXPECT_EQ(u32(d, 2), GetParam().file_size);
  EXPECT_EQ(std::string(d.begin() + 6, d.begin() + 10), "PX27");
  EXPECT_EQ(u32(d, 10), 1078u);
  EXPECT_EQ(u32(d, 14), 40u);
  EXPECT_EQ(u32(d, 18), 620u);
  EXPECT_EQ(u32(d, 22), static_cast<std::uint32_t>(rows));
  EXPECT_EQ(u16(d, 26), 1u);
  EXPECT_EQ(u16(d, 28), 8u);
  EXPECT_EQ(u32(d, 30), 0u);
  EXPECT_EQ(u32(d, 34), static_cast<std::uint32_t>(620 * rows));
  for (std::size_t at = 38; at < 54; ++at) EXPECT_EQ(d[at], 0) << at;
  // Colour table: black, white, then zeros (blue, green, red, 0).
  const std::vector<unsigned char> first_two(d.begin() + 54, d.begin() + 62);
  EXPECT_EQ(first_two, (std::vector<unsigned char>{0, 0, 0, 0, 255, 255, 255, 0}));
  for (std::size_t at = 62; at < 1078; ++at) ASSERT_EQ(d[at], 0) << at;

  // The first pixel byte is the bottom-left pixel of the area, the last
  // byte the top-right one.
  EXPECT_EQ(d[1078], 1);
  EXPECT_EQ(d.back(), 1);                         // (619, 0) white; (620, 0) is not in the file
  EXPECT_EQ(d[pixel_offset(0, 0, rows)], 0);      // start of the last row
  EXPECT_EQ(d[pixel_offset(5, 3, rows)], 0);
  EXPECT_EQ(d[pixel_offset(619, rows - 1, rows)], 0);  // end of the first row
  EXPECT_EQ(d[1078 + 619], 0);
  // Exactly the three drawn pixels inside the area are black.
  std::size_t black = 0;
  for (std::size_t at = 1078; at < d.size(); ++at) black += d[at] == 0 ? 1 : 0;
  EXPECT_EQ(black, 3u);
}

INSTANTIATE_TEST_SUITE_P(programs, saved_areas,
                         ::testing::Values(area_case{building_image_rows, 286278},
                                           area_case{beam_image_rows, 125078},
                                           area_case{staircase_image_rows, 249078}));

TEST_F(screen_image, a_blank_page_gives_all_pixel_bytes_1) {
  save_screen_image(0, "ergebnis", girder_image_rows);
  const std::vector<unsigned char> d = read_file("ergebnis.bmp");
  ASSERT_EQ(d.size(), 249078u);
  for (std::size_t at = 1078; at < d.size(); ++at) ASSERT_EQ(d[at], 1) << at;
}

TEST_F(screen_image, text_on_the_sketch_is_saved_with_the_drawing) {
  locate_cursor(1, 1);
  print_screen("W", false);  // cell (1, 1): x 0..7, y 0..15
  save_screen_image(0, "ergebnis", retaining_wall_image_rows);
  const std::vector<unsigned char> d = read_file("ergebnis.bmp");
  ASSERT_EQ(d.size(), 249078u);
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < 8; ++x) {
      EXPECT_EQ(d[pixel_offset(x, y, 400)], read_pixel_index(x, y)) << x << "," << y;
    }
  }
}

TEST_F(screen_image, file_names_get_bmp_unless_they_end_in_it) {
  EXPECT_EQ(image_file_name("ergebnis"), "ergebnis.bmp");
  EXPECT_EQ(image_file_name("Bild.BMP"), "Bild.BMP");
  EXPECT_EQ(image_file_name("Bild.bMp"), "Bild.bMp");
  EXPECT_EQ(image_file_name("x.bmp.txt"), "x.bmp.txt.bmp");
  EXPECT_EQ(image_file_name(".bmp"), ".bmp");
  EXPECT_EQ(image_file_name("bmp"), "bmp.bmp");  // shorter than four characters
}

TEST_F(screen_image, an_older_longer_file_is_replaced_whole) {
  {
    std::ofstream old("ergebnis.bmp", std::ios::binary);
    old << std::string(400000, 'x');
  }
  save_screen_image(0, "ergebnis", beam_image_rows);
  EXPECT_EQ(std::filesystem::file_size("ergebnis.bmp"), 125078u);
}

TEST_F(screen_image, the_lowest_free_file_number_is_used_and_the_read_page_restored) {
  open_file("other.txt", file_mode::writing, 1);
  select_read_page(3);
  save_screen_image(0, "ergebnis", beam_image_rows);
  EXPECT_TRUE(recorded_errors().empty());
  EXPECT_TRUE(file_is_open(1));             // the program's file stays open
  EXPECT_EQ(free_file_number(), 2);         // the export's number is free again
  EXPECT_EQ(current_read_page(), 3);
  const std::vector<unsigned char> d = read_file("ergebnis.bmp");
  ASSERT_EQ(d.size(), 125078u);
  EXPECT_EQ(d[1078], 1);                    // read from page 0, not the empty page 3
}

TEST_F(screen_image, a_file_that_cannot_be_created_is_reported_and_the_run_goes_on) {
  save_screen_image(0, "no/such/folder", beam_image_rows);  // not a bare name
  ASSERT_FALSE(recorded_errors().empty());
  EXPECT_EQ(recorded_errors().front(), 64);
  EXPECT_FALSE(std::filesystem::exists("no"));
  EXPECT_EQ(free_file_number(), 1);
}

}  // namespace

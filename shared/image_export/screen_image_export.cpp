#include "screen_image_export.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "console_screen.h"
#include "text_files.h"

namespace {

constexpr std::size_t file_header_size = 14;
constexpr std::size_t info_header_size = 40;
constexpr int palette_entries = 256;
constexpr int sketch_page_height = 480;  // the sketch page

void append_u16(std::vector<unsigned char>& out, std::uint32_t value) {
  out.push_back(static_cast<unsigned char>(value & 0xFF));
  out.push_back(static_cast<unsigned char>((value >> 8) & 0xFF));
}

void append_u32(std::vector<unsigned char>& out, std::uint32_t value) {
  append_u16(out, value & 0xFFFF);
  append_u16(out, value >> 16);
}

void fill_u32(std::vector<unsigned char>& out, std::size_t offset, std::uint32_t value) {
  for (std::size_t i = 0; i < 4; ++i) {
    out[offset + i] = static_cast<unsigned char>((value >> (8 * i)) & 0xFF);
  }
}

}  // namespace

std::string image_file_name(const std::string& file_name) {
  if (file_name.size() >= 4) {
    std::string tail = file_name.substr(file_name.size() - 4);
    for (char& c : tail) {
      if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    if (tail == ".bmp") return file_name;
  }
  return file_name + ".bmp";
}

void save_screen_image(int image_handle, const std::string& file_name, int area_rows) {
  area_rows = std::clamp(area_rows, 0, sketch_page_height);
  const auto rows = static_cast<std::uint32_t>(area_rows);
  std::vector<unsigned char> content;

  // 1. File header and information header, the size fields filled later.
  content.push_back('B');
  content.push_back('M');
  append_u32(content, 0);                        // 2: file size
  content.insert(content.end(), {'P', 'X', '2', '7'});  // 6: reserved bytes
  append_u32(content, 0);                        // 10: pixel data offset
  append_u32(content, info_header_size);         // 14
  append_u32(content, image_area_width);         // 18: width
  append_u32(content, rows);                     // 22: positive height, rows bottom-up
  append_u16(content, 1);                        // 26: planes
  append_u16(content, 8);                        // 28: bits per pixel
  append_u32(content, 0);                        // 30: no compression
  append_u32(content, 0);                        // 34: pixel data size
  content.insert(content.end(), 16, 0);          // 38: resolutions and colour counts
  static_assert(file_header_size + info_header_size == 54);

  // 2. Colour table: blue, green, red, 0 of every palette entry.
  for (int n = 0; n < palette_entries; ++n) {
    const std::uint32_t colour = read_palette_colour(n, image_handle);
    content.push_back(static_cast<unsigned char>(colour & 0xFF));
    content.push_back(static_cast<unsigned char>((colour >> 8) & 0xFF));
    content.push_back(static_cast<unsigned char>((colour >> 16) & 0xFF));
    content.push_back(0);
  }

  // 3. Pixel data offset.
  fill_u32(content, 10, static_cast<std::uint32_t>(content.size()));

  // 4.-6. Pixel rows from the bottom row of the area up, read from the given page.
  const int remembered_page = current_read_page();
  select_read_page(image_handle);
  std::vector<unsigned char> pixel_data;
  pixel_data.reserve(static_cast<std::size_t>(image_area_width) * rows);
  std::vector<unsigned char> row(static_cast<std::size_t>(image_area_width));
  for (int y = area_rows - 1; y >= 0; --y) {
    read_pixel_row(y, image_area_width, row.data());
    pixel_data.insert(pixel_data.end(), row.begin(), row.end());
  }
  select_read_page(remembered_page);

  // 7. Pixel data size and file size.
  fill_u32(content, 34, static_cast<std::uint32_t>(pixel_data.size()));
  content.insert(content.end(), pixel_data.begin(), pixel_data.end());
  fill_u32(content, 2, static_cast<std::uint32_t>(content.size()));

  // 8.-9. Create or empty the file, then write the whole content in one block.
  const std::string name = image_file_name(file_name);
  const int file_number = free_file_number();
  open_file(name, file_mode::writing, file_number);
  close_file(file_number);
  open_file(name, file_mode::binary, file_number);
  write_bytes(file_number, content.data(), content.size());
  close_file(file_number);
}

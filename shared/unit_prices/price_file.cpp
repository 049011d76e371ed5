#include "price_file.h"

#include <algorithm>
#include <iterator>

#include "text_files.h"

namespace {

// Numbers that open a group of the price list and so carry a heading line
// in front of their own label line.
constexpr int group_openers[] = {2, 5, 31, 38, 42, 68, 75, 80};

int label_lines_before(int number) {
  const bool opens_group = std::find(std::begin(group_openers), std::end(group_openers), number) !=
                           std::end(group_openers);
  return opens_group ? 2 : 1;
}

}  // namespace

void read_price_file(price_numbers& numbers, std::string& title) {
  numbers = {};
  title.clear();
  open_file("preise.dat", file_mode::reading, price_file_number);
  std::string skipped;
  line_input(price_file_number, skipped);
  line_input(price_file_number, skipped);
  line_input(price_file_number, title);
  for (int k = 1; k <= price_number_count; ++k) {
    for (int label = 0; label < label_lines_before(k); ++label) {
      line_input(price_file_number, skipped);
    }
    numbers[static_cast<std::size_t>(k)] = input_number(price_file_number);
  }
  close_file(price_file_number);
}

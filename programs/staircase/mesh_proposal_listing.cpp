#include "mesh_proposal_listing.h"

#include <string>

#include "stored_value.h"
#include "text_files.h"

namespace {

void blank_lines(int count) {
  for (int i = 0; i < count; ++i) write_line(result_channel, " ");
}

}  // namespace

void write_mesh_proposal(const staircase_values& stair) {
  write_text(result_channel, "Vorschlag: oben Matte Q");
  write_number(result_channel, stored(static_cast<real>(stair.mesh_top) * 100));
  write_text(result_channel, "A  unten Matte Q");
  write_number(result_channel, stored(static_cast<real>(stair.mesh_bottom) * 100));
  write_text(result_channel, "A + ");
  write_line(result_channel, stair.bar_text);
  write_line(result_channel, std::string(11, ' ') + std::string(48, '='));
  blank_lines(1);
  const float kink_limit = stored(0.2 * static_cast<real>(stair.stair_length));
  if (stair.kink_distance_bottom > kink_limit || stair.kink_distance_top > kink_limit) {
    write_line(result_channel, "--> Untere Bewehrung in den Knicken rahmenartig von unten");
    write_line(result_channel, "    nach oben fuehren und Eckeisen beilegen!");
  } else {
    blank_lines(2);
  }
  blank_lines(5);
}

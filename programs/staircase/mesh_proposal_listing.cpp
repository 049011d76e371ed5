/*
 * Builds the proposal line from pieces that the bar text finally closes, then writes either the
 * kink hint or two blank lines in its place, so the block keeps its length whichever branch runs.
 */
#include "mesh_proposal_listing.h"

#include <string>

#include "mesh_selection.h"
#include "stored_value.h"
#include "text_files.h"

namespace {

void blank_lines(int count) {
  for (int i = 0; i < count; ++i) write_line(result_channel, " ");
}

}  // namespace

void write_mesh_proposal(const staircase_values& stair) {
  write_text(result_channel, "Vorschlag: oben Matte Q");
  write_number(result_channel, q_mesh_number(stair.mesh_top));
  write_text(result_channel, "A");
  if (!stair.top_bar_text.empty()) write_text(result_channel, " + " + stair.top_bar_text);
  write_text(result_channel, "  unten Matte Q");
  write_number(result_channel, q_mesh_number(stair.mesh_bottom));
  write_text(result_channel, "A + ");
  write_line(result_channel, stair.bar_text);
  write_line(result_channel, std::string(11, ' ') + std::string(48, '='));
  blank_lines(1);
  // A length of 4.50 sets the limit at 0.90; a single kink beyond it, at either end, is enough for
  // the hint.
  const float kink_limit = stored(0.2 * static_cast<real>(stair.stair_length));
  if (stair.kink_distance_bottom > kink_limit || stair.kink_distance_top > kink_limit) {
    write_line(result_channel, "--> Untere Bewehrung in den Knicken rahmenartig von unten");
    write_line(result_channel, "    nach oben fuehren und Eckeisen beilegen!");
  } else {
    blank_lines(2);
  }
  blank_lines(5);
}

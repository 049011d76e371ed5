/*
 * Opens a result block in result_channel with a blank line, title, ruler, material and section
 * lines. One test of the design standard picks both the material names and the section labels, so
 * the two agree. The dimensions arrive as finished text, usually joined by section_dimensions.
 */
#include "section_block_head.h"

#include "number_text.h"
#include "text_files.h"

void write_section_block_head(const std::string& title, const material_selection& m,
                              const std::string& dimensions) {
  // Every code other than norm_din_1045_88 takes the DIN 1045-1 names and labels.
  const bool old_standard = m.norm_code == norm_din_1045_88;
  write_line(result_channel, " ");
  write_line(result_channel, title + m.norm_name);
  write_line(result_channel, "    ===========================");
  write_line(result_channel, "    Material    :   Beton  " +
                                 (old_standard ? m.concrete_name_b : m.concrete_name_c) +
                                 "   Stahl  " + (old_standard ? m.rebar_name_b : m.rebar_name_c));
  write_line(result_channel, std::string(old_standard ? "    Querschnitt : Bo/Do/Bu/D/h' ="
                                                      : "    Querschnitt : Bo/Do/Bu/H/d' =") +
                                 dimensions);
}

std::string section_dimensions(float bo, float d_o, float b, float d, float h) {
  return number_item(bo) + "/" + number_item(d_o) + "/" + number_item(b) + "/" + number_item(d) +
         "/" + number_item(h) + " cm";
}

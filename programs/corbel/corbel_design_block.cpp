/*
 * Chooses the result block from the stored corbel_condition, so the design must have run first.
 * The bending branch changes the shared section for printing.
 */
#include "corbel_design_block.h"

#include "bending_rect_block.h"
#include "strut_tie_block.h"

void write_corbel_design_block(corbel_program& p) {
  if (p.statics.corbel_condition != bending_governs) {
    write_strut_tie_result(p.statics, p.section, p.input.haunch_height_h2);
    return;
  }
  rect_section& s = p.section;
  s.rect_bo = 0;
  s.rect_h_eff = static_cast<float>(static_cast<long double>(p.statics.effective_depth) +
                                    p.statics.depth_print_offset);
  s.rect_b = p.input.corbel_width_kb;
  s.rect_do = 0;
  write_bending_rect(s, p.materials, p.input.dynamic_code);
  // Restored from statics, which the offset never touched.
  s.rect_h_eff = p.statics.effective_depth;
}

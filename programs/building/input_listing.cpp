/*
 * Prints the input block of the listing and, on the way, derives the values that later steps read
 * from building_values. write_input_listing opens the result files, then runs the section writers
 * in listing order, with the derive_ calls placed between them where the next rows need their
 * results. The writers share listing_pad_count: a branch that leaves out lines adds their number
 * there instead of printing blanks on the spot. The closing loop turns that count into filler
 * lines, so a new optional line needs a matching add_padding in its else branch.
 */
#include "input_listing.h"

#include <string>

#include "building_arithmetic.h"
#include "building_dimensions.h"
#include "building_listing.h"
#include "number_text.h"
#include "overview_rows.h"
#include "result_files.h"

namespace {

const std::string filler = "   ";

// A number without template as the last item of a line.
void line_with_number(const std::string& text, float value) {
  listing_line(text + number_item(value));
}

// Counts omitted lines, not blocks: an absent floor whose height and thickening lines both drop
// out passes 2. Nothing is printed until the end of write_input_listing.
void add_padding(building_values& b, int groups) {
  b.listing_pad_count = stored(wide(b.listing_pad_count) + groups);
}

using v = input_at;

void write_member_sections(building_values& b) {
  const corrected_inputs& marks = b.corrected;
  listing_line("Eingabedaten STUETZEN Querschnitte *");
  // The last argument of the row is set when either side length of that member was among the
  // corrected inputs.
  write_section_row("Aussen Stuetzen ", '1', b.col_outer_sx, b.col_outer_sy, b.col_outer_area,
                    marks.any({v::col_outer_sx, v::col_outer_sy}));
  write_section_row("Innen Stuetzen  ", '2', b.col_inner_sx, b.col_inner_sy, b.col_inner_area,
                    marks.any({v::col_inner_sx, v::col_inner_sy}));
  write_section_row("Innen Waende    ", '3', b.wall_sx, b.wall_sy, b.wall_area,
                    marks.any({v::wall_sx, v::wall_sy}));
}

void write_foundations(const building_values& b) {
  const corrected_inputs& marks = b.corrected;
  listing_line("Eingabedaten FUNDAMENTE *");
  listing_line(using_text("Hoehe der Fundamente aussen####.## m", b.found_h_outer),
               marks.any({v::found_h_outer}));
  listing_line(using_text("Hoehe der Fundamente innen ####.## m", b.found_h_inner),
               marks.any({v::found_h_inner}));
  listing_line(
      using_text("Zul. Bodenpressung DIN 1054 / DIN EN 1997#####.## kN/m2", b.soil_pressure_allow),
      marks.any({v::soil_pressure_allow}));
}

// One thickening line with the minimum width it computes.
void write_thickening(const std::string& floor, float slab_h, float slab_hv, float& width,
                      const building_values& b, bool with_span_candidate) {
  // width refers to a head_bv_min_ field of the same building that comes in as const b, so the
  // result reaches later steps through it. It is stored before the row is written because the row
  // prints it.
  width = thickening_width(slab_h, slab_hv, b, with_span_candidate);
  write_thickening_row(floor, slab_hv, width);
}

void write_slabs(building_values& b) {
  listing_line("Eingabedaten DECKEN (werden kontrolliert und ggf. korrigiert)*");
  listing_line(using_text("Deckenhoehe  H  EG###.## m", b.slab_h_eg),
               b.corrected.any({v::slab_h_eg}));
  if (b.slab_hv_eg > 0) {
    // Only the EG slab passes true for the span candidate; OG and DG pass false.
    write_thickening("EG", b.slab_h_eg, b.slab_hv_eg, b.head_bv_min_eg, b, true);
  } else {
    add_padding(b, 1);
  }
  if (b.og_count != 0) {
    listing_line(using_text("Deckenhoehe  H  OG###.## m", b.slab_h_og),
                 b.corrected.any({v::slab_h_og}));
    if (b.slab_hv_og > 0) {
      write_thickening("OG", b.slab_h_og, b.slab_hv_og, b.head_bv_min_og, b, false);
    } else {
      add_padding(b, 1);
    }
  } else {
    // Stands for the height line and the thickening line of OG. The section thus counts seven
    // lines either way: the heading plus two for each of the three floors, printed or padded.
    add_padding(b, 2);
  }
  if (b.storey_h_dg != 0) {
    listing_line(using_text("Deckenhoehe  H  DG###.## m", b.slab_h_dg),
                 b.corrected.any({v::slab_h_dg}));
    if (b.slab_hv_dg > 0) {
      write_thickening("DG", b.slab_h_dg, b.slab_hv_dg, b.head_bv_min_dg, b, false);
    } else {
      add_padding(b, 1);
    }
  } else {
    add_padding(b, 2);
  }
}

void write_slab_loads(building_values& b) {
  listing_line("Eingabedaten Decken LASTEN");
  listing_line("               Eigengewicht      Ausbaulast        Nutzlast");
  // Own weight from the slab height, for example 25 * 0.20 m = 5.00 kN/m2. The OG and DG values
  // are set only when those floors exist; otherwise their fields keep what they held.
  b.slab_self_eg = stored(25 * wide(b.slab_h_eg));
  write_slab_load_row("EG", b.slab_self_eg, b.finish_eg, b.live_eg,
                      b.corrected.any({v::finish_eg, v::live_eg}));
  if (b.og_count != 0) {
    b.slab_self_og = stored(25 * wide(b.slab_h_og));
    write_slab_load_row("OG", b.slab_self_og, b.finish_og, b.live_og,
                        b.corrected.any({v::finish_og, v::live_og}));
  } else {
    add_padding(b, 1);
  }
  if (b.storey_h_dg != 0) {
    b.slab_self_dg = stored(25 * wide(b.slab_h_dg));
    write_slab_load_row("DG", b.slab_self_dg, b.finish_dg, b.live_dg,
                        b.corrected.any({v::finish_dg, v::live_dg}));
  } else {
    add_padding(b, 1);
  }
}

void write_additional_loads(building_values& b) {
  if (has_additional_loads(b)) {
    write_additional_load_rows(b, b.corrected);
  } else {
    // Five is the line count of the additional-load rows, so a change to the number of rows there
    // has to be repeated here.
    add_padding(b, 5);
  }
}

void write_load_summary(building_values& b) {
  listing_line("Zusammenfassung Deckenlasten aus Eingabedaten");
  // Has to run before the rows below, which print the totals.
  derive_slab_totals(b);
  listing_line(using_text("Gesamtlast Decke ueber EG#####.## kN/m2", b.slab_total_eg));
  if (b.og_count != 0) {
    listing_line(using_text("Gesamtlast Decke ueber OG#####.## kN/m2", b.slab_total_og));
  } else {
    add_padding(b, 1);
  }
  if (b.storey_h_dg != 0) {
    listing_line(using_text("Gesamtlast Decke ueber DG#####.## kN/m2", b.slab_total_dg));
  } else {
    add_padding(b, 1);
  }
}

void write_wind_and_quake(building_values& b, float quake_zone) {
  derive_wind_pressure(b);
  line_with_number(
      using_text("Binnenland WINDLAST q k betraegt###.## kN/m2", b.wind_qk) + " fuer Windzone",
      b.wind_zone);
  // Zone 0 is a real zone and gets its line; only a negative value means that no zone applies. The
  // spacer line belongs to the group, hence a padding of 2.
  if (quake_zone >= 0) {
    listing_line(filler);
    line_with_number("Ersatzlasten nach DIN 4149 / DIN EN 1998 fuer ERDBEBENZONE", quake_zone);
  } else {
    add_padding(b, 2);
  }
}

}  // namespace

void write_input_listing(building_program& program) {
  building_values& b = program.building;
  const float quake_zone = program.section.quake_zone;
  open_result_files(program.texts, program.project, program.head, sketch_image::written);
  // Kept in the building rather than as a local because later headings, such as those of the
  // horizontal loads, print the same ruler.
  b.ruler_67 = std::string(67, '=');
  // Must be reset before the first writer runs, since the writers only ever add to it.
  b.listing_pad_count = 0;

  listing_line(filler);
  listing_line("GEBAEUDEMODELL  MIT  FLACHDECKEN   E I N G A B E N");
  listing_line(b.ruler_67);
  listing_line(filler);
  write_axis_rows(b, b.corrected);
  derive_plan_dimensions(b);
  listing_line(filler);
  write_member_sections(b);
  listing_line(filler);
  // Clears a storey height entered for floors that do not exist, before the height rows print it
  // and the building height is derived.
  if (b.og_count == 0) b.storey_h_og = 0;
  write_height_rows(b, b.corrected);
  derive_height_and_volume(b);
  derive_member_counts(b, quake_zone);
  listing_line(filler);
  write_dimension_rows(b);
  listing_line(filler);
  write_foundations(b);
  listing_line(filler);
  write_slabs(b);
  listing_line(filler);
  write_slab_loads(b);
  listing_line(filler);
  write_additional_loads(b);
  listing_line(using_text("Der globale TRENNWANDZUSCHLAG fuer EG und OG betraegt###.## kN/m2",
                          b.partition_load));
  listing_line(filler);
  write_load_summary(b);
  listing_line(filler);
  write_wind_and_quake(b, quake_zone);
  // Prints one line more than was counted, so at least one filler line closes the block. With no
  // upper floors the functions above add 2 + 1 + 1 = 4, which gives 5 lines if nothing else was
  // left out.
  for (long double n = 0; n < wide(b.listing_pad_count) + 1; ++n) listing_line(filler);
}

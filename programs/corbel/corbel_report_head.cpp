/*
 * Works out the corbel type, the corbel length and the fire-resistance note, then writes the first
 * part of the listing. It reads the depths, lever arm and a/h' stored by the statics, which must
 * therefore have run before. The load F printed here is likewise the one the statics left: doubled
 * for a dynamic load and without its sign. The listing is opened partway through, after the
 * picture is copied and before the first line is written, and it stays open for the blocks that
 * follow.
 */
#include "corbel_report_head.h"

#include "corbel_arithmetic.h"
#include "corbel_picture.h"
#include "corrected_input_mark.h"
#include "number_text.h"
#include "result_files.h"
#include "text_files.h"

namespace {

struct fire_class_row {
  float minimum_dimension;  // cm, width and depth
  const char* note;
};

// Rising limits: the last row that both dimensions reach decides.
const fire_class_row fire_classes[4] = {
    {11, "(R30 wird erreicht)"},
    {12, "(R60 wird erreicht)"},
    {17, "(R90 wird erreicht)"},
    {24, "(R120 wird erreicht)"},
};

// Blanks before the mark of a load taken by its magnitude.
constexpr int blanks_before_mark = 2;

void dimension_line(const char* label, float value) {
  write_line(result_channel, using_text(std::string(label) + " #### cm", value));
}

}  // namespace

// Later tests overrule earlier ones, so the two wall tests must stay last. With KB = 100, H1 = 20
// and H2 = 0 the type goes from 1 to 2 and ends at 4, because 100 reaches 5 * 20.
float corbel_type_of(const corbel_input& in) {
  const bool wall = is_wall_corbel(in);
  float type = 1;
  if (in.haunch_height_h2 > 0) type = 1;
  if (in.haunch_height_h2 == 0) type = 2;
  if (in.haunch_height_h2 > 0 && wall) type = 3;
  if (in.haunch_height_h2 == 0 && wall) type = 4;
  return type;
}

// The loop runs on after a match, so the smaller of the two dimensions sets the class: KB = 30 and
// h = 18 pass 11, 12 and 17 but not 24, which gives R90.
std::string fire_resistance_note_for(float kb, float h) {
  std::string note = " ";
  for (const fire_class_row& row : fire_classes) {
    if (kb >= row.minimum_dimension && h >= row.minimum_dimension) note = row.note;
  }
  return note;
}

void write_corbel_report_head(corbel_program& p) {
  const corbel_input& in = p.input;
  corbel_statics_values& st = p.statics;
  corbel_report_values& r = p.report;
  r.corbel_type = corbel_type_of(in);
  copy_corbel_picture(r.corbel_type);
  r.corbel_length = stored(2 * static_cast<real>(in.load_distance_a) - 2);
  open_result_files(p.texts, p.project, p.head, sketch_image::none);
  r.fire_resistance_note = fire_resistance_note_for(in.corbel_width_kb, st.corbel_depth_h);

  write_line(result_channel, " ");
  write_line(result_channel, "    K O N S O L E");
  write_line(result_channel, "    =============");
  write_line(result_channel, "    Konsole an Position     : " + in.corbel_position);
  write_line(result_channel, "    Belastung aus Position  : " + in.load_position);
  write_line(result_channel, " ");
  write_line(result_channel, "    S Y S T E M    " + r.fire_resistance_note);
  write_line(result_channel, "    =========== ");
  write_line(result_channel,
             with_corrected_mark(using_text("    Belastung       Fk = #### KN", in.load_f),
                                 in.load_made_positive, blanks_before_mark));
  // Fd is worked out for this line only and is not kept: F = 200 kN prints 284, while the program
  // state still holds 200.
  if (p.materials.norm_code == norm_din_1045_1) {
    write_line(result_channel, using_text("    Belastung       Fd = #### KN",
                                          stored(static_cast<real>(in.load_f) * 1.42)));
  }
  if (in.dynamic_code == dynamic_load) {
    write_line(result_channel, "    incl. Zuschlag fuer dynamische Lasten");
  }
  dimension_line("    Konsol-Breite   KB =", in.corbel_width_kb);
  dimension_line("    Abstand         A  =", in.load_distance_a);
  dimension_line("    Konsol-Hoehe    H1 =", in.corbel_height_h1);
  if (in.haunch_height_h2 > 0) dimension_line("    Voute -Hoehe    H2 =", in.haunch_height_h2);
  dimension_line("    Stuetzen-Breite SB =", in.column_width_sb);
  write_line(result_channel, " ");
  write_line(result_channel, "    Konsol - Bedingung");
  write_line(result_channel, "    ==================");
  write_line(result_channel,
             "    h,   = h - 4 / 6     =" + using_text("####", st.effective_depth) + " cm");
  // z comes from the limited depth, at most 2a, and not always from the h' printed above: a = 10
  // and h' = 30 give 0.85 * 20 = 17 cm.
  write_line(result_channel,
             "    z    = 0.85 * max h, =" + using_text("####", st.lever_arm_z) + " cm");
  // The verdict names 1.0; the limit is 1.05, as in the statics.
  const bool met = !(st.ratio_a_h > static_cast<float>(1.05));
  // Same stored ratio and same 32-bit limit as in the statics, so the code set again here agrees
  // with the one the design used; a change of the limit must be made in both places.
  st.corbel_condition = met ? corbel_condition_met : bending_governs;
  write_line(result_channel, "    a/h, =" + using_text("##.###", st.ratio_a_h) + "  " +
                                 (met ? "< 1.0  d.h. Konsolbedingung erfuellt"
                                      : "> 1.0  d.h. Biegebemessung massgebend"));
}

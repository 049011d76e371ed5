/*
 * Opens the result files and writes the head of the listing: dimensions, section values, material
 * and loads. It prints the values as the load balance left them, so that loop must have finished,
 * and compares them with the typed values kept in program.typed to decide on the correction mark.
 * Typed and corrected values therefore have to stay separate until this step has run.
 */
#include "listing_head.h"

#include "corrected_input_mark.h"
#include "girder_arithmetic.h"
#include "number_text.h"
#include "result_files.h"
#include "section_values.h"
#include "text_files.h"
#include "written_decimal.h"

namespace {

// Service loads times 1.4 under DIN 1045-1.
float design_value(float service_value) {
  // The product is formed in extended precision and narrowed once; an Mk of 250 kNm gives an Md of
  // 350.
  return static_cast<float>(1.4 * static_cast<real>(service_value));
}

// A typed value that the plausibility step replaced: cleared with its
// flange, raised to the minimum or by the self weight, made positive; decided
// on the decimals, as the value was typed. A value left 0 takes the
// program's default unmarked.
bool corrected(const labelled_number& typed, float value) {
  // A typed Bo of 40 with Ho 0 is cleared to 0 and marked, an Mk of -50 turned into 50 is marked,
  // while a Vk left 0 becomes 1 unmarked.
  return typed.value != 0 && decimal(value) != decimal(typed.value);
}

// The girder's listing puts two blanks before the mark.
std::string marked(const std::string& line, bool is_corrected) {
  return with_corrected_mark(line, is_corrected, 2);
}

// The mark depends on the stored value, not on the printed digits: an unchanged 30.4 cm loses its
// decimals in a whole-cm pattern without being marked.
void write_dimension(const char* pattern, float value, const labelled_number& typed) {
  write_line(result_channel, marked(using_text(pattern, value), corrected(typed, value)));
}

void write_material_and_loads(const girder_program& program) {
  const material_selection& m = program.materials;
  const girder_values& g = program.girder;
  if (m.norm_code == norm_din_1045_88) {
    write_line(result_channel, "Beton  " + m.concrete_name_b + "     Stahl  " + m.rebar_name_b);
  } else if (m.norm_code == norm_din_1045_1) {
    write_line(result_channel, "Beton  " + m.concrete_name_c + "     Stahl  " + m.rebar_name_c);
  }
  const girder_typed_input& typed = program.typed;
  write_dimension("Traegerlaenge     L     ####.## m", g.L, typed.L);
  // The code is tested a second time because the span line above is written under every standard,
  // between the material and the load lines.
  if (m.norm_code == norm_din_1045_88) {
    write_dimension("Max. Feldmoment   Mk   #####.## kNm", g.Mk, typed.Mk);
    write_dimension("Max. Auflagerlast Vk   #####.## kN", g.Vk, typed.Vk);
  } else if (m.norm_code == norm_din_1045_1) {
    // The mark closes the whole line but is decided on the characteristic moment alone, since Md
    // only follows from it.
    write_line(result_channel, marked(using_text("Max. Feldmoment   Mk   #####.## kNm", g.Mk) +
                                          using_text("   Md   #####.## kNm", design_value(g.Mk)),
                                      corrected(typed.Mk, g.Mk)));
    write_line(result_channel, marked(using_text("Max. Auflagerlast Vk   #####.## kN ", g.Vk) +
                                          using_text("   Vd   #####.## kN", design_value(g.Vk)),
                                      corrected(typed.Vk, g.Vk)));
  }
}

}  // namespace

void write_listing_head(girder_program& program) {
  const section_design_data& s = program.section;
  const girder_values& g = program.girder;
  open_result_files(program.texts, program.project, program.head, sketch_image::written);
  write_line(result_channel, "K I P P S I C H E R H E I T   V O N   B I N D E R");
  write_line(result_channel, "=================================================");
  write_line(result_channel, "Binder Querschnitt");
  write_line(result_channel, "------------------");
  const girder_typed_input& typed = program.typed;
  write_dimension("Breite Obergurt   Bo  #### cm", s.sec_bo, typed.Bo);
  write_dimension("Hoehe Obergurt    Ho  #### cm", s.sec_do_flange, typed.Ho);
  write_dimension("Hoehe der Voute   HVo #### cm", s.sec_do_haunch, typed.HVo);
  write_dimension("Breite Steg       B   #### cm", s.sec_bu, typed.B);
  write_dimension("Breite Untergurt  Bu  #### cm", s.sec_b_override, typed.Bu);
  write_dimension("Hoehe Untergurt   Hu  #### cm", g.Hu, typed.Hu);
  write_dimension("Hoehe der Voute   HVu #### cm", g.HVu, typed.HVu);
  write_dimension("Gesamt Hoehe      H   #### cm", s.sec_d, typed.H);
  print_section_values(program);
  write_line(result_channel, "");
  write_line(result_channel, "");
  write_line(result_channel, "Material und Belastung  " + program.materials.norm_name);
  write_line(result_channel, "----------------------");
  write_material_and_loads(program);
  // The flag is set when a further return is refused, not when the last permitted one is taken, so
  // a loop that settles on that last return prints nothing here.
  if (program.balance.bound_reached) write_line(result_channel, load_balance_not_met_line);
}

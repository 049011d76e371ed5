/*
 * Builds the first half of a pass's listing as lists of text lines and writes them around the CAD
 * hand-over call. The builders only read the plate and material values, so those must be final for
 * the pass before write_load_and_stud_listing runs. Values become text through number and pattern
 * helpers, and lines that show a typed input also pass through with_input_mark. Whether the pass
 * runs from a hand-over file decides the extra head lines and the spacing of the body.
 */
#include "load_stud_listing.h"

#include <array>

#include "cad_handover_file.h"
#include "corrected_input_mark.h"
#include "number_text.h"
#include "plate_arithmetic.h"

namespace {

// B2 shows this much of the hand-over title.
constexpr std::size_t shown_title_length = 60;

// B3 by pass 1, 2, 3.
constexpr std::array<const char*, 3> pass_case_lines = {
    "Fuer die untere Kontaktplatte  KP2  Lastfall Max",
    "Fuer die untere Kontaktplatte  KP2  Lastfall Min",
    "Fuer die obere  Kontaktplatte  KP1  Lastfall Max",
};

// One load line: the 1-fold value and the design value in their fields.
struct load_row {
  const char* one_fold_pattern;
  const char* design_pattern;
};
// The design pattern has one leading blank less than in the kN rows because "kNm" is one character
// longer than "kN". With 32 + 7 and 31 + 8 characters, the design values of all three rows start
// after column 39.
constexpr load_row moment_row = {"Moment             =#####.## kNm", "       #####.## kNm"};
constexpr load_row shear_row = {"Querkraft          =#####.## kN", "        #####.## kN"};
constexpr load_row horizontal_row = {"Horizontalkraft    =#####.## kN", "        #####.## kN"};

// A corrected load takes its mark one blank after the unit.
std::string load_line(const load_row& row, const contact_plate_values& plate,
                      float contact_plate_values::*load,
                      input_correction input_corrections::*correction) {
  // Both member pointers must name the same load, otherwise the mark of one load would appear
  // beside another.
  const float one_fold_load = plate.*load;
  // The correction is tested against the 1-fold load, since that is the typed quantity; the design
  // value is derived from it. The mark still goes to the end of the line, behind the design value.
  return with_input_mark(using_text(row.one_fold_pattern, one_fold_load) +
                             using_text(row.design_pattern, design_load(one_fold_load)),
                         plate, plate.corrections.*correction, one_fold_load, 1);
}

}  // namespace

std::string with_input_mark(const std::string& line, const contact_plate_values& plate,
                            const input_correction& correction, float listed, int blanks) {
  // The number is handed over apart from the finished text, so the decision does not depend on how
  // the line formats it.
  return with_corrected_mark(line, lists_corrected_input(plate, correction, listed), blanks);
}

// The load is widened before the multiplication and narrowed once afterwards. A 1-fold load of 50
// kN is listed as 70.00 kN.
float design_load(float one_fold_load) { return stored(design_load_factor * wide(one_fold_load)); }

block_lines pass_head_lines(const contact_plate_values& plate) {
  block_lines lines = {" ",
                       "KONTAKTPLATTEN",
                       std::string(14, '='),
                       " ",
                       "Geschweisste Verbindungen im Betonfertigteilbau",
                       std::string(47, '-')};
  // Without a hand-over file there is no source title or load case, so the head ends after the six
  // title lines.
  if (!is_handover_run(plate)) return lines;
  // Passes count from 1 and the table from 0: pass 2 takes entry 1, the KP2 minimum case. A pass
  // number of 0 or 4 makes at() throw std::out_of_range instead of reading outside the table.
  const auto pass_index = static_cast<std::size_t>(plate.pass_number) - 1;
  // A title shorter than 60 characters, even an empty one, is taken whole, because substr starts
  // at 0 and stops at the end of the text.
  lines.insert(lines.end(), {" ", plate.wll_title.substr(0, shown_title_length),
                             pass_case_lines.at(pass_index), std::string(48, '='), "", ""});
  return lines;
}

std::string material_grade_line(const material_selection& materials) {
  // Stays empty when the standard is neither of the two below; the result then names the
  // structural steel alone.
  std::string line;
  if (materials.norm_code == norm_din_1045_1) {
    line = "Beton " + materials.concrete_name_c + "  Bolzenstahl " + materials.rebar_name_c;
  } else if (materials.norm_code == norm_din_1045_88) {
    line = "Beton " + materials.concrete_name_b + "  Bolzenstahl " + materials.rebar_name_b;
  }
  return line + "  Profilstahl " + materials.steel_name;
}

block_lines concrete_stress_lines(const contact_plate_values& plate) {
  // The comparison is strict and uses the stored values, not the three printed decimals. A stress
  // equal to the allowable one therefore gets " > zul. = " and the advice line.
  const bool below = plate.concrete_stress < plate.concrete_stress_allow;
  block_lines lines = {"max. Beton-Spannung = " + using_text("##.###", plate.concrete_stress) +
                       (below ? " < zul. = " : " > zul. = ") +
                       using_text("##.###", plate.concrete_stress_allow) + " kN/cm2"};
  if (!below) lines.push_back(concrete_stress_advice);
  return lines;
}

std::string stud_choice_line(const contact_plate_values& plate) {
  return "Gewaehlt wurden " + number_item(plate.stud_count) +
         " Bolzen  d=" + number_item(plate.stud_diameter) +
         " mm  =" + using_text("####.#", plate.stud_area_total) + " cm2";
}

block_lines section_to_stud_force_lines(const contact_plate_values& plate,
                                        const material_selection& materials) {
  // A hand-over head is six lines longer than a typed run's, while the body leaves out two empty
  // lines, so the whole block grows by four.
  const bool handover = is_handover_run(plate);
  const input_corrections& c = plate.corrections;
  block_lines lines = {" ",
                       "Fertigteil - Querschnitt :",
                       std::string(26, '-'),
                       "Breite (mm)            = " + number_item(plate.section_width),
                       "Tiefe (mm)             = " + number_item(plate.section_depth),
                       ""};
  if (!handover) lines.push_back("");
  lines.insert(lines.end(),
               {"Material - Gueten :", std::string(19, '-'), material_grade_line(materials), ""});
  // The rules under the headings have typed lengths, here 55 for the 55 characters of the column
  // heading. Rewording a heading means recounting its rule, and moving a column also means
  // changing the blanks in the load patterns.
  lines.insert(lines.end(),
               {"Aeussere Lasten :      1-fache Lasten     design Lasten", std::string(55, '-'),
                load_line(moment_row, plate, &contact_plate_values::load_moment,
                          &input_corrections::load_moment),
                load_line(shear_row, plate, &contact_plate_values::load_shear,
                          &input_corrections::load_shear),
                load_line(horizontal_row, plate, &contact_plate_values::load_horizontal,
                          &input_corrections::load_horizontal),
                ""});
  lines.insert(lines.end(), {"Last - Exzentrizitaeten :", std::string(25, '-'),
                             with_input_mark("Aussermitte zur Symmetrieachse (mm)     = " +
                                                 number_item(plate.load_eccentricity),
                                             plate, c.load_eccentricity, plate.load_eccentricity),
                             with_input_mark("Abstand Lastangriff, aussen (mm)        = " +
                                                 number_item(plate.load_distance),
                                             plate, c.load_distance, plate.load_distance),
                             ""});
  if (!handover) lines.push_back("");
  lines.insert(
      lines.end(),
      {"Kontaktplatten - Geometrie", std::string(26, '='),
       with_input_mark("Platten - Hoehe (mm)                = " + number_item(plate.plate_height),
                       plate, c.plate_height, plate.plate_height),
       with_input_mark("Platten - Breite (mm)               = " + number_item(plate.plate_width),
                       plate, c.plate_width, plate.plate_width)});
  // Adds one line or two, depending on the stress, so the lines below have no fixed position in
  // the block.
  append_lines(lines, concrete_stress_lines(plate));
  lines.push_back("");
  // The rule below the chosen studs is indented by 16 blanks, the length of "Gewaehlt wurden ", so
  // that it starts under the stud count.
  lines.insert(
      lines.end(),
      {"Dimensionierung der Verankerungs - Staehle : BOLZEN", std::string(51, '='),
       with_input_mark(
           "Vorgabe Bolzen - Durchmesser (mm)              = " + number_item(plate.stud_diameter),
           plate, c.stud_diameter, plate.stud_diameter),
       with_input_mark(
           "Vorgabe Bolzen - Anzahl, pro Reihe  (Stueck)   = " + number_item(plate.studs_per_row),
           plate, c.studs_per_row, plate.studs_per_row),
       with_input_mark(
           "Vorgabe Bolzen - Reihen, untereinander (Stueck)= " + number_item(plate.stud_rows),
           plate, c.stud_rows, plate.stud_rows),
       stud_choice_line(plate), std::string(16, ' ') + std::string(22, '='),
       "Erf. Randabstand der Bolzen zur Kontaktplatte = " + number_item(plate.stud_edge_distance) +
           " mm",
       "Erf. Achsabstand der Bolzen, untereinander    = " + number_item(plate.stud_axis_distance) +
           " mm",
       ""});
  lines.insert(
      lines.end(),
      {"Beanspruchung der Bolzen :", std::string(26, '-'),
       "Max T , Abscheren    =" + using_text("#####.#", plate.stud_shear_force) + " kN",
       "Max Z , Zug          =" + using_text("#####.#", plate.stud_tension_force) + " kN", ""});
  return lines;
}

void write_load_and_stud_listing(contact_plate_program& program) {
  write_block_lines(pass_head_lines(program.plate));
  write_cad_handover_file(program);
  // These lines are built only after the CAD call has returned, so they show the values the
  // program holds at that point.
  write_block_lines(section_to_stud_force_lines(program.plate, program.materials));
}

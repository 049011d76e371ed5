/*
 * Turns the finished values of one pass into the second half of its listing block. Four functions
 * each compose one section as a vector of lines, anchorage_and_weld_lines joins them with spacing,
 * and the last function sends the result to the output. The plate is only read, so stud layout,
 * proofs, thickness choice and weld sizing must have run before. The two stud verdicts are decided
 * here by comparison, while those on plate thickness and weld stresses come from flags the design
 * has set.
 */
#include "anchorage_weld_listing.h"

#include "fillet_weld.h"
#include "load_stud_listing.h"
#include "number_text.h"
#include "stud_anchorage.h"
#include "stud_design_cycle.h"

namespace {

// One proof: allowable force, ">" while it is strictly greater than the
// acting force, else "<" and the advice line.
void add_proof(block_lines& lines, char force, float allowable, float acting) {
  // Equality counts as failed: 25 kN allowable against 25 kN acting gives "<" and the advice. The
  // unrounded values are compared, so 12.34 against 12.31 holds although both print as 12.3.
  const bool holds = allowable > acting;
  // The explicit std::string is needed: a literal plus a char would move the pointer instead of
  // joining texts.
  lines.push_back(std::string("Zul ") + force + " =" + using_text("#####.#", allowable) + " kN" +
                  (holds ? " > " : " < ") + "vorh. Max " + force + "=" +
                  using_text("#####.#", acting) + " kN");
  if (!holds) lines.push_back(stud_proof_advice);
}

}  // namespace

block_lines anchorage_lines(const contact_plate_values& plate) {
  block_lines lines = {"Verankerung der Bolzen :", std::string(24, '-'),
                       "Erf. Verankerungstiefe L1, gerade       =" +
                           using_text("#####", plate.anchorage_depth_straight) + " mm   oder"};
  // The note refers to the straight depth in the line above it, so it has to be added before the
  // loop depth follows.
  if (straight_stud_too_deep(plate)) {
    lines.push_back("     > Fertigteiltiefe, muss abgewinkelt werden !");
  }
  // The 28 blanks set the rule under "Bolzenlaenge" in the stud length line; a change to that
  // label has to move them too. The empty text at the end closes the section with an empty line.
  lines.insert(lines.end(),
               {"Erf. Verankerungstiefe L1, Schlaufe     =" +
                    using_text("#####", plate.anchorage_depth_loop) + " mm   mit",
                "Biegerollen - Durchmesser  D br         =" +
                    using_text("#####", plate.bending_roller_diameter) + " mm",
                with_input_mark("Vorgabe Verankerungstiefe = Bolzenlaenge (mm) = " +
                                    number_item(plate.stud_length),
                                plate, plate.corrections.stud_length, plate.stud_length),
                std::string(28, ' ') + std::string(24, '='),
                with_input_mark("Auskragende Laenge des Bolzens  f  (mm)       = " +
                                    number_item(plate.stud_projection),
                                plate, plate.corrections.stud_projection, plate.stud_projection),
                "Bolzen gerade/Winkel - Ende (g/w)             = " + plate.stud_end_text, ""});
  return lines;
}

block_lines stud_proof_lines(const contact_plate_values& plate) {
  block_lines lines = {"Nachweise der Bolzen :", std::string(22, '='),
                       "nach Literaturangabe, aus BW+FT-Technik 5/83", "Nachweis auf Abscheren :",
                       "Zul T = beta r / 3 * ((d ^ 2.1)/(333 + f * 12.2))*alpha*alpha"};
  // The advice for a failed shear proof lands here, ahead of the tension heading, so with both
  // proofs failed it appears twice, once below each.
  add_proof(lines, 'T', plate.allowable_stud_shear, plate.stud_shear_force);
  lines.insert(lines.end(), {"Nachweis auf Zug :", "Zul Z = tau 1 / alpha 1 * 3.1416 * d * ef l"});
  add_proof(lines, 'Z', plate.allowable_stud_tension, plate.stud_tension_force);
  // Comes after both proofs because the stop concerns the enlargement as a whole, not one of the
  // two forces.
  if (plate.stud_stop != stud_design_stop::none) lines.push_back(stud_stop_line(plate.stud_stop));
  return lines;
}

block_lines plate_thickness_lines(const contact_plate_values& plate) {
  block_lines lines = {
      "Platten - Dicke :",
      std::string(17, '='),
      "Typisierte Verbindungen Stahlhochbau : Nr. IHE9 Kap. 6.2 Tab. 3",
      "erf. Platten - Dicke          =" + using_text("#####", plate.handbook_thickness) + " mm",
      "lt. Elastische Berechnung (Naehrung):",
      "erf. Platten - Dicke          =" + using_text("#####", plate.elastic_thickness) + " mm",
      with_input_mark(
          "Vorgabe der Platten - Dicke (mm)        = " + number_item(plate.plate_thickness), plate,
          plate.corrections.plate_thickness, plate.plate_thickness),
      std::string(12, ' ') + std::string(33, '=')};
  // The flag is set by the thickness choice; the two required values printed above are not
  // compared again here.
  if (plate.plate_thickness_insufficient) lines.push_back(plate_thickness_advice);
  return lines;
}

block_lines fillet_weld_lines(const contact_plate_values& plate) {
  block_lines lines = {"Schweiss - Naht  Staerke :",
                       std::string(25, '='),
                       "Zur Ausfuehrung kommen Kehlnaehte.",
                       "a Kehl    >=" + using_text("####", plate.weld_size_min) + " mm" +
                           "         a Kehl    <=" + using_text("####", plate.weld_size_max) +
                           " mm",
                       "Vorschlag :  a Kehl = " + number_item(plate.weld_size) + " mm",
                       std::string(13, ' ') + std::string(16, '=')};
  // Empty when the limits of a leave room for the chosen size. With a 10 mm stud and an 80 mm
  // plate the maximum is 10 / 2 = 5 mm and the minimum SQR(80) - 0.5 = 8.4 mm, so the line
  // appears. size_fillet_weld judges stresses only, so this line can stand beside either verdict
  // below.
  const std::string limit_line = weld_limit_line(plate);
  if (!limit_line.empty()) lines.push_back(limit_line);
  // These are the stresses of the last trial made, the one whose size is proposed above. Sigma 3
  // is the root of the sum of squares: 12 and 5 give 13.
  lines.insert(
      lines.end(),
      {"Sigma 1 = M/W + N/Aw   =" + using_text("####.#", plate.weld_stress_1) + " KN/cm2",
       "Sigma 2 = Q/Aw         =" + using_text("####.#", plate.weld_stress_2) + " KN/cm2",
       "Sigma 3 = Sigma V      =" + using_text("####.#", plate.weld_stress_3) + " KN/cm2"});
  // Set only when all three stresses lie strictly below the allowable one.
  if (plate.weld_check_met) {
    lines.push_back("Spannungen alle < zul. = " + number_item(plate.weld_stress_allow) + "KN/cm2");
  } else {
    // size_fillet_weld ends without the flag only after its last permitted trial, which is why the
    // bound line always accompanies this verdict.
    lines.push_back("Spannungen z.T. > zul. = " + number_item(plate.weld_stress_allow) + " KN/cm2");
    lines.push_back(weld_bound_line());
  }
  return lines;
}

block_lines anchorage_and_weld_lines(const contact_plate_values& plate) {
  const bool handover = is_handover_run(plate);
  block_lines lines;
  if (!handover) lines.push_back("");
  append_lines(lines, anchorage_lines(plate));
  // With the two lines added next, the gap before the stud proofs is 3 one-blank lines in a
  // hand-over pass and 8 in a single design, after the empty line that ends the anchorage section.
  add_one_blank_lines(lines, handover ? 1 : 6);
  add_one_blank_lines(lines, 2);
  append_lines(lines, stud_proof_lines(plate));
  lines.push_back("");
  append_lines(lines, plate_thickness_lines(plate));
  lines.push_back("");
  append_lines(lines, fillet_weld_lines(plate));
  lines.push_back("");
  if (!handover) add_one_blank_lines(lines, 25);
  return lines;
}

void write_anchorage_and_weld_listing(const contact_plate_values& plate) {
  // The block is complete before its first line is written, and its last line is closed too, since
  // last_line_open keeps its default of false.
  write_block_lines(anchorage_and_weld_lines(plate));
}

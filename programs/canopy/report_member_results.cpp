/*
 * Prints the member results of the canopy listing from design values computed beforehand; no
 * member is sized here. Three blocks go to result_channel in a fixed order: loads and forces,
 * dimensioning, support loads. The system type decides which rows appear in each. The dimensioning
 * block also feeds the cost estimate, since the count_ calls stand beside the text of the part
 * they count and share one listing record. Dropping or moving a block there therefore affects the
 * cost quantities as well as the print.
 */
#include "report_member_results.h"

#include <cmath>

#include "canopy_arithmetic.h"
#include "canopy_cost_estimate.h"
#include "canopy_system.h"
#include "listing_lines.h"
#include "number_text.h"
#include "rod_and_flat_bars.h"
#include "text_files.h"

namespace {

void line(const std::string& text) { write_line(result_channel, text); }
void text(const std::string& text) { write_text(result_channel, text); }

// The three load cases of one member value; MIN keeps its sign.
struct load_case_values {
  float eg;
  float max;
  float min;
};

// "<label> EG ###.## <unit>", " MAX ###.## <unit>", " MIN ###.##".
void write_member_line(const char* eg_pattern, const char* max_pattern, load_case_values v) {
  // The patterns carry their own padding, so a new label or unit must be as wide as the existing
  // ones to keep EG, MAX and MIN in column.
  write_template_line({{eg_pattern, v.eg}, {max_pattern, v.max}, {" MIN ###.##", v.min}});
}

void write_loads_and_forces(const canopy_values& c, const canopy_design_values& d) {
  const float type = c.canopy_system_type;
  const roof_load_values& l = d.loads;
  const member_force_values& f = d.forces;
  // Spacing depends on the type: type 1 goes without this extra line, here and at the breaks of
  // the dimensioning block.
  if (type != 1) write_blank_lines(1);
  line("Ergebnisse Traeger Lasten / Schnittgroessen alles 1-fache Lasten");
  line(std::string(43, '='));
  // The cantilever row and the edge purlin row exclude each other, because the two tests are exact
  // opposites.
  if (!has_edge_purlins(type)) {
    write_member_line(
        "Kragtraegerlast     EG ###.## KN/m ", " MAX ###.## KN/m ",
        {l.cantilever_line_load_eg, l.cantilever_line_load_max, l.cantilever_line_load_min});
  }
  if (has_edge_purlins(type)) {
    write_member_line(
        "Randpfettenlast     EG ###.## KN/m ", " MAX ###.## KN/m ",
        {l.edge_purlin_line_load_eg, l.edge_purlin_line_load_max, l.edge_purlin_line_load_min});
  }
  if (has_middle_purlin(type)) {
    write_member_line("Mittelpfettenlast   EG ###.## KN/m ", " MAX ###.## KN/m ",
                      {l.middle_purlin_line_load_eg, l.middle_purlin_line_load_max,
                       l.middle_purlin_line_load_min});
  }
  if (has_edge_purlins(type)) {
    write_member_line("Randpfetten Av      EG ###.## KN   ", " MAX ###.## KN   ",
                      {f.edge_purlin_av_eg, f.edge_purlin_av_max, f.edge_purlin_av_min});
    write_member_line(
        "Randpfetten Bem. M. EG ###.## KNm  ", " MAX ###.## KNm  ",
        {f.edge_purlin_moment_eg, f.edge_purlin_moment_max, f.edge_purlin_moment_min});
  }
  if (has_middle_purlin(type)) {
    write_member_line("Mittelpfette Av     EG ###.## KN   ", " MAX ###.## KN   ",
                      {f.middle_purlin_av_eg, f.middle_purlin_av_max, f.middle_purlin_av_min});
    write_member_line(
        "Mittelpfette Bem. M.EG ###.## KNm  ", " MAX ###.## KNm  ",
        {f.middle_purlin_moment_eg, f.middle_purlin_moment_max, f.middle_purlin_moment_min});
  }
  // These are the plain rod forces. The factor 2.5 of the rod choice shows only in the line about
  // an unmet rod, so 200 KN here appears there as 500.
  if (is_suspended_system(type)) {
    write_template_line({{"Zugkraft Abstrebung EG ###.## KN   ", f.rod_force_eg},
                         {" MAX ###.## KN", f.rod_force_max}});
  }
}

// One member's profile: its line, the rule, the proposal and basis texts
// of its search and, where its own series had no adequate row, the line
// that says the sizing is not met.
void write_member_profile(const char* heading, const member_profile& member,
                          const char* not_met_line) {
  text(heading);
  // Printed whether or not profile_found is set, so the not-met line below is what tells the
  // reader that this profile does not suffice.
  line(member.profile_name);
  line(std::string(58, '-'));
  line(member.proposal_text);
  line(member.basis_text);
  if (!member.profile_found) line(not_met_line);
  write_blank_lines(1);
}

// A rod or flat bar that no catalogue row carries keeps the largest row;
// the line after it says why that row is not enough. The rod is chosen on
// 2.5 times its force; where that force fits the largest row, its length
// does not.
void write_rod_not_met(const rod_and_flat_bar_values& r, float rod_length) {
  if (!r.rod_beyond_catalogue) return;
  // front() must stay the row with the largest force limit, 486. A force of 180 KN gives 450,
  // which fits, so the length is named, say 12.5 m against the limit of 12. A force of 200 KN
  // gives 500 and the force is named, even if the length fails as well. Exactly 486 also counts as
  // a force failure, as the limit is strict.
  const std::string cause = r.rod_check_force < tension_rod_table.front().force_below
                                ? "Laenge " + using_text("##.##", rod_length) + " m"
                                : "2.5 x Z =" + using_text("#####.##", r.rod_check_force) + " KN";
  line("*** Zugstange nicht erfuellt: " + cause + " ueber groesster Katalogzeile ***");
}

// One force alone decides the flat bars, so no cause has to be worked out as for the rod. The flag
// is set from 106 KN upwards.
void write_flat_bar_not_met(const rod_and_flat_bar_values& r) {
  if (!r.flat_bar_beyond_catalogue) return;
  line("*** Flacheisen nicht erfuellt: Kraft" + using_text("#####.##", r.flat_bar_force) +
       " KN ueber groesster Katalogzeile ***");
}

void write_dimensioning(const canopy_values& c, const canopy_design_values& d,
                        canopy_listing_values& listing) {
  const float type = c.canopy_system_type;
  if (type != 1) write_empty_line();
  // Has to stay ahead of the first count_ call, because they all work on this same listing record.
  start_cost_quantities(listing);
  line("Ergebnisse Traeger Dimensionierung");
  line(std::string(34, '='));
  if (has_edge_purlins(type)) {
    line("Fuer die Pfetten     ");
    line(std::string(16, '='));
    write_member_profile("Randpfetten  (Pos.U1)    gewaehltes Profil: ", d.edge_purlin,
                         "*** Profilbemessung Randpfetten nicht erfuellt: kein IPE-Profil der "
                         "Tabelle reicht aus ***");
    // Counted under the same condition that prints the member, so text and cost quantities stay in
    // step.
    count_edge_purlins(c, d, listing);
  }
  if (has_middle_purlin(type)) {
    write_member_profile("Mittelpfette (Pos.HE1)   gewaehltes Profil: ", d.middle_purlin,
                         "*** Profilbemessung Mittelpfette nicht erfuellt: kein HEA-Profil der "
                         "Tabelle reicht aus ***");
    count_middle_purlin(c, d, listing);
  }
  line("Fuer den Kragtraeger");
  line(std::string(20, '='));
  write_member_profile(
      "Kragtraeger  (Pos.HE2)   gewaehltes Profil: ", d.cantilever,
      "*** Profilbemessung Kragtraeger nicht erfuellt: kein HEB-Profil der Tabelle reicht aus ***");
  // Runs for every type, unlike the purlin and rod counts.
  count_canopy_beams(c, d, listing);
  if (is_suspended_system(type)) {
    text("Zugstange    (Pos. DT1)   z.B. DEHA DETAN DT");
    // Where no catalogue row fits, this is the start row's 60 mm, and write_rod_not_met then adds
    // the reason.
    write_number(result_channel, d.rod.rod_diameter);
    line(using_text(" mit ca. ##.## m.", d.forces.rod_length));
    write_rod_not_met(d.rod, d.forces.rod_length);
    text("Flacheisen   (Pos. FL1/2) ");
    line(d.rod.flat_bar_size);
    write_flat_bar_not_met(d.rod);
    line("oben an Kontaktplatte KP1 unten auf Kragtraeger HE2 angeschweisst");
    write_blank_lines(1);
    count_rods_and_flat_bars(c, d, listing);
  }
  if (type == 6) write_blank_lines(1);
  if (type != 1) write_blank_lines(1);
  // The two tests divide whole bay counts between them, and each sets both the sentence and the
  // number of braced bays.
  if (c.bay_count <= 2) {
    line("Es wird ein Horizontaler Verband angeordnet:");
    listing.bracing_field_count = 1;
  }
  if (c.bay_count >= 3) {
    line("Es wird in jedem 3. Feld ein Horizontaler Verband angeordnet:");
    // Must be set before count_bracing_diagonals, which receives the listing but not the canopy
    // values with the bay count.
    listing.bracing_field_count = bracing_field_count_for(c.bay_count);
  }
  text("Diagonale    (Pos. DT2)   z.B. DEHA DETAN DT");
  write_number(result_channel, d.forces.bracing_diagonal_diameter);
  line(using_text(" mit ca. ##.## m.", d.forces.bracing_diagonal_length));
  count_bracing_diagonals(d, listing);
  // Closing space by type: type 1 asks for 1 blank line, type 3 for 3 + 1 + 1 = 5, type 5 for 5 +
  // 1 + 1 = 7, the others for 2.
  if (type == 3) write_blank_lines(3);
  if (type == 5) write_blank_lines(5);
  if (type != 1) write_blank_lines(1);
  write_blank_lines(1);
}

// KP2's horizontal force is KP1's with the opposite sign.
void write_support_loads(const canopy_values& c, const member_force_values& f) {
  // Without suspension the KP1 block and the AH2 row both drop out, leaving the vertical load and
  // the fixing moment on KP2.
  const bool suspended = is_suspended_system(c.canopy_system_type);
  line("Ergebnisse Auflager Lasten zur Weiterleitung alles 1-fache Lasten");
  line(std::string(44, '='));
  if (suspended) {
    line("Auflagerlasten auf Kontaktplatte (Pos. KP1) oben");
    line(std::string(48, '-'));
    write_template_line(
        {{"Vertikal        AV1 EG####.## KN   ", f.av1_eg}, {" MAX####.## KN", f.av1_max}});
    write_template_line(
        {{"Horizontal      AH1 EG####.## KN   ", f.ah1_eg}, {" MAX####.## KN", f.ah1_max}});
    write_empty_line();
  }
  line("Auflagerlasten auf Kontaktplatte (Pos. KP2) unten");
  line(std::string(49, '-'));
  write_template_line({{"Vertikal        AV2 EG####.## KN   ", f.av2_eg},
                       {" MAX####.## KN   ", f.av2_max},
                       {" MIN####.##", f.av2_min}});
  write_template_line({{"Einspann Moment AM2 EG####.## KNm  ", f.am2_eg},
                       {" MAX####.## KNm  ", f.am2_max},
                       {" MIN####.##", f.am2_min}});
  if (suspended) {
    write_template_line(
        {{"Horizontal      AH2 EG####.## KN   ", -f.ah1_eg}, {" MAX####.## KN", -f.ah1_max}});
  }
}

}  // namespace

// 3 bays give floor(0.97) + 1 = 1, 4 give floor(1.29) + 1 = 2 and 7 give floor(2.26) + 1 = 3.
// Dividing by 3 instead would already give 2 for 3 bays.
float bracing_field_count_for(float bay_count) {
  // The 32-bit value lies slightly below 3.1, so 31 bays divide to just over 10 and give 11.
  const long double per_third_bay = static_cast<float>(3.1);
  return stored(std::floor(static_cast<long double>(bay_count) / per_third_bay) + 1);
}

// Loads, forces, profiles and the rod choice in p.design must be complete before this call. Only
// the second block changes p, through p.listing.
void report_member_results(canopy_program& p) {
  write_loads_and_forces(p.canopy, p.design);
  write_dimensioning(p.canopy, p.design, p.listing);
  write_support_loads(p.canopy, p.design.forces);
}

/*
 * Derives the steel quantities of the whole beam from the governing support and span values and
 * prints them as a proposal with a section picture and guide figures. reinforcement_quantities_of
 * does the arithmetic without changing the program; write_reinforcement_proposal stores two of its
 * results and hands the same set to the printing helpers, so picture, figures and verdict agree.
 * The governing moments, steel areas, stirrups and bar choices must have been settled before.
 */
#include "reinforcement_proposal.h"

#include "beam_arithmetic.h"
#include "number_text.h"
#include "report_lines.h"

namespace {

constexpr double web_steel_share = 0.2;  // of the main steel, less the minimum
constexpr double steel_safety = 1.75;    // on the steel stress of the support steel
// Steel mass: 0.785 kg per cm2 and metre of bar, 10 % for laps and 15 % for
// bends and fixing steel, then 5 % off for the stirrups spread at their
// largest area over the whole beam.
constexpr double kg_per_cm2_and_m = 0.785;
constexpr double lap_surcharge = 1.1;
constexpr double bend_surcharge = 1.15;
constexpr double stirrup_spread_deduction = 0.95;
constexpr double single_span_factor = 1.05;
constexpr double many_spans_factor = 0.95;  // more than two spans
constexpr double deep_web = 0.29;           // m, deeper webs get side steel

// Verdict limits, kg of steel per m3 of concrete.
constexpr float least_rate = 50;
constexpr float high_rate = 200;
constexpr float very_high_rate = 250;

constexpr char choice_or[] = "                oder";

// Both prefixes in use and choice_or are 20 characters long, so the three choices stand below each
// other.
void write_choices(const char* prefix, const bar_choice_triple& choices) {
  report_line(prefix + choices[0]);
  report_line(choice_or + choices[1]);
  report_line(choice_or + choices[2]);
}

// The governing span's section: a flange of three lines or a plain top,
// the web with the stirrups and the side and support steel beside it.
void write_section_picture(const beam_program& program, const reinforcement_quantities& q) {
  const int i = static_cast<int>(program.beam.span_gov_index);
  const beam_model& m = program.model;
  // A flange width of 0 means a rectangular section, drawn with a plain top.
  if (m.span_b_og[i] > 0) {
    report_line(" ################");
    report_line(" #              #");
    report_line(" ######    ######");
  } else {
    report_line("      ######        ");
  }
  report_line("      #    #        Buegel " + program.beam.stirrup_text_gov);
  report_line("      #    #");
  // The side steel is printed only for webs deeper than 0.29 m, while the steel mass includes
  // as_web at any depth.
  report_line("      #    #        " +
              (m.span_h[i] > deep_web
                   ? using_text("Erf. Stegbewehrung re. + li. zus. ###.# cm2", q.as_web)
                   : std::string()));
  report_line("      #    #");
  report_line("      ######        " +
              using_text("Erf. Auflagerbewehrung horizontal ###.# cm2", q.as_support_horizontal));
  report_line();
}

void write_quantities(const beam_program& program, const reinforcement_quantities& q) {
  const material_selection& mat = program.materials;
  // Selects which pair of material names is printed: the _c names under DIN 1045-1, otherwise the
  // _b names.
  const bool din_1045_1 = mat.norm_code == norm_din_1045_1;
  const beam_model& m = program.model;
  report_line("Material Bedarf Beton " + (din_1045_1 ? mat.concrete_name_c : mat.concrete_name_b) +
              using_text(" Gesamtmenge ca. ###.## m3  (*)", m.beam_concrete_m3));
  report_line(using_text("bei einer Gesamttraegerlaenge von ####.## m", m.beam_length_total) +
              using_text(" = ###.### m3/lfdm", q.concrete_m3_per_m));
  report_line(" ");
  report_line("Material Bedarf Betonstahl " + (din_1045_1 ? mat.rebar_name_c : mat.rebar_name_b) +
              using_text(" Gesamtmenge ca. ###### kg", q.beam_rebar_kg));
  report_line("entspricht " + using_text(" = ##### kg/lfdm", q.rebar_kg_per_m) +
              using_text("   = #### kg BSt / m3 Beton", q.rebar_kg_per_m3));
}

// A title or a verdict between two rulers.
void write_between_rulers(const beam_program& program, const std::string& text) {
  report_line(program.texts.ruler_66);
  report_line(text);
  report_line(program.texts.ruler_66);
}

}  // namespace

// Works in steps that build on each other: the minimum steel enters the web steel, the web steel
// the mass, and the mass the rates. Every step continues with the stored, rounded value, so
// merging steps can change the last digits.
reinforcement_quantities reinforcement_quantities_of(const beam_program& program) {
  const beam_values& b = program.beam;
  const beam_model& m = program.model;
  reinforcement_quantities q;
  q.as_min = b.as_min_support;
  if (b.as_min_span > q.as_min) q.as_min = b.as_min_span;
  q.as_main_max = b.as_support_gov;
  if (b.as_span_gov > q.as_main_max) q.as_main_max = b.as_span_gov;
  // With 40 cm2 main steel and a minimum of 3, the web gets 0.2 x 40 - 3 = 5 cm2. With 20 cm2 the
  // result is 1, and the next line raises it to the minimum of 3.
  q.as_web = stored(web_steel_share * static_cast<real>(q.as_main_max) - q.as_min);
  if (q.as_min > q.as_web) q.as_web = q.as_min;
  // The largest reaction carried by steel at betaS (kN/cm2) over 1.75.
  q.as_support_horizontal =
      stored(static_cast<real>(b.reaction_abs_max) /
             ((static_cast<real>(program.working.beta_s) / 10) / steel_safety));
  const real bar_area =
      static_cast<real>(b.stirrup_equiv_area) + b.as_span_gov + b.as_support_gov + q.as_web;
  // 10 cm2 over 10 m are 78.5 kg, with both surcharges 99.3 kg, and after the stirrup deduction
  // 94.3 kg.
  q.beam_rebar_kg =
      stored(bar_area * m.beam_length_total * kg_per_cm2_and_m * lap_surcharge * bend_surcharge);
  q.beam_rebar_kg = stored(static_cast<real>(q.beam_rebar_kg) * stirrup_spread_deduction);
  q.rebar_span_factor = 1;
  // Two spans match neither condition and keep the factor 1.
  if (m.beam_spans == 1) q.rebar_span_factor = stored(single_span_factor);
  if (m.beam_spans > 2) q.rebar_span_factor = stored(many_spans_factor);
  q.beam_rebar_kg = stored(static_cast<real>(q.beam_rebar_kg) * q.rebar_span_factor);
  // The rates divide by the beam length and by the concrete per metre, so both length and volume
  // must be above zero.
  q.concrete_m3_per_m = stored(static_cast<real>(m.beam_concrete_m3) / m.beam_length_total);
  q.rebar_kg_per_m = stored(static_cast<real>(q.beam_rebar_kg) / m.beam_length_total);
  // The length cancels out: 30 kg/m over 0.2 m3/m gives 150 kg/m3.
  q.rebar_kg_per_m3 = stored(static_cast<real>(q.rebar_kg_per_m) / q.concrete_m3_per_m);
  return q;
}

std::string rebar_rate_verdict(float rebar_kg_per_m3) {
  if (rebar_kg_per_m3 < least_rate) {
    return "Querschnitt nicht ausgelastet -> Mindestbewehrung ca. 50 kg/m3 !";
  }
  // Tested before the lower limit, because a rate above 250 also exceeds 200. Exactly 250 still
  // gets the milder text below.
  if (rebar_kg_per_m3 > very_high_rate) {
    return "Querschnitt ist sehr hoch belastet -> Bauteilhoehe vergroessern !";
  }
  if (rebar_kg_per_m3 > high_rate)
    return "Querschnitt ist hoch belastet -> Bauteilhoehe evtl. vergroessern!";
  return "";
}

void write_reinforcement_proposal(beam_program& program) {
  const reinforcement_quantities q = reinforcement_quantities_of(program);
  // Both values are stored before printing starts; the block itself prints from q.
  program.section.as_min = q.as_min;
  program.beam.beam_rebar_kg = q.beam_rebar_kg;

  report_line(" ");
  report_line(" ");
  write_between_rulers(program, "BEWEHRUNGSVORSCHLAG BETON");
  write_choices("Stuetzbewehrung oben", program.beam.support_bar_choices);
  report_line();
  write_section_picture(program, q);
  write_choices(" Feldbewehrung unten", program.beam.span_bar_choices);
  report_line();
  report_line(" ");
  write_between_rulers(program, "KALKULATIONSRICHTWERTE BETON");
  write_quantities(program, q);
  const std::string verdict = rebar_rate_verdict(q.rebar_kg_per_m3);
  // Without a verdict the rulers are left out too.
  if (!verdict.empty()) write_between_rulers(program, verdict);
}

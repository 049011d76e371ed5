/*
 * Writes the stability values that compute_buckling_checks left in program.buckling as text lines
 * on result_channel, so that step has to run first. The 'Franz' check comes out in every run; the
 * DIN 1045-1 widths and the fork bearing follow only for a safety below fork_bearing_block_safety.
 * The listing also changes the state: it stores the mean required width in every run, but the
 * bearing proposal only together with the second part.
 */
#include "buckling_listing.h"

#include "material_selection.h"
#include "number_text.h"
#include "text_files.h"

namespace {

using real = long double;

float stored(real value) { return static_cast<float>(value); }

// Start value of the table search; it stays in place when no row holds, that is from 125 kNm on.
constexpr char fork_bearing_own_design[] =
    "Bitte Stuetzengabel gesondert nachweisen - ggf verstaerken.";

// Column and fork wall of the fork bearing by the torsion moment T: the
// tests in their order, each that holds replaces the text.
struct fork_bearing_row {
  double torsion_below;  // kNm
  const char* suggestion;
};
// The bounds must stay in falling order, because the last row that holds wins and that has to be
// the tightest one. T = 12 kNm passes the rows 125 down to 14 and fails 11, 9, 7 and 5, so the row
// of 14 is proposed. A new row belongs at its place by size, not at the end.
constexpr fork_bearing_row fork_bearing_rows[] = {
    {125, "-> 100cm Stuetze / 30cm Gabelwand Bue.o10/10 und 2o28 i.d. Ecken"},
    {80, "-> 80cm Stuetze / 25cm Gabelwand Bue.o10/12.5 und 2o25 i.d. Ecken"},
    {70, "-> 60cm Stuetze / 20cm Gabelwand Bue.o8/10 und 2o28 i.d. Ecken"},
    {60, "-> 60cm Stuetze / 20cm Gabelwand Bue.o8/12.5 und 2o25 i.d. Ecken"},
    {40, "-> 50cm Stuetze / 15cm Gabelwand Bue.o8/10 und 2o20 i.d. Ecken"},
    {30, "-> 50cm Stuetze / 15cm Gabelwand Bue.o8/10 und o28 i.d. Ecken"},
    {25, "-> 50cm Stuetze / 15cm Gabelwand Bue.o8/10 und o25 i.d. Ecken"},
    {20, "-> 45cm Stuetze / 12cm Gabelwand Bue.o6/10 und o28 i.d. Ecken"},
    {15, "-> 45cm Stuetze / 12cm Gabelwand Bue.o6/10 und o25 i.d. Ecken"},
    {14, "-> 40cm Stuetze / 10cm Gabelwand Bue.o6/10 und o28 i.d. Ecken"},
    {11, "-> 40cm Stuetze / 10cm Gabelwand Bue.o6/10 und o25 i.d. Ecken"},
    {9, "-> 40cm Stuetze / 10cm Gabelwand Bue.o6/12.5 und o20 i.d. Ecken"},
    {7, "-> 40cm Stuetze / 10cm Gabelwand Bue.o6/15 und o16 i.d. Ecken"},
    {5, "-> 40cm Stuetze / 10cm Gabelwand Bue.o6/15 und o14 i.d. Ecken"},
};

// Design value of the torsion moment under DIN 1045-1, printed only.
constexpr double torsion_design_factor = 1.42;

void write_value_line(const char* text, const char* pattern, float value, const char* unit) {
  write_line(result_channel, text + using_text(pattern, value) + unit);
}

// A required width against the top width: " < vorh." unless it is greater.
void write_width_line(const char* text, float required, float top_width) {
  // Compares the stored widths, not the printed ones: 40.04 cm against 40.0 cm gives " > vorh."
  // although both show as 40.0. Equal widths give " < vorh.".
  const char* comparison = required > top_width ? " > vorh. ####.# cm" : " < vorh. ####.# cm";
  write_line(result_channel,
             text + using_text("####.# cm ", required) + using_text(comparison, top_width));
}

// Only reads: the moduli come from the working material set, Iz from the girder values and the
// rest from the buckling step.
void write_franz_block(const girder_program& program) {
  const buckling_values& k = program.buckling;
  write_line(result_channel, "Kippsicherheitsnachweis fuer Gabellagerung nach 'Franz'");
  write_line(result_channel, std::string(55, '-'));
  write_value_line("             E Modul         = ", "###########", program.working.e_modulus,
                   "  kN/m^2");
  write_value_line("             G Modul         = ", "###########", program.working.g_modulus,
                   "  kN/m^2");
  write_value_line("               Iz            = ", "#####.#####", program.girder.inertia_z,
                   "  m^4");
  write_value_line("               It            = ", "#####.#####", k.It, "  m^4");
  write_value_line("             qk Kipp         = ", "########.##", k.qk_kipp, "  kN/m");
  write_value_line("             qk vorh.        = ", "########.##", k.qk_vorh, "  kN/m");
  write_value_line("          Sicherheit         = ", "########.##", k.kipp_safety, "");
}

void write_din_1045_1_block(girder_program& program) {
  buckling_values& k = program.buckling;
  const float top_width = program.girder.top_width;
  write_line(result_channel, "Kippsicherheitsnachweis fuer Gabellagerung nach DIN 1045-1");
  write_line(result_channel, std::string(58, '-'));
  write_width_line("Erf. Binder - (Obergurt) Breite  =", k.b_required, top_width);
  write_width_line("Erf. Breite vorueberg. Situation =", k.b_required_transient, top_width);
  write_line(result_channel, " ");
  write_line(result_channel, "Stuetzengabel re. & li. Seite");
  write_line(result_channel, std::string(29, '-'));
  k.fork_bearing_suggestion = fork_bearing_own_design;
  const float norm_code = program.materials.norm_code;
  // The standard decides only how the moment is printed, as T or as the design value Td. Under
  // another code the moment line is left out, while the proposal below is still written.
  if (norm_code == norm_din_1045_88) {
    write_value_line("Torsionsmoment T fuer Bemessung der Gabellagerung =", "####.## kNm",
                     k.torsion_moment_t, "");
  } else if (norm_code == norm_din_1045_1) {
    write_value_line("Torsionsmoment Td fuer Bemessung der Gabellagerung =", "####.## kNm",
                     stored(torsion_design_factor * static_cast<real>(k.torsion_moment_t)), "");
  }
  // Chosen by T even where Td was printed, since the bounds of the table are characteristic
  // values. T = 50 kNm prints Td = 71.00 but takes the row of 60; looking up 71 would give the
  // heavier bearing of the row of 80.
  k.fork_bearing_suggestion = fork_bearing_suggestion_table(k.torsion_moment_t);
  write_line(result_channel, k.fork_bearing_suggestion);
}

}  // namespace

std::string fork_bearing_suggestion_table(float torsion_moment_t) {
  std::string suggestion = fork_bearing_own_design;
  // No early exit: each later row that holds overwrites the text. The bounds are exclusive, so
  // exactly 125 kNm keeps the own-design text, and a moment below 5, zero included, ends at the
  // last row.
  for (const fork_bearing_row& row : fork_bearing_rows) {
    if (torsion_moment_t < row.torsion_below) suggestion = row.suggestion;
  }
  return suggestion;
}

void write_buckling_listing(girder_program& program) {
  buckling_values& k = program.buckling;
  write_line(result_channel, " ");
  write_line(result_channel, "     ");
  write_line(result_channel, "K I P P S I C H E R H E I T");
  write_line(result_channel, std::string(27, '='));
  write_line(result_channel, " ");
  write_franz_block(program);
  write_line(result_channel, " ");
  // Stands before the safety test so that the mean is stored even when the widths are not printed.
  // The sum is formed in long double and rounded once.
  k.b_required_mean = stored((static_cast<real>(k.b_required) + k.b_required_transient) / 2);
  // A safety of exactly 50 skips the part, and fork_bearing_suggestion then keeps what it held
  // before.
  if (k.kipp_safety < fork_bearing_block_safety) write_din_1045_1_block(program);
  write_line(result_channel, " ");
}

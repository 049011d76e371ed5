/*
 * Writes the closing blocks of the listing to the result channel from values computed earlier; the
 * only arithmetic here turns ratios into per cent. The summary reads the buckling and section
 * values, the lifting listing reads what lifting_state_check stored, so both have to run after
 * those steps. The reinforced and the prestressed girder share one block writer, which grades the
 * safety and picks the wording.
 */
#include "lifting_state_listing.h"

#include <string>

#include "girder_arithmetic.h"
#include "number_text.h"
#include "text_files.h"

namespace {

// The wall-plate check of the summary holds for rectangles up to this span.
constexpr double wall_plate_summary_span = 20;  // m
// Length-to-width ratio of the point-supported wall plate.
constexpr double wall_plate_ratio_limit = 45;
// The safety the 'Franz' check asks for.
constexpr double franz_required_safety = 2.0;
// Blank lines that push the lifting state of a very safe girder down.
constexpr double very_safe_girder = 40;
// Grades of the lifting safety; 1.1 is compared as a 32-bit value.
constexpr double lifting_safe = 2.0;
constexpr double lifting_narrow = 1.1;

// Callers pass the quotient in extended precision; it is rounded once to 32 bits here.
void write_percent_line(const char* pattern, real percent) {
  write_line(result_channel, using_text(pattern, stored(percent)));
}

// The block of one kind of girder: anchors, the two loads, the safety and
// its verdict. `kind` is "Stahlbetonbinder" or "Spannbetonbinder".
void write_lifting_block(const std::string& kind, float anchor, float qk_kipp, float qk_max_vorh,
                         float safety) {
  // The kind is joined into the pattern itself, so it must not contain a # of its own.
  write_line(result_channel,
             using_text("Fuer " + kind + " Transportanker re. und li. bei###.#0 m", anchor));
  write_line(result_channel,
             "             qk Kipp          = " + using_text("########.##", qk_kipp) + "  kN/m");
  write_line(result_channel, "             qk max. vorh.    = " +
                                 using_text("########.##", qk_max_vorh) + "  kN/m");
  write_line(result_channel,
             "          Sicherheit          = " + using_text("########.##", safety));
  // The grades run from the top down with both limits inclusive: 2.0 or more returns after one
  // line, 1.5 falls through to the narrow verdict, and 0.9 gets the negative one plus the line on
  // further measures. A NaN fails both comparisons and so ends as not ensured.
  if (safety >= lifting_safe) {
    write_line(result_channel, "Kippsicherheit Montagezustand " + kind + " ist gewaehrleistet.");
    return;
  }
  write_line(result_channel, "Kippsicherheit fuer den Montagezustand eines " + kind + "s");
  if (safety >= static_cast<float>(lifting_narrow)) {
    write_line(result_channel, "ist KNAPP gewaehrleistet. Ggf.den Binderquerschnitt vergroessern.");
    return;
  }
  write_line(result_channel, "ist NICHT gewaehrleistet. Ggf.den Binderquerschnitt vergroessern.");
  write_line(result_channel, "Weitere Massnahmen wie z.B. der Einsatz von Traversen wird erf.");
}

}  // namespace

void utilisation_summary(const girder_program& program) {
  const buckling_values& k = program.buckling;
  const girder_values& g = program.girder;
  const std::string ruler(63, '-');
  write_line(result_channel, "Ergebnisuebersicht Kippsicherheitsnachweise          Ausnutzung");
  write_line(result_channel, ruler);
  // The required safety stands on top, so the figure falls as the girder gets safer: a kipp_safety
  // of 2.5 gives 80 %, 1.6 gives 125 %.
  write_percent_line("Sicherheit fuer Gabellagerung nach 'Franz' mit Belastung##### %",
                     franz_required_safety / k.kipp_safety * 100);
  // The divisor is not 0 once the plausibility step has run: without a top flange it takes the web
  // width of at least 10 cm.
  write_percent_line("Erf. Binder - (Obergurt) Breite nach DIN 1045-1 i.M.    ##### %",
                     static_cast<real>(k.b_required_mean) / g.top_width * 100);
  write_percent_line("Kontrolle Geometrie nach EC 2 Teil 1      i.M.          ##### %",
                     static_cast<real>(k.ec2_ratio) * 100);
  write_percent_line("Kontrolle Geometrie nach DIN EN 1992-1-1  i.M.          ##### %",
                     static_cast<real>(k.en1992_ratio) * 100);
  // A span of 18 m with a width of 40 cm has the ratio 45 and prints 100 %.
  if (g.shape_type == shape_rectangle && g.L <= wall_plate_summary_span) {
    write_percent_line("Kontrolle Geometrie als punktgestuetzte Wandscheibe     ##### %",
                       static_cast<real>(g.length_width_ratio) / wall_plate_ratio_limit * 100);
  }
  write_line(result_channel, ruler);
  write_line(result_channel, "Nicht alle Nachweismethoden muessen gleichzeitig erfuellt sein!");
  for (int i = 0; i < 4; ++i) write_line(result_channel, " ");
}

void lifting_state_listing(const girder_program& program) {
  const lifting_values& s = program.lifting;
  // Decided on the 'Franz' safety, not on the lifting safeties printed below.
  if (program.buckling.kipp_safety >= very_safe_girder) {
    for (int i = 0; i < 10; ++i) write_line(result_channel, " ");
  }
  write_line(result_channel, "Kippsicherheitsnachweis fuer Montagezustand nach 'Lebelle'");
  write_line(result_channel, std::string(57, '-'));
  write_lifting_block("Stahlbetonbinder", s.lift_anchor_reinforced, s.qk_kipp_reinforced,
                      s.qk_max_vorh, s.lift_safety_reinforced);
  write_line(result_channel, " ");
  write_lifting_block("Spannbetonbinder", s.lift_anchor_prestressed, s.qk_kipp_prestressed,
                      s.qk_max_vorh, s.lift_safety_prestressed);
}

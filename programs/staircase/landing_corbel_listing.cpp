/*
 * Prints the corbel values in the order of the strut-and-tie calculation, from geometry to
 * stirrups. It computes no design value itself and asks the design functions for the two verdicts
 * while printing, so design_landing_corbel must have run and result_channel must be open.
 */
#include "landing_corbel_listing.h"

#include <string>

#include "landing_corbel_design.h"
#include "number_text.h"
#include "text_files.h"

namespace {

void line(const std::string& text) { write_line(result_channel, text); }

// "h," and "a/h," stand for h' and a/h'.
void write_strut_and_tie(const staircase_values& s) {
  line("   h,   = h - 5         =" + using_text("###.##", s.landing_corbel_depth_eff) + " cm");
  // z comes from h' capped at twice the lever, so it can be less than 0.85 times the h' printed
  // above: h' = 25 and a = 10 give 17.00, not 21.25.
  line("   z    = 0.85 * max h, =" + using_text("###.##", s.landing_corbel_z) + " cm");
  // A ratio of exactly 1.0 counts as met and prints with "<".
  line("   a/h, =" + using_text("##.###", s.landing_corbel_ratio) + "  " +
       (landing_corbel_condition_met(s) ? "< 1.0  d.h. Konsolbedingung erfuellt"
                                        : "> 1.0  d.h. Biegebemessung massgebend"));
  line("   Zo = F * a / z       =" + using_text("#####.##", s.landing_tie_force) + " KN");
  line("   tan alpha = z / a    =" + using_text("###.###", s.landing_strut_tan));
  line("         ->  alpha      =" + using_text("###.###", s.landing_strut_angle));
  line("         ->  cos alpha  =" + using_text("###.###", s.landing_strut_cos));
  line("   D = Zo / cos alpha   =" + using_text("#####.##", s.landing_strut_force) + " KN");
  line("   c = 0.20 * h,        =" + using_text("#####.##", s.landing_strut_width) + " cm");
}

// The strut stress against the allowed one; the allowed value is printed
// without the 1 % the verdict grants.
void write_strut_stress(const staircase_values& s) {
  const bool sufficient = landing_strut_sufficient(s);
  // Class 25 allows 11904.8 and the verdict holds up to about 12023.8, so a stress of 11950 still
  // prints "<" before the smaller number.
  line("   vorh. Sb = D / b / C =" + using_text("######.#", s.landing_strut_stress) + " KN/m2" +
       "  " + (sufficient ? "< zul.Sb=" : "> zul.Sb=") +
       using_text("######.#", s.landing_strut_stress_allowed) + "KN/m2");
  if (!sufficient) {
    line("");
    line("   ***  Konsole muss vergroessert werden !!  ***");
  }
}

}  // namespace

void write_landing_corbel_listing(const staircase_values& s) {
  line(" ");
  line(" ");
  line(" ");
  line("Auflager: Konsol - Bemessung    alles 1-fache Lasten");
  line("============================");
  write_strut_and_tie(s);
  write_strut_stress(s);
  line(" ");
  // The area can exceed Zo over the steel stress, because F and 1.225 F act as lower bounds for
  // the tie force.
  line("   erf. As = max. Zo / Bs / 1.75 =" + using_text("####.##", s.landing_corbel_as) +
       " cm2/ldfm");
  line(" ");
  line("   Vorschlag : vertikale Buegel " + s.landing_stirrup_text);
  line(std::string(15, ' ') + std::string(23, '='));
}

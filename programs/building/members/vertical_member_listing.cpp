/*
 * Prints the finished design of one column or wall as a listing block. It computes no new design,
 * only converts stored values: cm to m, characteristic to design loads, and the steel of one side
 * to that of the whole section. The block relies on the working values left by the last design
 * pass, so it has to be written before the next member is designed and before bending_governs is
 * reset. Walls and columns share everything but the longitudinal steel, which is spread for one
 * and concentrated in the corners for the other.
 */
#include "vertical_member_listing.h"

#include <string>

#include "building_arithmetic.h"
#include "building_listing.h"
#include "member_bar_proposals.h"
#include "number_text.h"
#include "text_files.h"
#include "vertical_member_design.h"

namespace {

float hundredth(float value) { return stored(wide(value) / 100); }

// The member values are characteristic. The product with the factor is formed in long double and
// rounded once, so N = 1000 kN with a factor of 1.4 prints 1400 kN.
void write_loads(const building_values& b, const strip_values& s) {
  const long double factor = s.design_load_factor;
  listing_line("Belastung  charakteristische Werte - design Werte");
  listing_line(std::string(54, '-'));
  listing_line(using_text("   Normalkraft    Nk#######.## kN ", b.member_n) +
               using_text("    Nd#######.## kN ", stored(b.member_n * factor)));
  listing_line(using_text("   Biegemoment    Mk#######.## kNm", b.member_m) +
               using_text("    Md#######.## kNm", stored(b.member_m * factor)));
  listing_line(using_text("   Querkraft      Vk#######.## kN ", b.member_v) +
               using_text("    Vd#######.## kN ", stored(b.member_v * factor)));
}

// Where bending governs, the pass has set member_f to 0, so e/d is printed in its place. A member
// without normal force has e = 0 and therefore shows 0 for both.
void write_eccentricity(const building_values& b) {
  if (b.bending_governs == bending_governs_code) {
    listing_line(using_text("Lastausmitte###.### m ", b.member_e) + " ");
    listing_line("Biegung mit Laengskraft wurde massgebend" +
                 using_text(" E/D =####.##", b.bending_e_ratio));
  } else {
    listing_line(using_text("Lastausmitte###.### m ", b.member_e) +
                 using_text(" Zusatzausmitte###.### m", b.member_f));
  }
}

// A proposal without bars is followed by the required area it could not
// cover: more than 40 bars of 40 mm in a column, bars above 40 mm at 10 cm
// in a wall.
void write_longitudinal_steel(const building_values& b, bool wall) {
  const bool no_bars = bar_text_is_empty(b.longitudinal_bar_text);
  if (wall) {
    // member_as is the steel of one side. One face holds as x 1.2 / h per metre, hence 2.4 for
    // both faces: 10 cm2 at h = 2.00 m gives 12 cm2/m.
    const float h_m = hundredth(b.member_h);
    const std::string required =
        using_text("#####.## cm2/m", stored(wide(b.member_as) * 2.4 / h_m));
    listing_line("Bewehrung auf Umfang verteilt");
    listing_line(std::string(29, '-'));
    listing_line("erf. as =" + required + "     Gesamter Bewehrungsgehalt :" +
                 using_text("####.## %", stored(2 * wide(b.member_rho))));
    listing_line("Vorschlaege Laengsbewehrung:" + b.longitudinal_bar_text);
    if (no_bars)
      listing_line("*** Laengsbewehrung nicht erfuellt: erf. as =" + required + " > o40/10 ***");
  } else {
    // The section is symmetric, so the total is twice member_as, while member_rho already counts
    // both sides: 8 cm2 in a 30 x 30 cm column prints 16 cm2 and 1.78 %.
    const std::string required = using_text("#####.## cm2", stored(2 * wide(b.member_as)));
    listing_line("Bewehrung in den Ecken konzentriert");
    listing_line(std::string(35, '-'));
    listing_line("erf. AS =" + required +
                 "     Gesamter Bewehrungsgehalt :" + using_text("####.## %", b.member_rho));
    listing_line("Vorschlaege Gesamtlaengsbewehrung:" + b.longitudinal_bar_text);
    if (no_bars)
      listing_line("*** Laengsbewehrung nicht erfuellt: erf. AS =" + required + " > 40 o40 ***");
  }
}

}  // namespace

void write_vertical_member_block(const building_program& p, bool bound_reached) {
  const building_values& b = p.building;
  listing_line(" ");
  listing_line("SYMMETRISCH BEWEHRTE " + b.member_title);
  listing_line(b.ruler_67);
  if (p.materials.norm_code == 112) {
    write_text(result_channel,
               "Beton " + p.materials.concrete_name_c + "  Baustahl " + p.materials.rebar_name_c);
  }
  listing_line("    F90 wird erreicht");
  listing_line(using_text("Stuetzenbreite     ####.### m", hundredth(b.member_b)) +
               using_text("   Stuetzendicke ####.### m ", hundredth(b.member_d)));
  if (b.member_corrected == member_enlarged_code) {
    listing_line("        --> Beachte korrigierte Eingabewerte!");
  }
  // The design stops without a further enlargement when it reaches the bound, so the width and
  // depth above are those of the last pass, which still failed a limit.
  if (bound_reached) {
    listing_line("*** Bemessung nicht erfuellt: Querschnitt " + digits_of(member_restart_limit) +
                 "-mal vergroessert ***");
  }
  listing_line(using_text("Statische Nutzhoehe####.### m", hundredth(b.member_h)) +
               using_text("   Knicklaenge   ####.### m ", b.member_sk));
  // Lambda is printed without decimals but compared unrounded: 25.3 reads as 25 and is still above
  // a wall's limit of 25.
  listing_line(using_text("Schlankheit lambda ####", b.member_lambda));
  listing_line(" ");
  write_loads(b, p.strip);
  write_eccentricity(b);
  listing_line(" ");
  write_longitudinal_steel(b, p.section.member_kind == member_kind_wall);
  listing_line(using_text("erf. AS Schub =#####.## cm2/m", b.member_as_shear) +
               "  Vorschlag: " + b.stirrup_text);
  listing_line(" ");
}

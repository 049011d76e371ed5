/*
 * Grades the girder's stability by trying rules in a fixed order and writes the text of the first
 * that holds, returning its number. A very safe girder ends at once; otherwise the IST table is
 * searched, then the KNAPP table, and NICHT is what remains. The rules only read values stored by
 * earlier steps. The top-flange design is a callback that writes its own block, and the shared
 * flag top_flange_done keeps it from running twice.
 */
#include "stability_verdict.h"

#include "number_text.h"
#include "text_files.h"

namespace {

using real = long double;

float stored(real value) { return static_cast<float>(value); }

// --- Fixed blocks of the verdict ------------------------------------------

void write_verdict_head() {
  write_line(result_channel, "Ergebnis und Beurteilung");
  write_line(result_channel, std::string(24, '-'));
}

void write_ist_block() {
  write_line(result_channel, "Kippsicherheit IST gewaehrleistet. Obergurt und Obergurt-");
  write_line(result_channel, "bewehrung brauchen zur Kippsicherheit nicht herangezogen");
  write_line(result_channel, "zu werden. Es sind  keine  weiteren Massnahmen erf.");
}

void write_knapp_block() {
  write_line(result_channel, "Kippsicherheit ist KNAPP gewaehrleistet. Obergurt und");
  write_line(result_channel, "Obergurtbewehrung muessen zur Kippsicherheit herange-");
  write_line(result_channel, "zogen werden. Es sind keine weiteren Massnahmen erf.");
}

void write_nicht_block() {
  write_line(result_channel, "Kippsicherheit ist NICHT gewaehrleistet !");
  write_line(result_channel, "Nach Moeglichkeit den Binderquerschnitt vergroessern.");
  write_line(result_channel, "Es sind weitere Massnahmen zur Kippsicherung erf. Vorschlag");
  write_line(result_channel, "in der Dachebene Schubfelder oder Verbaende etc. ausbilden.");
}

// A permissible length and depth against the girder's own.
void write_limit_lines(const girder_program& program, const char* length_text, float l_zul,
                       const char* depth_text, float h_zul) {
  write_line(result_channel, length_text + using_text("####.## m ", l_zul) + "< Vorh.Laenge" +
                                 using_text("####.## m ", program.girder.L));
  write_line(result_channel, depth_text + using_text("####.# cm ", h_zul) + "< Vorh.Hoehe" +
                                 using_text(" ####.# cm ", program.deflection.girder_depth));
  write_line(result_channel, " ");
}

void write_ec2_block(const girder_program& program) {
  const buckling_values& k = program.buckling;
  write_line(result_channel, "Kippsicherheitsnachweis fuer Gabellagerung nach EC 2 Teil 1");
  write_line(result_channel, std::string(59, '-'));
  write_limit_lines(program, "Zul.Laenge = 35 * Obergurtbreite", k.l_zul_ec2,
                    "Zul.Hoehe = 2.5 * Obergurtbreite", k.h_zul_ec2);
}

void write_en1992_block(const girder_program& program) {
  const buckling_values& k = program.buckling;
  write_line(result_channel, "Kippsicherheitsnachweis fuer Gabellagerung nach DIN EN 1992-1-1");
  write_line(result_channel, std::string(63, '-'));
  write_limit_lines(program, "Zul.Laenge vorueberg. Situation ", k.l_zul_transient,
                    "Zul.Hoehe = 3.5 * Obergurtbreite", k.h_zul_transient);
}

void write_wall_plate_block(const girder_program& program) {
  write_line(result_channel, "Kippsicherheitsnachweis fuer punktgestuetzte Wandscheibe VORSCHLAG");
  write_line(result_channel, std::string(66, '-'));
  write_line(result_channel,
             using_text("Laenge / Breite =####.#", program.girder.length_width_ratio) + " < 45");
  write_line(result_channel, " ");
}

// --- The rules ----------------------------------------------------------------

// "at least factor x b_required", the product rounded to 32 bits first.
bool width_at_least(const girder_program& p, double factor) {
  // For b_required 50 and factor 0.9 the limit is 45. The double 0.9 lies slightly above nine
  // tenths, so an extended-precision product would exceed 45 and refuse a width of exactly 45;
  // rounding removes that excess.
  return p.girder.top_width >= stored(factor * static_cast<real>(p.buckling.b_required));
}

// "at most limit" with the limit as a 32-bit constant.
bool at_most(float ratio, double limit) { return ratio <= static_cast<float>(limit); }

// The bounds used here, 2, 5, 20 and 40, are exact in 32 bits, so unlike the ratio limits they
// need no rounding.
bool safety_at_least(const girder_program& p, double bound) {
  return p.buckling.kipp_safety >= bound;
}

bool is_rectangle(const girder_program& p) { return p.girder.shape_type == shape_rectangle; }

enum class method_block { none, ec2, en1992, wall_plate };

struct verdict_rule {
  int number;
  // A plain function pointer, so a rule's lambda cannot capture anything and judges by the program
  // alone.
  bool (*holds)(const girder_program&);
  // The default lets the KNAPP rows leave the block out.
  method_block block = method_block::none;
};

// V3 to V12: each gives IST, the first three with the block of their method.
const verdict_rule ist_rules[] = {
    {3,
     [](const girder_program& p) {
       // Depth and length must both be within their limits, and equality passes. Safety plays no
       // part in V3 to V5, so these can give IST even below a safety of 2.
       return p.buckling.h_zul_ec2 >= p.deflection.girder_depth &&
              p.buckling.l_zul_ec2 >= p.girder.L;
     },
     method_block::ec2},
    {4,
     [](const girder_program& p) {
       return p.buckling.h_zul_transient >= p.deflection.girder_depth &&
              p.buckling.l_zul_transient >= p.girder.L;
     },
     method_block::en1992},
    {5, [](const girder_program& p) { return p.girder.wall_plate_code == wall_plate_up_to_45; },
     method_block::wall_plate},
    {6, [](const girder_program& p) { return width_at_least(p, 0.9) && safety_at_least(p, 5); },
     method_block::none},
    {7, [](const girder_program& p) { return width_at_least(p, 0.8) && safety_at_least(p, 20); },
     method_block::none},
    {8,
     [](const girder_program& p) {
       // More safety buys a looser ratio: up to 1.1 at safety 5, up to 1.2 at 20 in V10. A ratio
       // of 1.15 with safety 12 fails both and, unless another rule holds first, ends as KNAPP by
       // V16.
       return at_most(p.buckling.ec2_ratio, 1.1) && safety_at_least(p, 5);
     },
     method_block::none},
    {9,
     [](const girder_program& p) {
       return at_most(p.buckling.en1992_ratio, 1.05) && safety_at_least(p, 5);
     },
     method_block::none},
    {10,
     [](const girder_program& p) {
       return at_most(p.buckling.ec2_ratio, 1.2) && safety_at_least(p, 20);
     },
     method_block::none},
    {11,
     [](const girder_program& p) {
       return at_most(p.buckling.en1992_ratio, 1.1) && safety_at_least(p, 20);
     },
     method_block::none},
    {12,
     [](const girder_program& p) {
       // Ratios above 45 up to 49.5 need a safety of 20 for IST; V20 accepts 5 for KNAPP.
       return p.girder.wall_plate_code == wall_plate_up_to_49_5 && safety_at_least(p, 20);
     },
     method_block::none},
};

// V14 to V21: each gives KNAPP.
const verdict_rule knapp_rules[] = {
    {14, [](const girder_program& p) { return width_at_least(p, 0.7) && safety_at_least(p, 2); }},
    {15, [](const girder_program& p) { return width_at_least(p, 0.6) && safety_at_least(p, 5); }},
    {16,
     [](const girder_program& p) {
       return at_most(p.buckling.ec2_ratio, 1.4) && safety_at_least(p, 2);
     }},
    {17,
     [](const girder_program& p) {
       return at_most(p.buckling.en1992_ratio, 1.2) && safety_at_least(p, 2);
     }},
    {18,
     [](const girder_program& p) {
       return at_most(p.buckling.ec2_ratio, 1.5) && safety_at_least(p, 5);
     }},
    {19,
     [](const girder_program& p) {
       return at_most(p.buckling.en1992_ratio, 1.3) && safety_at_least(p, 5);
     }},
    {20,
     [](const girder_program& p) {
       return p.girder.wall_plate_code == wall_plate_up_to_49_5 && safety_at_least(p, 5);
     }},
    {21, [](const girder_program& p) { return is_rectangle(p) && safety_at_least(p, 20); }},
};

constexpr int nicht_rule = 22;

// V1: very safe, except a rectangle that takes no wall-plate route.
bool very_safe(const girder_program& p) {
  // A rectangle without a route, say with a ratio of 60, goes on to the tables even at safety 50.
  // The worst it can get there is KNAPP, since V21 takes a rectangle from safety 20.
  return safety_at_least(p, 40) &&
         !(is_rectangle(p) && p.girder.wall_plate_code == wall_plate_none);
}

void write_method_block(const girder_program& program, method_block block) {
  switch (block) {
    case method_block::ec2:
      write_ec2_block(program);
      break;
    case method_block::en1992:
      write_en1992_block(program);
      break;
    case method_block::wall_plate:
      write_wall_plate_block(program);
      break;
    case method_block::none:
      break;
  }
}

}  // namespace

int buckling_verdict_cascade(girder_program& program, top_flange_step design_top_flange) {
  // Must not already hold top_flange_designed on entry, or the design ahead of the KNAPP rules
  // would be skipped.
  float& top_flange_done = program.top_flange.top_flange_done;
  if (very_safe(program)) {
    write_verdict_head();
    write_ist_block();
    return 1;
  }
  // Below 2 no KNAPP rule can hold, as each asks for at least 2. The run therefore ends as IST by
  // V3 to V5 or as NICHT, with the top-flange block listed ahead of either.
  if (program.buckling.kipp_safety < 2) {
    top_flange_done = top_flange_designed;
    design_top_flange(program);
  }
  // The first hit ends the step, so table order decides which method block is printed and which
  // number is returned when several rules hold.
  for (const verdict_rule& rule : ist_rules) {
    if (rule.holds(program)) {
      // The method block comes before the verdict head, so the head cannot be written until a rule
      // has been found.
      write_method_block(program, rule.block);
      write_verdict_head();
      write_ist_block();
      return rule.number;
    }
  }
  // The callback changes section values, but the rules read buckling, deflection and girder
  // values, so designing here does not sway the KNAPP search.
  if (top_flange_done != top_flange_designed) design_top_flange(program);
  // Written ahead of the search because both endings left, KNAPP and NICHT, need it and have no
  // method block.
  write_verdict_head();
  for (const verdict_rule& rule : knapp_rules) {
    if (rule.holds(program)) {
      write_knapp_block();
      return rule.number;
    }
  }
  write_nicht_block();
  return nicht_rule;
}

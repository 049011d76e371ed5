#include "stability_report.h"

#include <string>

#include "arithmetic.h"
#include "corrected_input_mark.h"
#include "ground_pressure.h"
#include "number_text.h"
#include "result_files.h"
#include "text_files.h"
#include "wall_arithmetic.h"

namespace {

constexpr char length_field[] = "####.## m";
constexpr char load_field[] = "####.## kN/m2";
constexpr char line_load_field[] = "#######.##";

// Each listing line is one print statement ending the line.
void line(const std::string& text) { write_line(result_channel, text); }

void empty_lines(int count) {
  for (int i = 0; i < count; ++i) line("");
}

// A geometry line: 35-column label, value, and one blank and the mark where
// the value was corrected.
void length_line(const std::string& label, float value, bool corrected = false) {
  line(with_corrected_mark(label + using_text(length_field, value), corrected));
}

void write_geometry(wall_values& w) {
  line("WINKELSTUETZWAND");
  line("================");
  line("");
  line("Geometrie der Wand");
  line("------------------");
  const bool with_toe = w.toe_length_l1 > 0;
  length_line("Gesamthoehe der Wand         H    :", w.height_h);
  length_line("Hoehe Wandfuss und Sporne    H1   :", w.foot_height_h1, w.thickness_corrected);
  if (with_toe) {
    length_line("Staendige Ueberdeckung vorn  H2   :", w.front_cover_h2, w.front_cover_corrected);
    length_line("Spornlaenge vorn             L1   :", w.toe_length_l1);
  }
  length_line("Dicke der Wand               D    :", w.wall_thickness_d, w.thickness_corrected);
  length_line("Spornlaenge hinten           L2   :", w.heel_length_l2, w.heel_corrected);
  const float total =
      stored(wide(w.toe_length_l1) + wide(w.wall_thickness_d) + wide(w.heel_length_l2));
  length_line("Gesamtlaenge der Wand        L    :", total);
  w.listed_total_length = total;
  empty_lines(2);
}

void write_loads(const wall_values& w) {
  line("Belastung   alles 1-fache Lasten");
  line("---------");
  line("Nutzlast p oben                   : " + using_text(load_field, w.live_load_top));
  if (w.toe_length_l1 > 0) {
    line("Nutzlast p unten                  : " + using_text(load_field, w.live_load_bottom));
  } else {
    empty_lines(3);
  }
  empty_lines(2);
}

void write_line_loads(wall_values& w) {
  const std::string ruler(42, '-');
  line("Linienlasten auf der Wand    (kN/m, kNm/m)");
  line(ruler);
  line("               Staendige        Nutzlasten");
  line(ruler);
  for (int c = vertical_component; c <= moment_component; ++c) {
    w.sliding_case = static_cast<float>(c);
    line(w.line_load_component_names[c] +
         using_text(line_load_field, w.line_loads[permanent_load][c]) + "     " +
         using_text(line_load_field, w.line_loads[live_load][c]));
  }
  empty_lines(3);
}

void write_sliding(wall_values& w, const statics_failures& failures) {
  line("Vorhandene Gleitsicherheit");
  line("--------------------------");
  for (int s = 1; s <= 2; ++s) {
    w.sliding_case = static_cast<float>(s);
    const float safety = w.sliding_safety[s];
    line(w.sliding_case_names[s] + using_text("          ###.## ", safety) +
         (safety >= 1.5 ? "  >  1.5" : "  <  1.5  !"));
  }
  if (failures.sliding) line(not_met_line("Gleitsicherheit", failures));
  empty_lines(3);
}

void write_load_cases(wall_values& w, const statics_failures& failures) {
  line("Lastfaelle, Lastausmitten und Bodenpressungen");
  line("---------------------------------------------");
  line("");
  for (int n = 1; n <= load_case_count; ++n) {
    w.load_case = static_cast<float>(n);
    line("LF " + number_item(w.load_case) + "  :  " + w.load_case_names[n]);
    line("------------------------------------");
    w.allowed_eccentricity = stored(wide(w.total_length_l) / (n == 1 ? 6 : 3));
    line(using_text("  vorh. E = ###.### m   <  zul. E = ###.### m", w.eccentricity[n],
                    w.allowed_eccentricity));
    // A pressure on the ground is listed negative: Sigma 1 the larger edge
    // pressure, on the side of the resultant, Sigma 2 the smaller; the 3c
    // of a gaping joint runs from the edge of Sigma 1.
    line(using_text("                Sigma 1 = ######.## kN/m2", -w.ground_pressure_max[n]));
    line(using_text("                Sigma 2 = ######.## kN/m2", -w.ground_pressure_min[n]));
    if (w.compressed_length[n] > 0) {
      line(using_text("                Klaffende Sohlfuge: Druckzone 3c = ###.## m",
                      w.compressed_length[n]));
    }
    if (failures.eccentricity[n]) {
      line(not_met_line("Lastausmitte LF " + std::to_string(n), failures));
    }
    line("");
  }
  line("");
}

void write_soil_values(wall_values& w) {
  line("Bodenkennwerte und Bodenpressung  alles 1-fache Werte");
  line("--------------------------------");
  line("Spezifisches Gewicht              : " + using_text("######.## kN/m3", w.soil_unit_weight));
  line("Innerer Reibungswinkel            : " + using_text("######.## Grad", w.friction_angle_phi));
  line("Wandreibungswinkel                : " +
       using_text("######.## Grad", w.wall_friction_delta));
  line("");
  // Every arrangement of the load cases counts, the listed ones and those
  // with a smaller eccentricity but a larger resultant.
  find_governing_ground_pressure(w);
  line("max. vorh. Bodenpressung          :" +
       using_text("#######.## kN/m2", w.governing_ground_pressure));
  // DIN 1054: the edge pressure divided by 1.3, but not below the mean
  // pressure N / L, down to a multiple of 10, plus 10; in double precision,
  // as the listing has always shown it. A quotient that is whole in
  // decimals (130 / 1.3 / 10 = 10) stays whole, wherever the binary 1.3
  // leaves it.
  double quotient = static_cast<double>(w.governing_ground_pressure) / 1.3;
  if (static_cast<double>(w.largest_mean_pressure) > quotient) {
    quotient = static_cast<double>(w.largest_mean_pressure);
  }
  const double tens = quotient / 10;
  const double required = static_cast<double>(decimal_integer_part(tens)) * 10 + 10;
  w.required_allowable_pressure = static_cast<float>(required);
  line("erf. zul. Sohlpressung DIN 1054   :" +
       using_text("#######    kN/m2", w.required_allowable_pressure));
  empty_lines(3);
}

}  // namespace

std::string not_met_line(const std::string& check, const statics_failures& failures) {
  const std::string reason =
      failures.stop == statics_stop::wall_height
          ? "H1 wuerde Wandhoehe erreichen"
          : "Abbruch nach " + std::to_string(statics_pass_bound) + " Durchlaeufen";
  return "*** " + check + " nicht erfuellt: " + reason + " ***";
}

void write_stability_body(wall_values& wall, const statics_failures& failures) {
  write_geometry(wall);
  write_loads(wall);
  write_line_loads(wall);
  write_sliding(wall, failures);
  write_load_cases(wall, failures);
  write_soil_values(wall);
}

void write_stability_report(retaining_wall_program& program) {
  open_result_files(program.texts, program.project, program.head, sketch_image::written);
  write_stability_body(program.wall, program.failures);
}

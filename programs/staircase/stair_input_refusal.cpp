#include "stair_input_refusal.h"

#include <algorithm>
#include <limits>

#include "input_refusal.h"
#include "landing_corbel_design.h"
#include "result_files.h"
#include "stair_cad_export.h"
#include "stair_input.h"
#include "stored_value.h"
#include "typed_value_checks.h"

namespace {

std::string length_words(const staircase_values& s) {
  return "Gesamt Laenge " + refused_value_text(s.stair_length) + " m";
}

std::string height_words(const staircase_values& s) {
  return "Gesamt Hoehe " + refused_value_text(s.stair_height) + " m";
}

bool below_normal(float value) { return value < std::numeric_limits<float>::min(); }

// Typed values that may be 0 (left to the completion's default) but not
// negative, in line order, with the bound and why.
struct not_negative_value {
  float staircase_values::*value;
  const char* reason;
};
constexpr char tread_reason[] =
    "mindestens 0 m, 0 ergaenzt das Programm: ein negativer Auftritt wird nicht bemessen";
constexpr char riser_reason[] =
    "mindestens 0 m, 0 ergaenzt das Programm: eine negative Steigung wird nicht bemessen";
constexpr char corbel_height_reason[] =
    "mindestens 0 m, 0 nimmt die Podesthoehe: eine negative Konsolhoehe wird nicht bemessen";
constexpr char corbel_length_reason[] =
    "mindestens 0 m, 0 nimmt 0.15 m: eine negative Konsollaenge wird nicht bemessen";
constexpr char load_reason[] = "mindestens 0 KN/m2: eine negative Last wuerde die Treppe entlasten";
constexpr not_negative_value not_negative_values[] = {
    {&staircase_values::tread_first, tread_reason},
    {&staircase_values::tread_general, tread_reason},
    {&staircase_values::tread_last, tread_reason},
    {&staircase_values::riser_first, riser_reason},
    {&staircase_values::riser_general, riser_reason},
    {&staircase_values::riser_last, riser_reason},
    {&staircase_values::corbel_height_bottom, corbel_height_reason},
    {&staircase_values::corbel_length_bottom, corbel_length_reason},
    {&staircase_values::corbel_height_top, corbel_height_reason},
    {&staircase_values::corbel_length_top, corbel_length_reason},
    {&staircase_values::stair_finish_load, load_reason},
    {&staircase_values::stair_soffit_load, load_reason},
};

}  // namespace

const input_refusal_values& stair_refusal() {
  static const input_refusal_values values{
      stair_input_name,
      "Die Treppe wird nicht berechnet.",
      {"ergebnis.001", "ergebnis.003", sketch_image_name, stair_cad_name}};
  return values;
}

std::vector<std::string> meaningless_input_lines(const staircase_program& program) {
  const staircase_values& s = program.stair;
  std::vector<std::string> lines;
  if (!(s.stair_length > 0)) {
    lines.push_back(length_words(s) + " ist unzulaessig: sie muss groesser als 0 sein.");
  }
  if (!(s.stair_height > 0)) {
    lines.push_back(height_words(s) + " ist unzulaessig: sie muss groesser als 0 sein.");
  }
  if (!(s.riser_count >= 3 && s.riser_count <= 100)) {
    lines.push_back("Anzahl der Steigungen " + refused_value_text(s.riser_count) +
                    " ist unzulaessig: erlaubt sind 3 bis 100.");
  } else if (!is_whole_count(s.riser_count)) {
    lines.push_back(not_whole_refusal(typed_line(program, &staircase_values::riser_count)));
  }
  for (const not_negative_value& rule : not_negative_values) {
    const labelled_number& typed = typed_line(program, rule.value);
    if (typed.value < 0) lines.push_back(typed_value_refusal(typed, rule.reason));
  }
  return lines;
}

std::vector<std::string> incomplete_profile_lines(const staircase_values& s,
                                                  const flight_completion& completion) {
  std::vector<std::string> lines;
  if (!completion.treads_complete || below_normal(s.tread_first) || below_normal(s.tread_general) ||
      below_normal(s.tread_last)) {
    lines.push_back(length_words(s) + " ist unzulaessig: Auftritte zu klein.");
  }
  if (!completion.risers_complete || below_normal(s.riser_first) || below_normal(s.riser_general) ||
      below_normal(s.riser_last)) {
    lines.push_back(height_words(s) + " ist unzulaessig: Steigungen zu klein.");
  }
  return lines;
}

std::vector<std::string> shallow_corbel_lines(const staircase_values& s) {
  const float depth = planned_landing_corbel_depth(s);
  if (stored(static_cast<real>(depth) - 5) > 0) return {};
  const std::string corbels = "Konsolhoehe Unten " + refused_value_text(s.corbel_height_bottom) +
                              " m, Oben " + refused_value_text(s.corbel_height_top) + " m";
  const bool from_corbels = std::min(s.corbel_height_bottom, s.corbel_height_top) > 0;
  if (from_corbels) {
    return {corbels + " ist unzulaessig:",
            "die Konsole muss hoeher als 5 cm sein (h' = h - 5 cm)."};
  }
  return {corbels + ",",
          "Podesthoehe Unten " + refused_value_text(s.landing_height_bottom) + " m, Oben " +
              refused_value_text(s.landing_height_top) + " m ist unzulaessig:",
          "die Podeste muessen im Mittel hoeher als 5 cm sein (h' = h - 5 cm)."};
}

std::vector<std::string> infinite_load_lines(const staircase_values& s) {
  return {length_words(s) + ", Treppenbelag " + refused_value_text(s.stair_finish_load) + " KN/m2,",
          "Unterdecke/Putz " + refused_value_text(s.stair_soffit_load) + " KN/m2, Nutzlast " +
              refused_value_text(s.stair_live_load) + " KN/m2:",
          "die Lasten werden unendlich gross."};
}

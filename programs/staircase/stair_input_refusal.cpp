/*
 * Turns unusable staircase input into German fault messages, each tied to the input line to be
 * corrected. The gather functions only append to the caller's fault list, so one pass can report
 * several faults. They belong to successive stages: the typed values first, then the completed
 * profile and the corbel depth, last the loads. Amounts come mostly from the working values in
 * program.stair, line numbers from typed_line, because completion may have replaced a typed 0.
 */
#include "stair_input_refusal.h"

#include <algorithm>
#include <limits>
#include <string>

#include "input_refusal.h"
#include "landing_corbel_design.h"
#include "refusal_texts.h"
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

// min() of a floating type is the smallest positive normal number, not the most negative one. So
// this is true for 0, for negative values and for subnormal ones, and false for NaN.
bool below_normal(float value) { return value < std::numeric_limits<float>::min(); }

// A fault on the line of `typed` with the message's own words.
void add_stair_fault(input_faults& faults, const labelled_number& typed,
                     const std::string& message) {
  add_line_fault(faults, stair_input_name, typed, message);
}

// Another line a message names: "Zeile 35", "(Zeile 35)", "Zeile 35 = 0".
std::string line_words(const labelled_number& typed) {
  return "Zeile " + std::to_string(typed.line_number);
}
std::string line_reference(const labelled_number& typed) {
  // GCC 12: a character before a text, not a literal (cmake/gcc12_work_arounds.md).
  return '(' + line_words(typed) + ')';
}
std::string zero_line(const labelled_number& typed) { return line_words(typed) + " = 0"; }

// The lines of one end's corbel height: a corbel line left 0 takes the
// landing's thickness, so the height the design takes was typed there.
struct typed_corbel_height {
  // Both members refer to entries of program.input_lines and copy nothing, so the struct must not
  // outlive the program it was built from.
  const labelled_number& corbel;
  const labelled_number& landing;
  // Tests the typed value, since the working corbel height may already hold the landing's
  // thickness and no longer show that the line was left 0.
  bool from_landing() const { return corbel.value == 0; }
  const labelled_number& typed() const { return from_landing() ? landing : corbel; }
};

// Typed values that may be 0 (left to the program's default: the minimum
// thickness, a completed tread or riser, the landing's corbel) but not
// negative, in line order, with the bound and why. A landing's thickness is
// the depth of its corbel where none is typed: a negative one would design
// a corbel with its sign.
struct not_negative_value {
  // Selects the input line through typed_line, so the member must also stand in the reading table
  // of stair_input.cpp.
  float staircase_values::*value;
  const char* reason;
};
constexpr char thickness_reason[] =
    "die Treppendicke darf nicht negativ sein, 0 nimmt die Mindestdicke L/30 + 3 cm";
constexpr char tread_reason[] =
    "mindestens 0 m, 0 ergaenzt das Programm: ein negativer Auftritt wird nicht bemessen";
constexpr char riser_reason[] =
    "mindestens 0 m, 0 ergaenzt das Programm: eine negative Steigung wird nicht bemessen";
constexpr char landing_reason[] = "mindestens 0 m: eine negative Podesthoehe wird nicht bemessen";
constexpr char corbel_height_reason[] =
    "mindestens 0 m, 0 nimmt die Podesthoehe: eine negative Konsolhoehe wird nicht bemessen";
constexpr char corbel_length_reason[] =
    "mindestens 0 m, 0 nimmt 0.15 m: eine negative Konsollaenge wird nicht bemessen";
constexpr char load_reason[] = "mindestens 0 KN/m2: eine negative Last wuerde die Treppe entlasten";
// The live load is left out because correct_live_load turns a negative one into its magnitude.
// Length, height and riser count have lower bounds of their own in gather_meaningless_input.
constexpr not_negative_value not_negative_values[] = {
    {&staircase_values::stair_thickness, thickness_reason},
    {&staircase_values::tread_first, tread_reason},
    {&staircase_values::tread_general, tread_reason},
    {&staircase_values::tread_last, tread_reason},
    {&staircase_values::riser_first, riser_reason},
    {&staircase_values::riser_general, riser_reason},
    {&staircase_values::riser_last, riser_reason},
    {&staircase_values::landing_height_bottom, landing_reason},
    {&staircase_values::corbel_height_bottom, corbel_height_reason},
    {&staircase_values::corbel_length_bottom, corbel_length_reason},
    {&staircase_values::landing_height_top, landing_reason},
    {&staircase_values::corbel_height_top, corbel_height_reason},
    {&staircase_values::corbel_length_top, corbel_length_reason},
    {&staircase_values::stair_finish_load, load_reason},
    {&staircase_values::stair_soffit_load, load_reason},
};

}  // namespace

// Built on the first call and kept until the program ends, so callers may hold the reference.
const input_refusal_values& stair_refusal() {
  static const input_refusal_values values{
      stair_input_name,
      "Die Treppe wird nicht berechnet.",
      {"ergebnis.001", "ergebnis.003", sketch_image_name, stair_cad_name}};
  return values;
}

void gather_meaningless_input(const staircase_program& program, input_faults& faults) {
  const staircase_values& s = program.stair;
  // Written as a negated comparison so that NaN is refused too; stair_length <= 0 would let it
  // pass.
  if (!(s.stair_length > 0)) {
    add_stair_fault(faults, typed_line(program, &staircase_values::stair_length),
                    length_words(s) + " ist unzulaessig: sie muss groesser als 0 sein.");
  }
  if (!(s.stair_height > 0)) {
    add_stair_fault(faults, typed_line(program, &staircase_values::stair_height),
                    height_words(s) + " ist unzulaessig: sie muss groesser als 0 sein.");
  }
  const labelled_number& risers = typed_line(program, &staircase_values::riser_count);
  // At most one fault falls on this line: 2.5 is refused by the range and never reaches the
  // whole-number test, while 16.4 passes the range and is refused there. The negation also catches
  // NaN.
  if (!(s.riser_count >= 3 && s.riser_count <= 100)) {
    add_stair_fault(faults, risers,
                    "Anzahl der Steigungen " + refused_value_text(s.riser_count) +
                        " ist unzulaessig: erlaubt sind 3 bis 100.");
  } else if (!is_whole_count(s.riser_count)) {
    add_value_fault(faults, stair_input_name, risers, not_whole_reason);
  }
  for (const not_negative_value& rule : not_negative_values) {
    const labelled_number& typed = typed_line(program, rule.value);
    // Strictly below 0, so a value left 0 passes and keeps its meaning of a default.
    if (typed.value < 0) add_value_fault(faults, stair_input_name, typed, rule.reason);
  }
}

void gather_incomplete_profile(const staircase_program& program,
                               const flight_completion& completion, input_faults& faults) {
  const staircase_values& s = program.stair;
  // The flag alone is not enough: a set may count as complete and still hold a tread that is 0,
  // negative or subnormal. The fault goes on the length's line because the treads share out the
  // length. Treads and risers are tested separately, so both faults can be gathered.
  if (!completion.treads_complete || below_normal(s.tread_first) || below_normal(s.tread_general) ||
      below_normal(s.tread_last)) {
    add_stair_fault(faults, typed_line(program, &staircase_values::stair_length),
                    length_words(s) + " ist unzulaessig: Auftritte zu klein.");
  }
  if (!completion.risers_complete || below_normal(s.riser_first) || below_normal(s.riser_general) ||
      below_normal(s.riser_last)) {
    add_stair_fault(faults, typed_line(program, &staircase_values::stair_height),
                    height_words(s) + " ist unzulaessig: Steigungen zu klein.");
  }
}

// Needs the state after the first completion: the working heights decide which message applies,
// the typed ones which lines it names.
void gather_shallow_corbel(const staircase_program& program, input_faults& faults) {
  const staircase_values& s = program.stair;
  const float depth = planned_landing_corbel_depth(s);
  // The depth is in centimetres here: 6 leaves 1 and returns, while 5 leaves 0 and is refused. The
  // difference is tested as stored, the form in which a later divisor would be too small. A NaN
  // depth does not return either.
  if (stored(static_cast<real>(depth) - 5) > 0) return;
  const typed_corbel_height bottom = {
      typed_line(program, &staircase_values::corbel_height_bottom),
      typed_line(program, &staircase_values::landing_height_bottom)};
  const typed_corbel_height top = {typed_line(program, &staircase_values::corbel_height_top),
                                   typed_line(program, &staircase_values::landing_height_top)};
  // Both working corbel heights must be above 0 for the smaller one to give the depth. If either
  // is not, the mean landing thickness gives it and the second message applies.
  const bool from_corbels = std::min(s.corbel_height_bottom, s.corbel_height_top) > 0;
  if (from_corbels) {
    // Each height where it was typed: the message on the bottom one's line.
    const std::string bottom_source =
        bottom.from_landing() ? " (Podesthoehe, da " + zero_line(bottom.corbel) + ")" : "";
    const std::string top_source = top.from_landing() ? "(Podesthoehe " + line_words(top.landing) +
                                                            ", da " + zero_line(top.corbel) + ")"
                                                      : line_reference(top.corbel);
    add_stair_fault(faults, bottom.typed(),
                    "Konsolhoehe Unten " + refused_value_text(s.corbel_height_bottom) + " m" +
                        bottom_source + ", Oben " + refused_value_text(s.corbel_height_top) +
                        " m " + top_source +
                        " ist unzulaessig: die Konsole muss hoeher als 5 cm sein (h' = h - 5 cm).");
    // Leaves here so that one shallow corbel gives one message, not a second one about the
    // landings.
    return;
  }
  // The landings give the depth: named first, with the corbel heights as
  // typed (0 leaves a corbel to its landing).
  add_stair_fault(faults, bottom.landing,
                  "Podesthoehe Unten " + refused_value_text(s.landing_height_bottom) + " m, Oben " +
                      refused_value_text(s.landing_height_top) + " m " +
                      line_reference(top.landing) + " ist unzulaessig bei Konsolhoehe Unten " +
                      refused_value_text(bottom.corbel.value) + " m " +
                      line_reference(bottom.corbel) + ", Oben " +
                      refused_value_text(top.corbel.value) + " m " + line_reference(top.corbel) +
                      ": die Podeste muessen im Mittel hoeher als 5 cm sein (h' = h - 5 cm).");
}

// Tests nothing itself and adds its fault on every call, so the caller must first have found a
// load, force or moment that is not finite.
void gather_infinite_loads(const staircase_program& program, input_faults& faults) {
  const staircase_values& s = program.stair;
  // Pairs the working value with the line it was typed on. The two can differ: once
  // correct_live_load has run, a live load typed as 0 is shown as 1.0.
  const auto load = [&](const char* name, float staircase_values::*value) {
    return std::string(name) + " " + refused_value_text(s.*value) + " KN/m2 " +
           line_reference(typed_line(program, value));
  };
  add_stair_fault(faults, typed_line(program, &staircase_values::stair_length),
                  length_words(s) + ", " +
                      load("Treppenbelag", &staircase_values::stair_finish_load) + ", " +
                      load("Unterdecke/Putz", &staircase_values::stair_soffit_load) + ", " +
                      load("Nutzlast", &staircase_values::stair_live_load) +
                      ": die Lasten werden unendlich gross.");
}

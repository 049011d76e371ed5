#include "bearing_refusal.h"

#include <string>

#include "bearing_files.h"
#include "bearing_input.h"
#include "input_readers.h"
#include "refusal_texts.h"
#include "result_files.h"
#include "rotation_class.h"
#include "typed_value_checks.h"
#include "written_decimal.h"

namespace {

// The nib above a notch keeps at least this height (cm).
const written_decimal least_nib_height = shortest_decimal(12.0);

void add_refusal(input_faults& faults, const labelled_number& typed, const std::string& reason) {
  add_value_fault(faults, bearing_input_name, typed, reason);
}

// A beam height that no beam end can have: below 0, or not above 0 under a
// notch (a beam height of 0 at a plain support is left out). True when it
// is refused: the notch's depth is then not judged against it.
bool refuse_beam_height(const labelled_number& beam, const labelled_number& notch,
                        input_faults& faults) {
  const std::string negative = "eine negative Traegerhoehe wird nicht bemessen";
  if (notch.value > 0 && !(beam.value > 0)) {
    const float least = stored_value(decimal(notch.value) + least_nib_height);
    add_refusal(faults, beam,
                "mindestens " + refused_value_text(least) + " cm bei der Ausklinkung von " +
                    refused_value_text(notch.value) + " cm (Zeile " +
                    std::to_string(notch.line_number) +
                    "): ueber der Ausklinkung muessen mindestens 12 cm bleiben, " +
                    (beam.value < 0 ? negative
                                    : "ohne Traegerhoehe (0) wird nur ohne Ausklinkung bemessen"));
    return true;
  }
  if (!(beam.value < 0)) return false;
  add_refusal(faults, beam, "mindestens 0 cm: " + negative);
  return true;
}

// A notch is a depth cut out of the beam end: 0 leaves the end plain, a
// negative one is no notch at all. Refused on its own line whatever the beam
// height, so that a mistyped sign does not design a plain support.
void refuse_negative_notch(const labelled_number& notch, input_faults& faults) {
  if (!(notch.value < 0)) return;
  add_refusal(faults, notch,
              "mindestens 0 cm (0 ohne Ausklinkung): eine Ausklinkung darf nicht negativ sein");
}

// A notch above 0 must leave at least 12 cm of the beam; the bound is
// formed from the decimals typed, so that 32.1 and 20.1 leave exactly 12.
void refuse_too_deep_notch(const labelled_number& notch, float beam_height, input_faults& faults) {
  const written_decimal largest = decimal(beam_height) - least_nib_height;
  if (!(notch.value > 0) || decimal(notch.value) <= largest) return;
  const std::string height = refused_value_text(beam_height);
  if (!(decimal(beam_height) > least_nib_height)) {
    add_refusal(faults, notch,
                "der Traeger ist nur " + height +
                    " cm hoch: ueber einer Ausklinkung muessen mindestens 12 cm bleiben, er wird "
                    "nur ohne Ausklinkung (0) bemessen");
    return;
  }
  add_refusal(faults, notch,
              "hoechstens " + refused_value_text(stored_value(largest)) + " cm: vom " + height +
                  " cm hohen Traeger bleiben ueber der Ausklinkung mindestens 12 cm, eine "
                  "kleinere Resthoehe wird nicht bemessen");
}

// The support must leave room for a bearing: W = (width - 5) x 10 and L =
// (length - 6) x 10 must be above 0 mm, as the side ratio L / W and every
// enlargement of a trial depend on them.
void refuse_support_without_room(const labelled_number& length, const labelled_number& width,
                                 input_faults& faults) {
  if (!(length.value > 6)) {
    add_line_fault(faults, bearing_input_name, length,
                   "Auflager - Laenge " + refused_value_text(length.value) +
                       " cm ist unzulaessig: sie muss groesser als 6 cm sein.");
  }
  if (!(width.value > 5)) {
    add_line_fault(faults, bearing_input_name, width,
                   "Auflager - Breite " + refused_value_text(width.value) +
                       " cm ist unzulaessig: sie muss groesser als 5 cm sein.");
  }
}

void refuse_rotation(const labelled_number& rotation, input_faults& faults) {
  const rotation_reading reading = read_rotation(rotation.value);
  if (rotation_within_classes(reading)) return;
  std::string how = "als ";
  std::string bound;
  switch (reading.unit) {
    case rotation_unit::radians:
      how += "Bogenmass gelesen";
      bound = "0.05 rad";
      break;
    case rotation_unit::degrees:
      how += "Grad gelesen";
      bound = "2.865 Grad (0.05 rad)";
      break;
    case rotation_unit::per_mille:
      how += "Promille gelesen (" + refused_value_text(reading.rotation) + " rad)";
      bound = "50 Promille (0.05 rad)";
      break;
  }
  add_refusal(faults, rotation,
              magnitude_reason(rotation, how + ": hoechstens " + bound +
                                             ", ein groesserer Drehwinkel wird nicht bemessen "
                                             "(Promille bis 4 als Bogenmass eingeben: 3 Promille "
                                             "= 0.003)"));
}

}  // namespace

const input_refusal_values& bearing_refusal() {
  static const input_refusal_values values{
      bearing_input_name,
      "Es wird kein Lager berechnet.",
      {"ergebnis.001", "ergebnis.003", bearing_cad_name, bearing_picture_name},
      {sketch_image_name}};
  return values;
}

void gather_refused_bearing_input(const bearing_typed_values& typed, input_faults& faults) {
  if (!refuse_beam_height(typed.beam_height, typed.notch_height, faults)) {
    refuse_too_deep_notch(typed.notch_height, typed.beam_height.value, faults);
  }
  refuse_negative_notch(typed.notch_height, faults);
  refuse_support_without_room(typed.support_length, typed.support_width, faults);
  refuse_rotation(typed.rotation_angle, faults);
}

void read_and_check_bearing_input(bearing_program& program) {
  refuse_unless_input_file_readable(bearing_refusal(), program.faults);
  read_bearing_input(program);
  // Format faults first: a faulty line reads as 0 and would give false
  // messages about the values below.
  refuse_input_if_faulty(bearing_refusal(), program.faults);
  input_faults refused;
  gather_refused_bearing_input(program.typed, refused);
  refuse_input_if_faulty(bearing_refusal(), refused);
  correct_bearing_input(program.bearing);
}

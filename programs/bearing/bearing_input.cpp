#include "bearing_input.h"

#include "input_file_head.h"
#include "input_readers.h"
#include "input_refusal.h"
#include "number_text.h"
#include "result_files.h"
#include "rotation_class.h"
#include "text_files.h"
#include "typed_value_checks.h"
#include "written_decimal.h"

namespace {

constexpr int input_file_number = data_file_number;

bool is_blank(char c) { return c == ' ' || c == '\t'; }

// The nib above a notch keeps at least this height (cm).
const written_decimal least_nib_height = shortest_decimal(12.0);

// A beam height that no beam end can have: below 0, or not above 0 under a
// notch (a beam height of 0 at a plain support is left out). The notch is
// then not judged on its own.
std::vector<std::string> beam_height_refusal(const labelled_number& beam,
                                             const labelled_number& notch) {
  const std::string negative = "eine negative Traegerhoehe wird nicht bemessen";
  if (notch.value > 0 && !(beam.value > 0)) {
    const float least = stored_value(decimal(notch.value) + least_nib_height);
    return {typed_value_refusal(
        beam, "mindestens " + refused_value_text(least) + " cm bei der Ausklinkung von " +
                  refused_value_text(notch.value) + " cm (Zeile " +
                  std::to_string(notch.line_number) +
                  "): ueber der Ausklinkung muessen mindestens 12 cm bleiben, " +
                  (beam.value < 0 ? negative
                                  : "ohne Traegerhoehe (0) wird nur ohne Ausklinkung "
                                    "bemessen"))};
  }
  if (beam.value < 0) return {typed_value_refusal(beam, "mindestens 0 cm: " + negative)};
  return {};
}

// A notch above 0 must leave at least 12 cm of the beam; the bound is
// formed from the decimals typed, so that 32.1 and 20.1 leave exactly 12.
std::vector<std::string> notch_refusal(const labelled_number& notch, float beam_height) {
  const written_decimal largest = decimal(beam_height) - least_nib_height;
  if (!(notch.value > 0) || decimal(notch.value) <= largest) return {};
  const std::string height = refused_value_text(beam_height);
  if (!(decimal(beam_height) > least_nib_height)) {
    return {typed_value_refusal(notch, "der Traeger ist nur " + height +
                                           " cm hoch: ueber einer Ausklinkung muessen mindestens "
                                           "12 cm bleiben, er wird nur ohne Ausklinkung (0) "
                                           "bemessen")};
  }
  return {typed_value_refusal(notch, "hoechstens " + refused_value_text(stored_value(largest)) +
                                         " cm: vom " + height +
                                         " cm hohen Traeger bleiben ueber der Ausklinkung "
                                         "mindestens 12 cm, eine kleinere Resthoehe wird nicht "
                                         "bemessen")};
}

std::vector<std::string> rotation_refusal(const labelled_number& rotation) {
  const rotation_reading reading = read_rotation(rotation.value);
  if (rotation_within_classes(reading)) return {};
  std::string how = rotation.value < 0 ? "Betrag als " : "als ";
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
  return {typed_value_refusal(rotation, how + ": hoechstens " + bound +
                                            ", ein groesserer Drehwinkel wird nicht bemessen "
                                            "(Promille bis 4 als Bogenmass eingeben: 3 Promille "
                                            "= 0.003)")};
}

void append(std::vector<std::string>& lines, const std::vector<std::string>& more) {
  lines.insert(lines.end(), more.begin(), more.end());
}

}  // namespace

std::string designation_of_line(const std::string& line) {
  std::size_t first = 0;
  while (first < line.size() && is_blank(line[first])) ++first;
  if (first < line.size() && line[first] == '"') {
    const std::size_t closing = line.find('"', first + 1);
    return line.substr(first + 1,
                       closing == std::string::npos ? std::string::npos : closing - first - 1);
  }
  std::size_t end = line.size();
  while (end > first && is_blank(line[end - 1])) --end;
  return line.substr(first, end - first);
}

const input_refusal_values& bearing_refusal() {
  static const input_refusal_values values{
      bearing_input_name,
      "Es wird kein Lager berechnet.",
      {"ergebnis.001", "ergebnis.003", sketch_image_name, bearing_cad_name, bearing_picture_name}};
  return values;
}

void read_bearing_input(bearing_program& program) {
  bearing_values& bearing = program.bearing;
  open_file(bearing_input_name, file_mode::reading, input_file_number);
  read_input_file_head(input_file_number, program.faults, program.head, program.lines);
  std::string dropped;
  read_required_line(input_file_number, program.faults, dropped);
  // Line 7 whole: a comma in an unquoted designation would otherwise leave
  // the rest of the line for the next value and shift every later one.
  std::string designation_line;
  read_required_line(input_file_number, program.faults, designation_line);
  bearing.support_designation = designation_of_line(designation_line);
  program.typed.beam_height = read_labelled_number(input_file_number, program.faults);
  bearing.beam_height = program.typed.beam_height.value;
  program.typed.notch_height = read_labelled_number(input_file_number, program.faults);
  bearing.notch_height = program.typed.notch_height.value;
  bearing.support_length = read_labelled_value(input_file_number, program.faults);
  bearing.support_width = read_labelled_value(input_file_number, program.faults);
  bearing.vertical_load = read_labelled_value(input_file_number, program.faults);
  bearing.horizontal_load = read_labelled_value(input_file_number, program.faults);
  program.typed.rotation_angle = read_labelled_number(input_file_number, program.faults);
  bearing.rotation_angle = program.typed.rotation_angle.value;
  close_file(input_file_number);
}

void correct_bearing_input(bearing_values& bearing) {
  if (bearing.notch_height < 0) bearing.notch_height = 0;
  take_magnitude_marked(bearing.vertical_load, bearing.vertical_load_corrected);
  take_magnitude_marked(bearing.horizontal_load, bearing.horizontal_load_corrected);
}

std::vector<std::string> meaningless_input_lines(const bearing_values& bearing) {
  // W = (width - 5) x 10 and L = (length - 6) x 10 must be above 0 mm: the
  // side ratio L / W and every enlargement of a trial depend on it.
  std::vector<std::string> lines;
  if (!(bearing.support_width > 5)) {
    lines.push_back("Auflager - Breite " + refused_value_text(bearing.support_width) +
                    " cm ist unzulaessig: sie muss groesser als 5 cm sein.");
  }
  if (!(bearing.support_length > 6)) {
    lines.push_back("Auflager - Laenge " + refused_value_text(bearing.support_length) +
                    " cm ist unzulaessig: sie muss groesser als 6 cm sein.");
  }
  return lines;
}

std::vector<std::string> refused_input_lines(const bearing_typed_values& typed,
                                             const bearing_values& bearing) {
  std::vector<std::string> lines = beam_height_refusal(typed.beam_height, typed.notch_height);
  if (lines.empty()) lines = notch_refusal(typed.notch_height, bearing.beam_height);
  append(lines, meaningless_input_lines(bearing));
  append(lines, rotation_refusal(typed.rotation_angle));
  return lines;
}

void read_and_check_bearing_input(bearing_program& program) {
  refuse_unless_input_file_readable(bearing_refusal(), program.faults);
  read_bearing_input(program);
  refuse_input_if_faulty(bearing_refusal(), program.faults);
  const std::vector<std::string> refused = refused_input_lines(program.typed, program.bearing);
  refuse_input_if_any(bearing_refusal(), refused);
  correct_bearing_input(program.bearing);
}

void select_working_material(bearing_program& program) {
  take_active_material_values(program.materials, program.working);
  bearing_values& bearing = program.bearing;
  bearing.beta_s = program.working.beta_s;
  bearing.beta_r = program.working.beta_r;
  bearing.concrete_class = program.materials.norm_code == norm_din_1045_88
                               ? program.materials.concrete_class_b
                               : program.materials.concrete_class_c;
}

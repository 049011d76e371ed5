#include "building_input_refusal.h"

#include "building_input.h"
#include "input_refusal.h"
#include "result_files.h"
#include "typed_value_checks.h"

namespace {

bool one_of(float value, std::initializer_list<float> allowed) {
  for (const float a : allowed) {
    if (value == a) return true;
  }
  return false;
}

// The least allowable soil pressure a single footing is designed for.
constexpr float least_soil_pressure = 50;

void check_count(std::vector<std::string>& lines, const labelled_number& typed, const char* label,
                 float count) {
  if (!is_whole_count(typed.value)) {
    lines.push_back(not_whole_refusal(typed));
  } else if (count > building_count_limit) {
    lines.push_back(std::string(label) + " " + refused_value_text(count) +
                    " ist unzulaessig: hoechstens 1000.");
  }
}

void check_upper_floor_height(std::vector<std::string>& lines, const labelled_number& height,
                              const labelled_number& count) {
  if (count.value > 0 && !(height.value > 0)) {
    lines.push_back(typed_value_refusal(
        height, "mit Obergeschossen (Zeile " + std::to_string(count.line_number) + ": " +
                    refused_value_text(count.value) +
                    ") muss H2 groesser als 0 m sein: ohne Hoehe entfielen die Obergeschosse"));
  }
}

void check_soil_pressure(std::vector<std::string>& lines, const labelled_number& typed) {
  if (typed.value > 0 && typed.value < least_soil_pressure) {
    lines.push_back(
        typed_value_refusal(typed, "unter 50 kN/m2 bemisst das Programm keine Einzelfundamente"));
  }
}

// The partition surcharge adds to the live load of the slabs over EG and
// OG; a negative one would design them for less than their typed loads.
void check_partition_load(std::vector<std::string>& lines, const labelled_number& typed) {
  if (typed.value < 0) {
    lines.push_back(typed_value_refusal(
        typed, "mindestens 0 kN/m2: ein negativer Zuschlag minderte die Deckenlasten"));
  }
}

}  // namespace

const input_refusal_values& building_refusal() {
  static const input_refusal_values values{building_input_name,
                                           "Das Gebaeude wird nicht berechnet.",
                                           {"ergebnis.001", "ergebnis.003", sketch_image_name}};
  return values;
}

std::vector<std::string> meaningless_input_lines(const building_program& p) {
  const building_values& b = p.building;
  const float quake_zone = p.section.quake_zone;
  std::vector<std::string> lines;
  check_count(lines, typed_input(p, input_at::axis_count), "Anzahl Achsen", b.axis_count);
  check_count(lines, typed_input(p, input_at::mid_axis_count), "Anzahl Mittel Achsen",
              b.mid_axis_count);
  check_upper_floor_height(lines, typed_input(p, input_at::storey_h_og),
                           typed_input(p, input_at::og_count));
  check_count(lines, typed_input(p, input_at::og_count), "Anzahl der Obergeschosse", b.og_count);
  check_soil_pressure(lines, typed_input(p, input_at::soil_pressure_allow));
  check_partition_load(lines, typed_input(p, input_at::partition_load));
  if (!one_of(b.wind_zone, {1, 2, 3, 4})) {
    lines.push_back("Windzone " + refused_value_text(b.wind_zone) +
                    " ist unzulaessig: erlaubt sind 1 bis 4.");
  }
  if (!(quake_zone < 0) && !one_of(quake_zone, {0, 1, 2, 3})) {
    lines.push_back("ERDBEBENZONE " + refused_value_text(quake_zone) +
                    " ist unzulaessig: erlaubt sind 0 bis 3, negativ ohne Erdbeben.");
  }
  return lines;
}

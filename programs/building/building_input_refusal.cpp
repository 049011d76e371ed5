#include "building_input_refusal.h"

#include "building_arithmetic.h"
#include "building_input.h"
#include "input_refusal.h"
#include "result_files.h"

namespace {

bool one_of(float value, std::initializer_list<float> allowed) {
  for (const float a : allowed) {
    if (value == a) return true;
  }
  return false;
}

void check_count(std::vector<std::string>& lines, const char* label, float count) {
  if (count > building_count_limit) {
    lines.push_back(std::string(label) + " " + refused_value_text(count) +
                    " ist unzulaessig: hoechstens 1000.");
  }
}

void check_live_load(std::vector<std::string>& lines, const char* floor, float live,
                     float partition) {
  if (wide(live) + wide(partition) < 0) {
    lines.push_back(std::string("Nutzlast ") + floor + " " + refused_value_text(live) +
                    " + Trennwandzuschlag " + refused_value_text(partition) +
                    " kN/m2 ist negativ.");
  }
}

}  // namespace

const input_refusal_values& building_refusal() {
  static const input_refusal_values values{building_input_name,
                                           "Das Gebaeude wird nicht berechnet.",
                                           {"ergebnis.001", "ergebnis.003", sketch_image_name}};
  return values;
}

std::vector<std::string> meaningless_input_lines(const building_values& b, float quake_zone) {
  std::vector<std::string> lines;
  check_count(lines, "Anzahl Achsen", b.axis_count);
  check_count(lines, "Anzahl Mittel Achsen", b.mid_axis_count);
  check_count(lines, "Anzahl der Obergeschosse", b.og_count);
  if (!(quake_zone < 0) && !one_of(quake_zone, {0, 1, 2, 3})) {
    lines.push_back("ERDBEBENZONE " + refused_value_text(quake_zone) +
                    " ist unzulaessig: erlaubt sind 0 bis 3, negativ ohne Erdbeben.");
  }
  if (!one_of(b.wind_zone, {1, 2, 3, 4})) {
    lines.push_back("Windzone " + refused_value_text(b.wind_zone) +
                    " ist unzulaessig: erlaubt sind 1 bis 4.");
  }
  check_live_load(lines, "EG", b.live_eg, b.partition_load);
  if (b.og_count > 0) check_live_load(lines, "OG", b.live_og, b.partition_load);
  return lines;
}

void refuse_building_input(const std::vector<std::string>& message_lines) {
  refuse_input(building_refusal(), message_lines);
}

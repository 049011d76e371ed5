#include "building_input_refusal.h"

#include "building_input.h"
#include "refusal_texts.h"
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

// A refusal of the value on `typed`'s line in words of its own.
void add_fault(input_faults& faults, const labelled_number& typed, const std::string& message) {
  add_line_fault(faults, building_input_name, typed, message);
}

// "VALUE - reason" on `typed`'s line.
void add_reason(input_faults& faults, const labelled_number& typed, const std::string& reason) {
  add_value_fault(faults, building_input_name, typed, reason);
}

void check_count(input_faults& faults, const labelled_number& typed, const char* label,
                 float count) {
  if (!is_whole_count(typed.value)) {
    add_reason(faults, typed, not_whole_reason);
  } else if (count > building_count_limit) {
    add_fault(faults, typed,
              std::string(label) + " " + refused_value_text(count) +
                  " ist unzulaessig: hoechstens 1000.");
  }
}

void check_upper_floor_height(input_faults& faults, const labelled_number& height,
                              const labelled_number& count) {
  if (count.value > 0 && !(height.value > 0)) {
    add_reason(faults, height,
               "mit Obergeschossen (Zeile " + std::to_string(count.line_number) + ": " +
                   refused_value_text(count.value) +
                   ") muss H2 groesser als 0 m sein: ohne Hoehe entfielen die Obergeschosse");
  }
}

void check_soil_pressure(input_faults& faults, const labelled_number& typed) {
  if (typed.value > 0 && typed.value < least_soil_pressure) {
    add_reason(faults, typed, "unter 50 kN/m2 bemisst das Programm keine Einzelfundamente");
  }
}

// The partition surcharge adds to the live load of the slabs over EG and
// OG; a negative one would design them for less than their typed loads.
void check_partition_load(input_faults& faults, const labelled_number& typed) {
  if (typed.value < 0) {
    add_reason(faults, typed,
               "mindestens 0 kN/m2: ein negativer Zuschlag minderte die Deckenlasten");
  }
}

void check_wind_zone(input_faults& faults, const labelled_number& typed) {
  if (!one_of(typed.value, {1, 2, 3, 4})) {
    add_fault(faults, typed,
              "Windzone " + refused_value_text(typed.value) +
                  " ist unzulaessig: erlaubt ist eine ganze Zahl von 1 bis 4.");
  }
}

// Below 0 means no earthquake design and stays.
void check_quake_zone(input_faults& faults, const labelled_number& typed) {
  if (!(typed.value < 0) && !one_of(typed.value, {0, 1, 2, 3})) {
    add_fault(faults, typed,
              "ERDBEBENZONE " + refused_value_text(typed.value) +
                  " ist unzulaessig: erlaubt ist eine ganze Zahl von 0 bis 3, negativ ohne "
                  "Erdbeben.");
  }
}

}  // namespace

const input_refusal_values& building_refusal() {
  static const input_refusal_values values{building_input_name,
                                           "Das Gebaeude wird nicht berechnet.",
                                           {"ergebnis.001", "ergebnis.003", sketch_image_name}};
  return values;
}

input_faults meaningless_input_faults(const building_program& p) {
  const building_values& b = p.building;
  input_faults faults;
  check_count(faults, typed_input(p, input_at::axis_count), "Anzahl Achsen", b.axis_count);
  check_count(faults, typed_input(p, input_at::mid_axis_count), "Anzahl Mittel Achsen",
              b.mid_axis_count);
  check_upper_floor_height(faults, typed_input(p, input_at::storey_h_og),
                           typed_input(p, input_at::og_count));
  check_count(faults, typed_input(p, input_at::og_count), "Anzahl der Obergeschosse", b.og_count);
  check_soil_pressure(faults, typed_input(p, input_at::soil_pressure_allow));
  check_partition_load(faults, typed_input(p, input_at::partition_load));
  check_wind_zone(faults, typed_input(p, input_at::wind_zone));
  check_quake_zone(faults, typed_input(p, input_at::quake_zone));
  return faults;
}

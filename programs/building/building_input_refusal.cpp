#include "building_input_refusal.h"

#include <string>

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

// A size, count or height of the grid, the members, the storeys, the
// footings or the slabs has no direction: a negative one is refused on its
// line rather than set to the least value, which would design far less than
// typed. `zero_meaning` says what 0 means on that line, where it means
// something ("0 = keine"). Whether it refused.
bool refuse_negative(input_faults& faults, const labelled_number& typed,
                     const char* zero_meaning = nullptr) {
  if (!(typed.value < 0)) return false;
  std::string reason = "darf nicht negativ sein";
  if (zero_meaning != nullptr) reason += std::string(" (") + zero_meaning + ")";
  add_reason(faults, typed, reason);
  return true;
}

// A count as typed; where a rule of the grid made another count of it, the
// rule (`rule_words`, "mit A2 = 0 (Zeile 11)") and its result follow, so
// the message shows what was typed and what the bound was held against.
std::string count_text(const labelled_number& typed, float count, const std::string& rule_words) {
  std::string text = refused_value_text(typed.value);
  if (count != typed.value && !rule_words.empty()) {
    text += " (" + rule_words + ": " + refused_value_text(count) + ")";
  }
  return text;
}

// A count that is not whole, negative or, after the rules, above 1000.
void check_count(input_faults& faults, const labelled_number& typed, const char* label, float count,
                 const char* zero_meaning = nullptr, const std::string& rule_words = "") {
  if (!is_whole_count(typed.value)) {
    add_reason(faults, typed, not_whole_reason);
  } else if (!refuse_negative(faults, typed, zero_meaning) && count > building_count_limit) {
    add_fault(faults, typed,
              std::string(label) + " " + count_text(typed, count, rule_words) +
                  " ist unzulaessig: hoechstens 1000.");
  }
}

// Upper floors need their height; without them a negative height is
// refused like any other.
void check_upper_floor_height(input_faults& faults, const labelled_number& height,
                              const labelled_number& count) {
  if (count.value > 0 && !(height.value > 0)) {
    add_reason(faults, height,
               "mit Obergeschossen (Zeile " + std::to_string(count.line_number) + ": " +
                   refused_value_text(count.value) +
                   ") muss H2 groesser als 0 m sein: ohne Hoehe entfielen die Obergeschosse");
  } else {
    refuse_negative(faults, height);
  }
}

void check_soil_pressure(input_faults& faults, const labelled_number& typed) {
  if (typed.value > 0 && typed.value < least_soil_pressure) {
    add_reason(faults, typed, "unter 50 kN/m2 bemisst das Programm keine Einzelfundamente");
  } else {
    refuse_negative(faults, typed, "0 = ohne Fundamente");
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

// -1 is the one code for no earthquake design. Any other negative is
// refused: "-3" is more likely zone 3 mistyped than a building without
// earthquake, and would design without it, unmarked.
void check_quake_zone(input_faults& faults, const labelled_number& typed) {
  if (typed.value < 0) {
    if (typed.value != -1) add_reason(faults, typed, "nur -1 (ohne Erdbeben) oder 0 bis 3");
  } else if (!one_of(typed.value, {0, 1, 2, 3})) {
    add_fault(faults, typed,
              "ERDBEBENZONE " + refused_value_text(typed.value) +
                  " ist unzulaessig: erlaubt ist eine ganze Zahl von 0 bis 3, -1 ohne "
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
  const auto typed = [&p](input_at at) -> const labelled_number& { return typed_input(p, at); };
  using v = input_at;
  input_faults faults;
  // The grid; two middle spacings become the outer ones where A2 is 0.
  refuse_negative(faults, typed(v::axis_a1));
  check_count(faults, typed(v::axis_count), "Anzahl Achsen", b.axis_count);
  refuse_negative(faults, typed(v::axis_a2));
  refuse_negative(faults, typed(v::axis_a3));
  const labelled_number& a2 = typed(v::axis_a2);
  check_count(faults, typed(v::mid_axis_count), "Anzahl Mittel Achsen", b.mid_axis_count, nullptr,
              "mit A2 = " + refused_value_text(a2.value) + " (Zeile " +
                  std::to_string(a2.line_number) + ")");
  // The columns, the walls and the storeys.
  for (const v at : {v::col_outer_sx, v::col_outer_sy, v::col_inner_sx, v::col_inner_sy, v::wall_sx,
                     v::wall_sy, v::storey_h_eg}) {
    refuse_negative(faults, typed(at));
  }
  check_upper_floor_height(faults, typed(v::storey_h_og), typed(v::og_count));
  check_count(faults, typed(v::og_count), "Anzahl der Obergeschosse", b.og_count,
              "0 = keine Obergeschosse");
  refuse_negative(faults, typed(v::storey_h_dg), "0 = kein DG");
  // The footings and the slabs.
  refuse_negative(faults, typed(v::found_h_outer));
  refuse_negative(faults, typed(v::found_h_inner));
  check_soil_pressure(faults, typed(v::soil_pressure_allow));
  for (const v at :
       {v::slab_h_eg, v::slab_hv_eg, v::slab_h_og, v::slab_hv_og, v::slab_h_dg, v::slab_hv_dg}) {
    const bool thickening = at == v::slab_hv_eg || at == v::slab_hv_og || at == v::slab_hv_dg;
    refuse_negative(faults, typed(at), thickening ? "0 = keine" : nullptr);
  }
  // The loads and the zones.
  check_partition_load(faults, typed(v::partition_load));
  check_wind_zone(faults, typed(v::wind_zone));
  check_quake_zone(faults, typed(v::quake_zone));
  return faults;
}

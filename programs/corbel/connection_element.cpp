#include "connection_element.h"

#include <array>

#include "arithmetic.h"
#include "corbel_arithmetic.h"
#include "number_text.h"
#include "text_files.h"

namespace {

// The five element types (Halfen HBT catalogue): the height that selects
// each, the line load one row carries at tau02 = 1.8 MN/m2 and the limits
// of lue for the bar spacings.
struct hbt_type_row {
  float type;
  float from_height;          // cm, chosen from this height on
  double line_load_capacity;  // kN/m
  float lue_upper;            // cm, lue is limited to this
  float lue_spacing_15;       // cm, spacing 15 up to this lue
  float lue_spacing_20;       // cm, spacing 20 up to this lue, else 25
};

constexpr std::array<hbt_type_row, 5> hbt_capacity_table = {{
    {80, 0, 38.7, 23, 13, 18},
    {120, 14, 54.9, 23, 13, 18},
    {150, 17, 67.5, 28, 18, 23},
    {190, 20, 83.7, 50, 40, 45},
    {220, 24, 99.9, 50, 40, 45},
}};

// The shortest lue of each spacing, the same for every type.
struct spacing_row {
  float spacing;    // cm
  float lue_least;  // cm, a shorter lue is raised by 1
};
constexpr std::array<spacing_row, 3> spacing_rows = {{{15, 13}, {20, 18}, {25, 23}}};

// Least b1 by the element bar (mm -> cm).
struct bar_row {
  float ds;        // mm
  float b1_least;  // cm
};
constexpr std::array<bar_row, 3> bar_rows = {{{8, 20}, {10, 25}, {12, 30}}};

const hbt_type_row& type_row_for(float height) {
  const hbt_type_row* chosen = &hbt_capacity_table[0];
  for (const hbt_type_row& row : hbt_capacity_table) {
    if (height >= row.from_height) chosen = &row;
  }
  return *chosen;
}

void drop(corbel_element_values& e) {
  e.hbt_type = 0;
  e.hbt_spacing = 0;
  e.hbt_lue = 0;
  e.hbt_h = 0;
  e.hbt_rows = 0;
}

// Height of the element h by the column width SB, 10 to 100 cm.
float element_h_for(float sb) {
  const real width = sb;
  float h = stored(width - 5);
  if (sb > 40) h = stored(width - 7);
  if (sb > 60) h = stored(width - 10);
  if (h < 10) h = 10;
  if (h > 100) h = 100;
  return h;
}

float b1_for(const corbel_element_values& e) {
  float b1 = stored(static_cast<real>(e.hbt_b1_gross) - static_cast<real>(e.hbt_h) / 2);
  if (b1 < e.hbt_b1_min) b1 = e.hbt_b1_min;
  const float type_height = stored(static_cast<real>(e.hbt_type) / 10);
  if (b1 < type_height) b1 = type_height;
  if (b1 < 10) b1 = 10;
  if (b1 > 100) b1 = 100;
  for (const bar_row& row : bar_rows) {
    if (e.hbt_ds == row.ds && b1 < row.b1_least) b1 = row.b1_least;
  }
  return b1;
}

}  // namespace

float in_millimetres(float cm) { return stored(static_cast<real>(cm) * 10); }

void size_connection_element(const corbel_input& in, float corbel_length, float corbel_tau_02,
                             float loop_steel_required, corbel_element_values& e) {
  const real width_m = static_cast<real>(in.corbel_width_kb) / 100;
  e.hbt_line_load = stored(static_cast<real>(in.load_f) / width_m);
  e.hbt_steel_per_m = stored(static_cast<real>(loop_steel_required) / width_m);
  e.hbt_steel_per_m = stored(static_cast<real>(e.hbt_steel_per_m) * 1.25);
  e.hbt_height = in.corbel_height_h1;
  if (in.haunch_height_h2 >= 5) {
    e.hbt_haunch_share = stored(static_cast<real>(in.haunch_height_h2) / 5);
    if (e.hbt_haunch_share < 2) e.hbt_haunch_share = 2;
    e.hbt_height =
        stored(static_cast<real>(in.corbel_height_h1) + static_cast<real>(e.hbt_haunch_share));
  }
  if (e.hbt_height < 12 || in.column_width_sb < 14 || in.corbel_width_kb < 40) return;

  const hbt_type_row& row = type_row_for(e.hbt_height);
  e.hbt_type = row.type;
  e.hbt_rows =
      stored(integer_part(static_cast<real>(e.hbt_height) / (static_cast<real>(e.hbt_type) / 10)));
  if (e.hbt_rows < 1) e.hbt_rows = 1;
  e.hbt_line_load = stored(static_cast<real>(e.hbt_line_load) / e.hbt_rows);
  e.hbt_concrete_factor = stored(static_cast<real>(corbel_tau_02) / 1.8 * 1.01);
  if (e.hbt_line_load > static_cast<real>(e.hbt_concrete_factor) * row.line_load_capacity) {
    drop(e);
    return;
  }

  e.hbt_lue = stored(static_cast<real>(corbel_length) - 3);
  if (e.hbt_lue < 5) e.hbt_lue = 5;
  if (e.hbt_lue > row.lue_upper) e.hbt_lue = row.lue_upper;
  e.hbt_spacing = 25;
  if (e.hbt_lue <= row.lue_spacing_20) e.hbt_spacing = 20;
  if (e.hbt_lue <= row.lue_spacing_15) e.hbt_spacing = 15;
  for (const spacing_row& s : spacing_rows) {
    if (e.hbt_spacing == s.spacing && e.hbt_lue < s.lue_least) {
      e.hbt_lue = stored(static_cast<real>(e.hbt_lue) + 1);
    }
  }
  if (static_cast<real>(corbel_length) - 4 - static_cast<real>(e.hbt_lue) > 9) {
    e.hbt_extra_stirrup_code = extra_stirrups_needed;
  }
  e.hbt_h = element_h_for(in.column_width_sb);

  // Bars per metre in one extended expression: 1 / 0.20 is 5 here, where a
  // 32-bit 0.2 would give 4.99... and so 4 bars.
  const real bars_per_m = integer_part(1 / (static_cast<real>(e.hbt_spacing) / 100));
  e.hbt_bar_area = stored(static_cast<real>(e.hbt_steel_per_m) / bars_per_m);
  if (e.hbt_bar_area > 1.13) {
    drop(e);
    return;
  }
  // 1.13, 0.79 and 0.5 cm2: bars of 12, 10 and 8 mm.
  e.hbt_ds = 12;
  if (e.hbt_bar_area < 0.79) e.hbt_ds = 10;
  if (e.hbt_bar_area < 0.5) e.hbt_ds = 8;

  e.hbt_depth_share =
      stored((static_cast<real>(in.corbel_height_h1) + static_cast<real>(in.haunch_height_h2)) *
             1.25 / static_cast<real>(e.hbt_rows));
  e.hbt_b1_gross = stored(
      integer_part((static_cast<real>(e.hbt_type) + 20 * static_cast<real>(e.hbt_ds)) / 10) + 1);
  if (e.hbt_depth_share > e.hbt_b1_gross) e.hbt_b1_gross = e.hbt_depth_share;
  e.hbt_b1_min = stored(
      integer_part((static_cast<real>(e.hbt_type) + 10 * static_cast<real>(e.hbt_ds)) / 10) + 1);
  e.hbt_b1 = b1_for(e);
}

void write_connection_element(const corbel_element_values& e) {
  if (e.hbt_type == 0) return;
  const auto mm = [](float cm) { return number_item(in_millimetres(cm)); };
  write_line(result_channel, "");
  write_line(result_channel, "    Alternative: Halfen Bewehrungsanschluss Typ HBT");
  write_line(result_channel, "    " + std::string(47, '-'));
  write_line(result_channel, "    HBT" + number_item(e.hbt_type) + "-" + number_item(e.hbt_ds) +
                                 "/" + number_item(e.hbt_spacing) + " Buegel Typ 7  b1=" +
                                 mm(e.hbt_b1) + "lue=" + mm(e.hbt_lue) + "h=" + mm(e.hbt_h) + "mm");
  if (e.hbt_extra_stirrup_code == extra_stirrups_needed) {
    write_line(result_channel, "    Zusaetzliche Buegel im nachtraeglichen Querschnitt erf.");
  }
  if (e.hbt_rows > 1) {
    write_line(result_channel,
               "    Ausfuehrung" + number_item(e.hbt_rows) + "* untereinander anordnen.");
  }
}

void connection_element_alternative(corbel_program& p) {
  size_connection_element(p.input, p.report.corbel_length, p.material.corbel_tau_02,
                          p.loops.loop_steel_required, p.element);
  write_connection_element(p.element);
}

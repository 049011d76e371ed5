#include "bearing_strip.h"

#include "arithmetic.h"
#include "number_text.h"
#include "result_files.h"
#include "stored_value.h"
#include "text_files.h"

namespace {

void line(const std::string& text) { write_line(result_channel, text); }

// Strip widths by the support force, tested in order; the first range
// that holds decides, below the last one the 50 mm strip.
struct strip_width_row {
  double force;         // kN/m, lower bound of the range
  bool bound_included;  // F >= force, else F > force
  float width;          // mm
};
constexpr strip_width_row strip_width_table[] = {
    {175, true, 250},
    {100, true, 200},
    {60, true, 150},
    {30, false, 100},
};
constexpr float narrowest_strip = 50;

// Insulation of the 10 mm strip by its rounded pressure (N/mm2), the
// manufacturer's figures as they stand: not monotonic over the pressure.
enum class pressure_test { at_most, equal, below };
struct insulation_row {
  pressure_test test;
  double pressure;  // N/mm2, compared as a 32-bit value
  const char* text_60;
  const char* text_100;
};
constexpr char no_insulation[] = "! Keine nenneswerte Isolierwirkung moeglich !";
constexpr insulation_row insulation_table[] = {
    {pressure_test::at_most, 1.0, "von ca 2 dB  -> entspricht einer Isolierwirkung von ca 20%",
     "von ca 13 dB  -> entspricht einer Isolierwirkung von ca 80%"},
    {pressure_test::at_most, 0.9, "von ca 6 dB  -> entspricht einer Isolierwirkung von ca 50%",
     "von ca 17 dB  -> entspricht einer Isolierwirkung von ca 80%"},
    {pressure_test::at_most, 0.8, "von ca 11 dB  -> entspricht einer Isolierwirkung von ca 70%",
     "von ca 20 dB  -> entspricht einer Isolierwirkung von ca 90%"},
    {pressure_test::at_most, 0.7, "von ca 13 dB  -> entspricht einer Isolierwirkung von ca 75%",
     "von ca 21 dB  -> entspricht einer Isolierwirkung von ca 90%"},
    {pressure_test::at_most, 0.6, "von ca 14 dB  -> entspricht einer Isolierwirkung von ca 80%",
     "von ca 23 dB  -> entspricht einer Isolierwirkung von ca 90%"},
    {pressure_test::at_most, 0.5, "von ca 15 dB  -> entspricht einer Isolierwirkung von ca 80%",
     "von ca 24 dB  -> entspricht einer Isolierwirkung von ca 90%"},
    {pressure_test::at_most, 0.4, "von ca 17 dB  -> entspricht einer Isolierwirkung von ca 80%",
     "von ca 25 dB  -> entspricht einer Isolierwirkung von ca 90%"},
    {pressure_test::at_most, 0.3, "von ca 16 dB  -> entspricht einer Isolierwirkung von ca 80%",
     "von ca 24 dB  -> entspricht einer Isolierwirkung von ca 90%"},
    {pressure_test::at_most, 0.2, "von ca 14 dB  -> entspricht einer Isolierwirkung von ca 75%",
     "von ca 22 dB  -> entspricht einer Isolierwirkung von ca 90%"},
    {pressure_test::equal, 0.1, "von ca 10 dB  -> entspricht einer Isolierwirkung von ca 70%",
     "von ca 20 dB  -> entspricht einer Isolierwirkung von ca 85%"},
    {pressure_test::below, 0.1, no_insulation, no_insulation},
};

bool holds(const insulation_row& row, float pressure) {
  const float bound = stored(row.pressure);
  switch (row.test) {
    case pressure_test::at_most:
      return pressure <= bound;
    case pressure_test::equal:
      return pressure == bound;
    case pressure_test::below:
      return pressure < bound;
  }
  return false;
}

// The corbel design works with the longer corbel at both ends, but the
// strip lies on each corbel as it is: each listed length is tested, and
// each one below the limit is lengthened. The other keeps the length the
// design left, which is its own, the longer one.
void lengthen_short_corbels(staircase_values& s, const corbel_lengths& listed) {
  const float limit = corbel_length_limit(s.strip_width);
  const float lengthened = lengthened_corbel_length(s.strip_width);
  if (listed.bottom < limit) s.corbel_length_bottom = lengthened;
  if (listed.top < limit) s.corbel_length_top = lengthened;
}

bool corbel_too_short(const corbel_lengths& listed, float strip_width) {
  const float limit = corbel_length_limit(strip_width);
  return listed.bottom < limit || listed.top < limit;
}

void write_strip_lines(const staircase_values& s) {
  write_text(result_channel, "Typ LMW LAGERBAND C Dicke 10 mm Breite");
  write_number(result_channel, s.strip_width);
  line(using_text("mm bei ##.## N/mm2", s.strip_pressure) + " ->");
  line(s.dash_ruler_66);
  line("bei einer Erregerfrequenz von  60 Hz eine Koerperschalldaemmung");
  line(s.insulation_text_60);
  line("bei einer Erregerfrequenz von 100 Hz eine Koerperschalldaemmung");
  line(s.insulation_text_100);
}

}  // namespace

float strip_width_for(float support_force) {
  for (const strip_width_row& row : strip_width_table) {
    const bool in_range =
        row.bound_included ? support_force >= row.force : support_force > row.force;
    if (in_range) return row.width;
  }
  return narrowest_strip;
}

float corbel_length_limit(float strip_width) {
  return stored(static_cast<real>(strip_width) / 1000 + 0.05);
}

float lengthened_corbel_length(float strip_width) {
  return stored(static_cast<real>(strip_width) / 1000 + 0.06);
}

float rounded_strip_pressure(float raw_pressure) {
  // Half up in double precision; a pressure whose exact decimal sum is a
  // whole number of tenths (0.25 + 0.05) takes that tenth.
  const double tenths =
      static_cast<double>(decimal_integer_part((static_cast<double>(raw_pressure) + 0.05) * 10));
  return static_cast<float>(tenths / 10);
}

insulation_texts insulation_for(float strip_pressure) {
  insulation_texts texts{no_insulation, no_insulation};
  for (const insulation_row& row : insulation_table) {
    if (holds(row, strip_pressure)) texts = {row.text_60, row.text_100};
  }
  return texts;
}

corbel_lengths listed_corbel_lengths(const staircase_values& stair) {
  return {stair.corbel_length_bottom, stair.corbel_length_top};
}

pass_end mounting_bearing_strip(staircase_program& program, const corbel_lengths& listed,
                                bool restart_allowed) {
  staircase_values& s = program.stair;
  s.dash_ruler_66 = program.texts.ruler_66;
  for (const char* heading : {"", " ", " ", "MONTAGELAGER", "============"}) line(heading);
  s.strip_width = strip_width_for(s.support_force);
  if (corbel_too_short(listed, s.strip_width)) {
    if (restart_allowed) {
      // corbel_restart: the listing of this pass is closed and the next
      // pass writes it anew with the longer corbels.
      close_result_file(program.texts, program.project);
      lengthen_short_corbels(s, listed);
      return pass_end::restart;
    }
    // Only a corbel that the geometry completion resets in every pass (no
    // corbel and no landing at one end) is still short after lengthening.
    line(corbel_still_short_line);
  }
  s.strip_pressure = stored(static_cast<real>(s.support_force_g_half_q) * 1000 /
                            (static_cast<real>(s.strip_width) * 900));
  s.strip_pressure = rounded_strip_pressure(s.strip_pressure);
  const insulation_texts insulation = insulation_for(s.strip_pressure);
  s.insulation_text_60 = insulation.at_60_hz;
  s.insulation_text_100 = insulation.at_100_hz;
  write_strip_lines(s);
  return pass_end::last_pass;
}

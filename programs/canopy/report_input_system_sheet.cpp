#include "report_input_system_sheet.h"

#include <array>

#include "canopy_arithmetic.h"
#include "canopy_system.h"
#include "corrected_input_mark.h"
#include "listing_lines.h"
#include "number_text.h"
#include "result_files.h"
#include "system_picture.h"
#include "text_files.h"

namespace {

void line(const std::string& text) { write_line(result_channel, text); }
void text(const std::string& text) { write_text(result_channel, text); }

// An input line: the value by its template, and the mark of a corrected
// typed value after one blank.
void input_line(const char* pattern, float value, bool corrected) {
  line(with_corrected_mark(using_text(pattern, value), corrected));
}

// The height's line has its mark after the label, inside the 45 columns
// before the number field.
void suspension_height_line(float height, bool corrected) {
  std::string label = with_corrected_mark("Hoehe der Abhaengung", corrected);
  label.resize(45, ' ');
  line(label + using_text("##.## m", height));
}

// Input echo: every template is 52 characters with its field at column 46,
// so that each type gives ten lines before the system block.
void write_input_block(const canopy_values& c) {
  const float type = c.canopy_system_type;
  line("STAHL - VORDACH - KONSTRUKTIONEN");
  line(std::string(32, '='));
  line("Eingabedaten System und Belastung");
  line(std::string(33, '='));
  const canopy_input_marks& corrected = c.corrected;
  input_line("Achsabstand der Vordachtraeger bzw. Stuetzen ##.## m", c.bay_spacing,
             corrected.bay_spacing);
  input_line("Anzahl der betrachteten Felder               ##     ", c.bay_count,
             corrected.bay_count);
  input_line("Laenge der Vordachtraeger                    ##.## m", c.canopy_beam_length,
             corrected.canopy_beam_length);
  if (is_suspended_system(type)) {
    suspension_height_line(c.suspension_height, corrected.suspension_height);
    line(using_text("Winkel der Zugstange                         ##.#   ", c.rod_angle_degrees));
  }
  if (type == 2 || type == 5) line("Mit Randpfetten ohne Mittelpfette.");
  if (type == 3 || type == 6) line("Mit Randpfetten und Mittelpfette.");
  if (!is_suspended_system(type)) write_blank_lines(2);
  if (!has_edge_purlins(type)) write_blank_lines(1);
}

// The system line of each type. The corrected input gives exactly one
// type, so exactly one line is written.
struct system_line_row {
  float canopy_system_type;
  const char* text;
};

constexpr std::array<system_line_row, 6> system_lines = {{
    {1, "   Typ 1  freier Kragtraeger ohne Pfetten."},
    {2, "   Typ 2  freier Kragtraeger ohne Mittelpfette."},
    {3, "   Typ 3  freier Kragtraeger mit Mittelpfette."},
    {4, "   Typ 4  Kragtraeger, abgehangen ohne Pfetten."},
    {5, "   Typ 5  Kragtraeger, abgehangen ohne Mittelpfette."},
    {6, "   Typ 6  Kragtraeger, abgehangen mit Mittelpfette."},
}};

void write_system_block(const canopy_values& c) {
  line("Folgendes System liegt vor: ");
  for (const system_line_row& row : system_lines) {
    if (c.canopy_system_type == row.canopy_system_type) line(row.text);
  }
  if (has_edge_purlins(c.canopy_system_type)) {
    line("   Die T.Bleche spannen von Pfette zu Pfette,in Vordachrichtg.");
  } else {
    line("   Die T.Bleche spannen von Achse zu Achse, quer zum Vordach.");
  }
}

// The loads as entered: the live load before the snow drift, the drift
// ratio as typed and beside it the factor of its class that the design
// takes.
void write_load_block(const canopy_values& c) {
  if (c.canopy_system_type != 4) write_blank_lines(1);
  write_blank_lines(2);
  text("Lasten alles 1-fache Lasten");
  line(c.snow_drift_factor > 1 ? " mit Schnee Anhaeufung" : " ");
  line("======");
  input_line("zusaetzliche staendige Ausbaulasten ohne EG T.Blech ##.## KN/m2", c.added_dead_load,
             c.corrected.added_dead_load);
  input_line("Nutzlasten incl. Schneelasten                       ##.## KN/m2",
             c.live_snow_load_entered, c.corrected.live_snow_load);
  if (c.snow_drift_factor > 1) {
    line(using_text("beruecksichtigt wird eine Schneesackbildung max.c2 = #.## * c1",
                    c.snow_drift_ratio) +
         using_text(", bemessen mit #.## * c1", c.snow_drift_factor));
  }
  input_line("Sonderlastfall Windsog abhebend                     ##.## KN/m2", c.wind_suction,
             c.corrected.wind_suction);
  write_blank_lines(1);
}

const char* span_case_text(float bay_count) {
  if (bay_count == 1) return "Als Einfeldtraeger";
  if (bay_count == 2) return "Als Zweifeldtraeger";
  return "Als Mehrfeldtraeger";
}

// Span of the sheet: across the beams from axis to axis (types 1 and 4),
// from purlin to purlin along the canopy in one span (2 and 5) or two (3
// and 6).
void write_span_line(const canopy_values& c, const sheet_values& sheet) {
  const float type = c.canopy_system_type;
  if (!has_edge_purlins(type)) {
    text(span_case_text(c.bay_count));
    text(using_text(" Spannweite ##.## m", c.bay_spacing));
    line(" quer zur Vordachrichtung.");
  } else if (type == 2 || type == 5) {
    text("Als Einfeldtraeger");
    text(using_text(" Spannweite ##.## m", sheet.sheet_span_along));
    line(" in Vordachrichtung.");
  } else {
    text("Als Zweifeldtraeger");
    text(using_text(" Spannweite ##.## m", sheet.sheet_span_along_half));
    line(" in Vordachrichtung.");
  }
}

void write_sheet_block(const canopy_values& c, const canopy_design_values& d,
                       canopy_listing_values& listing) {
  const float type = c.canopy_system_type;
  const sheet_values& sheet = d.sheet;
  line("Ergebnisse Trapezblech Vordimensionierung");
  line(std::string(41, '='));
  write_template_line({{"Trapezblechdachlast EG ###.## KN/m2", d.loads.roof_area_load_eg},
                       {" MAX ###.## KN/m2", d.loads.roof_area_load_max},
                       {" MIN ###.##", d.loads.roof_area_load_min}});
  if (type != 1) write_blank_lines(1);
  text("Vorschlag Trapezblech ");
  line(sheet.sheet_profile_name);
  line(std::string(30, '='));
  // Self weight in kg/m2 (kN/m2 x 100), the roof area and the sheet's
  // tonnage.
  text(using_text("Eigengewicht ca. ## kg/m2",
                  stored(static_cast<long double>(sheet.sheet_weight) * 100)));
  listing.roof_area =
      stored((static_cast<long double>(c.canopy_beam_length) - 0.2) * c.bay_spacing * c.bay_count);
  text(using_text(" * Dachflaeche #### m2", listing.roof_area));
  line(using_text(" = ###.## to Blech", stored(static_cast<long double>(listing.roof_area) *
                                               sheet.sheet_weight * 100 / 1000)));
  write_span_line(c, sheet);
  line("Der statische Nachweis zu Blech + Verschraubung");
  line("                       erfolgt durch den Hersteller.");
  if (type != 2 && type != 4) write_blank_lines(1);
}

}  // namespace

void report_input_system_sheet(canopy_program& p) {
  open_result_files(p.texts, p.project, p.head, sketch_image::none);
  write_input_block(p.canopy);
  write_system_block(p.canopy);
  copy_system_picture(p.canopy.canopy_system_type);
  write_load_block(p.canopy);
  write_sheet_block(p.canopy, p.design, p.listing);
}

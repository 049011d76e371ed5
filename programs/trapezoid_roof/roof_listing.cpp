#include "roof_listing.h"

#include <string>

#include "corrected_input_mark.h"
#include "number_text.h"
#include "text_files.h"

namespace {

// One item on the listing; the line stays open unless `line_end`.
void item(const std::string& text, bool line_end) {
  print_file(result_channel, text, false, false, line_end);
}

void line(const std::string& text) { item(text, true); }

// One value by one picture template, as one item.
void value(const std::string& pattern, float number, bool line_end) {
  item(using_text(pattern, number), line_end);
}

// An input line: the value by its template, and the mark of a corrected
// typed value after one blank.
void input_line(const std::string& pattern, float number, bool corrected) {
  line(with_corrected_mark(using_text(pattern, number), corrected));
}

std::string span_text(float span_count) {
  // Three separate tests; the span count is a whole number 1..9 here.
  std::string text;
  if (span_count == 1) text = "Als Einfeldtraeger";
  if (span_count == 2) text = "Als Zweifeldtraeger";
  if (span_count >= 3) text = "Als Mehrfeldtraeger";
  return text;
}

}  // namespace

void write_roof_listing(const roof_values& roof) {
  line(" ");
  line(" ");
  line("TRAPEZBLECH DACHPROFILE");
  line(std::string(23, '='));
  line(" ");
  line("Eingabedaten System und Belastung");
  line(std::string(33, '='));
  const roof_input_marks& corrected = roof.corrected;
  input_line("Achsabstand der Dachtraeger             ##.## m", roof.beam_spacing,
             corrected.beam_spacing);
  input_line("Anzahl der betrachteten Felder          ##     ", roof.span_count,
             corrected.span_count);
  line("");
  input_line("zusaetzliche staendige Ausbaulasten ohne EG T.Blech ##.## KN/m2",
             roof.added_dead_load, corrected.added_dead_load);
  input_line("Nutzlasten incl. Schneelasten                       ##.## KN/m2", roof.live_snow_load,
             corrected.live_snow_load);
  input_line("Sonderlastfall Windsog abhebend                     ##.## KN/m2", roof.wind_uplift,
             corrected.wind_uplift);
  line(" ");
  line("");
  line("Ergebnisse Trapezblech Vordimensionierung");
  line(std::string(41, '='));
  value("Trapezblechdachlast EG ###.## KN/m2", roof.area_load_dead, false);
  value(" MAX ###.## KN/m2", roof.area_load_max, false);
  value(" MIN ###.##", roof.area_load_min, true);
  for (int i = 0; i < 4; ++i) line("");
  line(" ");
  line("Vorschlag Trapezblech " + roof.sheet_profile);  // two items of one statement
  line(std::string(30, '='));
  // The weight in kN/m2 times 100 reads as kg/m2.
  const float weight_kg_m2 = static_cast<float>(static_cast<long double>(roof.sheet_weight) * 100);
  value("mit einem Eigengewicht von ca. ## kg/m2.", weight_kg_m2, true);
  item(span_text(roof.span_count), false);
  value(" Spannweite ##.## m", roof.beam_spacing, true);
  line("");
  line("Der statische Nachweis zu Blech + Verschraubung");
  line("                       erfolgt durch den Hersteller.");
  line("");
  line("");
  line("Ergebnisse Auflager Linienlasten    alles 1-fache Lasten");
  line(std::string(32, '='));
  value("Dachtraegerlast     EG ###.## KN/m ", roof.roof_beam_load_dead, false);
  value(" MAX ###.## KN/m ", roof.roof_beam_load_max, false);
  value(" MIN ###.##", roof.roof_beam_load_min, true);
  value("Giebeltraegerlast   EG ###.## KN/m ", roof.gable_beam_load_dead, false);
  value(" MAX ###.## KN/m ", roof.gable_beam_load_max, false);
  value(" MIN ###.##", roof.gable_beam_load_min, true);
}

/*
 * Prints the listing blocks of the slab strips: one direction's tables with a text sketch of the
 * beam, and a summary of both directions. Each of the two entry functions first stores the load
 * factor in the strip values, because design_value reads it back from there for the moments. Table
 * rows are built by tabbing to fixed columns and writing fixed-width number fields, and an empty
 * listing_line ends each row. The analysis results are only read here.
 */
#include "strip_tables.h"

#include <string>

#include "arithmetic.h"
#include "building_arithmetic.h"
#include "building_listing.h"
#include "number_text.h"
#include "slab_strip_analysis.h"

namespace {

const std::string moment_field = "######.##";
const std::string ruler_66(66, '-');

// A characteristic value as the design value of the listing.
float design_value(const strip_values& s, float value) {
  // The product is formed in the wide type and rounded once on return; a characteristic 100 is
  // listed as 142.00.
  return stored(wide(s.design_load_factor) * value);
}

void field_at(long double column, float value) {
  listing_tab(column);
  listing_text(using_text(moment_field, value));
}

// Lines 8 to 11: span numbers, the beam, the supports and their numbers,
// spread over 56 columns.
void write_system_sketch(float spans) {
  const int n = static_cast<int>(spans);
  // Whole columns per span: three spans give 56 / 3 = 18.67, so w is 18 and the beam 54 characters
  // long. Dropping the fraction also makes n * w a whole string length.
  const long double w = integer_part(56 / wide(spans));
  for (int i = 1; i <= n; ++i) {
    // With five spans w is 11, and the middles 5.5 and 16.5 land on columns 6 and 16.
    listing_tab((i - 1) * w + w * 0.5);  // TAB rounds to the nearest column, ties to even
    listing_text(number_item(static_cast<float>(i)));
  }
  listing_line("Feld");
  listing_tab(2);
  listing_line(std::string(static_cast<std::size_t>(n * w), '=') + " ");
  listing_tab(2);
  listing_text("^");
  for (int i = 1; i <= n - 1; ++i) {
    // The beam fills columns 2 to n * w + 1, so with three spans the inner supports stand at 19
    // and 37 and the end support at 55, under the last = sign.
    listing_tab(i * w + 1);
    listing_text("^");
  }
  listing_tab(n * w + 1);
  listing_line("^ ");
  for (int i = 1; i <= n + 1; ++i) {
    listing_tab((i - 1) * w);
    listing_text(number_item(static_cast<float>(i)));
  }
  listing_line("Stuetze");
}

// The headings start at 16, 26, 36 and 46, but the rows tab to 18, 21, 31 and 41. The two sets of
// columns belong together, so moving one means moving the other.
void write_column_heads(const char* block, const char* number, const char* first,
                        const char* second, const char* third) {
  listing_line(ruler_66);
  listing_text(block);
  listing_tab(16);
  listing_text(number);
  listing_tab(26);
  listing_text(first);
  listing_tab(36);
  listing_text(second);
  listing_tab(46);
  listing_line(third);
  listing_line(ruler_66);
}

void write_row_number(int i) {
  listing_tab(18);
  listing_text(using_text("##", static_cast<float>(i)));
}

void write_support_moments(const building_program& p) {
  const strip_values& s = p.strip;
  const beam_result& r = p.beam_results;
  write_column_heads("STUETZMOMENTE", "Stuetze", "max.MSd", "min.MSd", "bem.MSd abs");
  const int n = static_cast<int>(p.beam.beam_spans);
  // Results are read from index 1, and n spans have n + 1 supports: three spans print rows 1 to 4.
  for (int i = 1; i <= n + 1; ++i) {
    // The reduction takes the characteristic results; the load factor follows only when the
    // reduced moment is printed, so it enters once.
    const float reduced = reduced_support_moment(r.sup_m_max[i], r.sup_m_min[i], r.sup_r_max[i],
                                                 p.building.ms_reduction);
    write_row_number(i);
    field_at(21, design_value(s, r.sup_m_max[i]));
    field_at(31, design_value(s, r.sup_m_min[i]));
    field_at(41, design_value(s, reduced));
    listing_line("");
  }
}

void write_span_moments(const building_program& p) {
  const strip_values& s = p.strip;
  const beam_result& r = p.beam_results;
  write_column_heads("FELDMOMENTE", "Feld", "max.MFd", "x (m)", "min.MFd");
  const int n = static_cast<int>(p.beam.beam_spans);
  for (int i = 1; i <= n; ++i) {
    write_row_number(i);
    field_at(21, design_value(s, r.span_m_max[i]));
    // A position in metres, not a moment, so it is printed without the load factor.
    field_at(31, r.span_x_max[i]);
    field_at(41, design_value(s, r.span_m_min[i]));
    listing_line("");
  }
}

// Whether the strip of the current direction has more spans than the
// analysis takes.
bool strip_capped(const strip_values& s) {
  // A count equal to the cap does not bring up the note on the substitute system; only a larger
  // one does.
  const float spans = s.strip_direction == 2 ? s.strip_spans_x : s.strip_spans_y;
  return spans > strip_span_cap;
}

// With x_characteristic set, the second value is printed without the load factor. The "Abs max"
// lines pass one moment twice this way, so 100 appears as 142.00 for Md and 100.00 for Mk.
void write_summary_pair(const strip_values& s, const std::string& first, float y_value,
                        const std::string& second, float x_value, bool x_characteristic) {
  listing_line(using_text(first + moment_field + " kNm", design_value(s, y_value)) +
               using_text(second + moment_field + " kNm",
                          x_characteristic ? x_value : design_value(s, x_value)));
}

}  // namespace

void write_strip_tables(building_program& p) {
  strip_values& s = p.strip;
  const beam_model& m = p.beam;
  s.design_load_factor = stored(building_design_load_factor);
  listing_line("");
  listing_line(std::string("DURCHLAUFTRAEGER STREIFEN") +
               (s.strip_direction == 2 ? " IN X RICHTUNG" : " IN Y RICHTUNG") +
               (strip_capped(s) ? " Ersatzsystem mit 10 Feldern" : ""));
  listing_line(p.building.ruler_67);
  listing_line("Anzahl der Felder   :  " + number_item(m.beam_spans) +
               using_text("  mit ###.## m Gesamtlaenge", m.beam_length_total));
  listing_line(using_text("Auf den DLT wirken staendige Lasten aus Quersystem ####.## KN/m",
                          m.beam_g_trans));
  listing_line(using_text("Auf den DLT wirken Nutzlasten aus Quersystem       ####.## KN/m",
                          m.beam_q_trans));
  listing_line(" ");
  write_system_sketch(m.beam_spans);
  listing_line("");
  write_support_moments(p);
  listing_line("");
  write_span_moments(p);
  listing_line("");
}

void write_strip_summary(building_program& p) {
  strip_values& s = p.strip;
  s.design_load_factor = stored(building_design_load_factor);
  listing_line("");
  listing_line("Ersatz Durchlaufplatte 1m Streifen in beiden Richtungen:");
  listing_line(ruler_66);
  write_summary_pair(s, "Max M Stuetze Y Richtung ", s.strip_m_support_y, "  X Richtung ",
                     s.strip_m_support_x, false);
  write_summary_pair(s, "Max M Feld    Y Richtung ", s.strip_m_span_y, "  X Richtung ",
                     s.strip_m_span_x, false);
  listing_line(ruler_66);
  write_summary_pair(s, "Abs max Md Stuetze Y / X ", s.strip_m_support, "    Mk Y / X ",
                     s.strip_m_support, true);
  write_summary_pair(s, "Abs max Md Feld    Y / X ", s.strip_m_span, "    Mk Y / X ",
                     s.strip_m_span, true);
  listing_line(ruler_66);
}

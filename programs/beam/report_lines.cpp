/*
 * Sends text, tabs and numbers to the one result_channel, where they build up a shared open line.
 * The row starters leave that line open: the caller adds its columns and ends it with
 * report_line().
 */
#include "report_lines.h"

#include "beam_labels.h"
#include "material_selection.h"
#include "number_text.h"
#include "text_files.h"

namespace {

void start_row(const std::string& label, int number) {
  report_text(label);
  report_at(row_number_column, using_text("##", static_cast<float>(number)));
}

}  // namespace

void report_line(const std::string& text) { write_line(result_channel, text); }

void report_text(const std::string& text) { write_text(result_channel, text); }

void empty_report_lines(int count) {
  for (int k = 0; k < count; ++k) report_line();
}

// The tab depends on what the open line already holds, so a row's items must be written from left
// to right.
void report_at(long double column, const std::string& text) {
  report_text(tab_to_column_in_file(result_channel, column) + text);
}

void report_number(float value) { write_number(result_channel, value); }

std::string design_value_text(float value, long double factor) {
  return using_text("######.##", static_cast<float>(static_cast<long double>(value) * factor));
}

// With beam_spans 3, spans 1 and 3 get a label; span 2 passes an empty text and still shows its
// number.
void start_span_row(const beam_model& model, int span) {
  const bool end_span = span == 1 || static_cast<float>(span) == model.beam_spans;
  start_row(end_span ? print_span_label(model, span) : "", span);
}

void start_support_row(const beam_model& model, const beam_result& result, int support) {
  const bool end_support = support == 1 || static_cast<float>(support) == result.beam_supports;
  start_row(end_support ? print_support_label(model, result, support) : "", support);
}

// Any norm_code other than norm_din_1045_1 selects the din_1045_88 titles. last_column must lie
// beyond the third title: "Vr (KN)" fills 46 to 52, so 54 stays on the line.
void write_table_head(const std::string& ruler_66, float norm_code, const table_head& head) {
  const auto& columns = norm_code == norm_din_1045_1 ? head.din_1045_1 : head.din_1045_88;
  report_line(ruler_66);
  report_text(head.title);
  report_at(16, head.number_title);
  report_at(26, columns[0]);
  report_at(36, columns[1]);
  report_at(46, columns[2]);
  report_at(head.last_column, head.last_title);
  report_line();
  report_line(ruler_66);
}

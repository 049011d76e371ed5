#include "report_lines.h"

#include "beam_labels.h"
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

void report_at(long double column, const std::string& text) {
  report_text(tab_to_column_in_file(result_channel, column) + text);
}

void report_number(float value) { write_number(result_channel, value); }

void start_span_row(const beam_model& model, int span) {
  const bool end_span = span == 1 || static_cast<float>(span) == model.beam_spans;
  start_row(end_span ? print_span_label(model, span) : "", span);
}

void start_support_row(const beam_model& model, const beam_result& result, int support) {
  const bool end_support = support == 1 || static_cast<float>(support) == result.beam_supports;
  start_row(end_support ? print_support_label(model, result, support) : "", support);
}

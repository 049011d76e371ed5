/*
 * Prints the cover and then the listing through the same file number, which open_file refuses
 * while it is still open. The listing stays open on return, so that the program's own writes land
 * between its first line and the footer.
 */
#include "result_files.h"

#include "result_file_removal.h"
#include "text_files.h"

namespace {

// One item of a line: text as held, no blank added, no zone.
void write_item(const std::string& text) { print_file(result_channel, text, false, false, false); }
void write_line_end(const std::string& text) {
  print_file(result_channel, text, false, false, true);
}

}  // namespace

void open_result_files(const report_texts& texts, const project_header& header,
                       const input_file_head& head, sketch_image sketch) {
  if (sketch == sketch_image::none) remove_result_files({sketch_image_name});
  open_file("ergebnis.001", file_mode::writing, result_channel);
  write_line_end(texts.ruler_61);
  write_line_end(texts.page_header_line);
  write_line_end(texts.ruler_66);
  write_line_end(header.project_line_1);
  write_line_end(header.project_line_2);
  write_line_end(header.project_line_3);
  write_line_end(texts.ruler_66);
  write_line_end(header.project_line_4);
  // These four writes make one line: only the position number ends it, and no blank is added
  // between the items.
  write_item("Auftrags Nr. ");
  write_item(header.order_number);
  write_item("Position Nr. ");
  write_line_end(head.position_number);
  write_line_end(head.title_line);
  write_line_end(texts.ruler_66);
  write_line_end(header.project_line_6);
  write_line_end(" ");
  // Frees the number: were it still open, the next open_file would raise 55 and the listing's
  // lines would run on into the cover.
  close_file(result_channel);

  open_file("ergebnis.003", file_mode::writing, result_channel);
  write_line_end(" ");
}

void close_result_file(const report_texts& texts, const project_header& header) {
  write_line_end(" ");
  write_line_end(texts.ruler_66);
  write_line_end(header.project_line_7);
  write_line_end(" ");
  close_file(result_channel);
}

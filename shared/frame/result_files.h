// The result listing: the cover file "ergebnis.001" (13 lines, written
// whole) and the listing file "ergebnis.003", open on result_channel
// (file number 9) between the two routines.
#pragma once

#include "input_file_head.h"
#include "project_file.h"
#include "report_texts.h"

// Writes the cover file on file number 9 and closes it, then opens the
// listing file on result_channel and writes its first line " ". The next
// write starts line 2.
void open_result_files(const report_texts& texts, const project_header& header,
                       const input_file_head& head);

// Appends the footer (" ", ruler_66, project_line_7, " ") and closes
// result_channel, whatever file is open on it.
void close_result_file(const report_texts& texts, const project_header& header);

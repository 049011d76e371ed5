// The result listing: the cover file "ergebnis.001" (13 lines, written
// whole) and the listing file "ergebnis.003", open on result_channel
// (file number 9) between the two routines.
#pragma once

#include "input_file_head.h"
#include "project_file.h"
#include "report_texts.h"

inline constexpr char sketch_image_name[] = "ergebnis.bmp";

// Whether the program saves a sketch "ergebnis.bmp" of its own.
enum class sketch_image { written, none };

// Writes the cover file on file number 9 and closes it, then opens the
// listing file on result_channel and writes its first line " ". The next
// write starts line 2. A program that saves no sketch removes the
// "ergebnis.bmp" an earlier run of another program left, so that the
// result files in the folder are always one run's set.
void open_result_files(const report_texts& texts, const project_header& header,
                       const input_file_head& head, sketch_image sketch);

// Appends the footer (" ", ruler_66, project_line_7, " ") and closes
// result_channel, whatever file is open on it.
void close_result_file(const report_texts& texts, const project_header& header);

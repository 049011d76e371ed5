// The fixed texts of the report frame: the date of the run, the two rulers
// and the page header line of the cover file.
#pragma once

#include <string>

// Program identification at the start of the page header line: exactly 44
// columns, so that the date starts in column 45, the last a blank that keeps
// the date apart from the text.
inline constexpr char suite_identification_text[] = "KV-Statik Tragwerksplanung Beton/Stahl/Holz ";
static_assert(sizeof(suite_identification_text) - 1 == 44);

struct report_texts {
  std::string date_text;         // dd.mm.yyyy, the local date at program start
  std::string ruler_61;          // 61 x "-", cover line 1
  std::string page_header_line;  // identification + date_text + " Seite:", 61 columns
  std::string ruler_66;          // 66 x "-", cover separators and the listing footer
};

// A calendar date as the machine's clock gives it; `readable` false when the
// local date cannot be had.
struct calendar_date {
  bool readable = true;
  int day = 0;
  int month = 0;
  int year = 0;
};

using date_source = calendar_date (*)();

// The machine's local date (the default source).
calendar_date local_calendar_date();

// Replaces the source of the date (tests); nullptr restores the machine clock.
void set_date_source(date_source source);

// Builds all four texts from the date at this moment. An unreadable date
// reports run-time error 5 once for each part (month, year, day) and leaves
// the part empty: date_text is then ".." and the header line 53 columns.
void prepare_report_texts(report_texts& texts);

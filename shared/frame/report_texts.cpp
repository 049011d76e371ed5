/*
 * Builds the report's date, header line and rulers in one pass from a single reading of the date.
 * The date comes from a replaceable source, with the machine clock as fallback, so a replacement
 * must be set before the texts are prepared; texts already built do not change.
 */
#include "report_texts.h"

#include <ctime>

#include "runtime_error.h"

namespace {

date_source current_date_source = nullptr;

// Two-digit (day, month) or four-digit (year) text with leading zeros.
std::string digits(int value, std::size_t width) {
  // Pads on the left and then keeps the last `width` characters: 5 in width 2 gives "05", 12026 in
  // width 4 gives "2026". The sign is dropped.
  std::string text = std::to_string(value < 0 ? -value : value);
  if (text.size() < width) text.insert(0, width - text.size(), '0');
  return text.substr(text.size() - width);
}

}  // namespace

calendar_date local_calendar_date() {
  calendar_date date;
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  if (now == static_cast<std::time_t>(-1) || localtime_r(&now, &local) == nullptr) {
    date.readable = false;
    return date;
  }
  date.day = local.tm_mday;
  // tm_mon counts from 0 and tm_year from 1900, so January 2025 arrives as 0 and 125.
  date.month = local.tm_mon + 1;
  date.year = local.tm_year + 1900;
  return date;
}

void set_date_source(date_source source) { current_date_source = source; }

void prepare_report_texts(report_texts& texts) {
  const calendar_date date =
      current_date_source != nullptr ? current_date_source() : local_calendar_date();
  std::string day;
  std::string month;
  std::string year;
  if (date.readable) {
    month = digits(date.month, 2);
    year = digits(date.year, 4);
    day = digits(date.day, 2);
  } else {
    // Each part of the date is its own failing operation, in this order.
    raise_runtime_error(5);  // month
    raise_runtime_error(5);  // year
    raise_runtime_error(5);  // day
  }
  texts.date_text = day + "." + month + "." + year;
  texts.ruler_61 = std::string(61, '-');
  texts.page_header_line = suite_identification_text + texts.date_text + " Seite:";
  texts.ruler_66 = std::string(66, '-');
}

// The report texts built at program start and the two key pauses.
#include <string>

#include <gtest/gtest.h>

#include "console_screen.h"
#include "key_input.h"
#include "key_pause.h"
#include "report_test_support.h"
#include "report_texts.h"
#include "screen_model.h"

namespace {

// The first member says whether the date could be read; day, month and year follow. As a plain
// function it can be handed to set_date_source.
calendar_date fifth_of_january() { return {true, 5, 1, 2024}; }
calendar_date new_years_eve() { return {true, 31, 12, 1999}; }
calendar_date no_date() { return {false, 0, 0, 0}; }

class report_texts_test : public ::testing::Test {
 protected:
  void SetUp() override {
    // The record outlives a single test, so errors left by an earlier one would otherwise show up
    // in these expectations.
    recorded_errors().clear();
    install_error_handler(recording_handler);
  }
  void TearDown() override {
    // Without this reset the last date function would stay in force, and
    // machine_date_has_ten_columns, which sets none, would not see the machine's date.
    set_date_source(nullptr);
    install_error_handler(nullptr);
  }
};

TEST_F(report_texts_test, day_and_month_keep_their_leading_zero) {
  set_date_source(fifth_of_january);
  report_texts t;
  prepare_report_texts(t);
  EXPECT_EQ(t.date_text, "05.01.2024");
  set_date_source(new_years_eve);
  // Preparing the same object again must replace its texts, not append to them.
  prepare_report_texts(t);
  EXPECT_EQ(t.date_text, "31.12.1999");
  EXPECT_TRUE(recorded_errors().empty());
}

TEST_F(report_texts_test, header_line_is_61_columns_and_ends_with_seite) {
  set_date_source(fifth_of_january);
  report_texts t;
  prepare_report_texts(t);
  EXPECT_EQ(t.ruler_61, std::string(61, '-'));
  EXPECT_EQ(t.ruler_66, std::string(66, '-'));
  // Stops the test here on a wrong length, since substr(44) throws on a shorter string. The parts
  // add up as 44 + 10 for the date + 7 for " Seite:" = 61.
  ASSERT_EQ(t.page_header_line.size(), 61u);
  EXPECT_EQ(t.page_header_line.substr(0, 44), suite_identification_text);
  EXPECT_EQ(t.page_header_line.substr(44), "05.01.2024 Seite:");  // date from column 45
}

// An unreadable date: month, year and day each fail with error 5 and stay
// empty; the header line loses its 8 date digits (53 columns).
TEST_F(report_texts_test, unreadable_date_reports_three_errors) {
  set_date_source(no_date);
  report_texts t;
  prepare_report_texts(t);
  EXPECT_EQ(recorded_errors(), (std::vector<int>{5, 5, 5}));
  EXPECT_EQ(t.date_text, "..");
  EXPECT_EQ(t.page_header_line, std::string(suite_identification_text) + ".. Seite:");
  EXPECT_EQ(t.page_header_line.size(), 53u);
  // The ruler keeps its length because it does not depend on the date.
  EXPECT_EQ(t.ruler_61.size(), 61u);
}

// The machine's own date has the form dd.mm.yyyy.
TEST_F(report_texts_test, machine_date_has_ten_columns) {
  report_texts t;
  prepare_report_texts(t);
  ASSERT_EQ(t.date_text.size(), 10u);
  EXPECT_EQ(t.date_text[2], '.');
  EXPECT_EQ(t.date_text[5], '.');
}

// ---------------------------------------------------------------------------
// Key pauses, with the key taken from the window's queue.
std::string screen_row(int row) {
  std::string text;
  screen_model& model = screen();
  for (int column = 0; column < screen_model::columns; ++column) {
    // Rows count from 1 but cells from 0: row 2 starts at cell 80. The cast to char lets code page
    // bytes such as 0x81 compare equal to those in a string literal.
    text += static_cast<char>(model.cells[static_cast<std::size_t>((row - 1) * 80 + column)].character);
  }
  return text;
}

class key_pause_test : public ::testing::Test {
 protected:
  void SetUp() override {
    use_window_keys(true);
    // Both tests check absolute rows, so each needs the same starting screen and cursor.
    clear_screen();
  }
  void TearDown() override { use_window_keys(false); }
};

TEST_F(key_pause_test, pause_for_key_leaves_an_empty_screen) {
  print_screen("Skizze", true);
  // The key is queued before the call because nothing else in the test could supply it during the
  // pause.
  post_key('x');
  pause_for_key();
  EXPECT_EQ(runtime_errors().key_text, "x");
  EXPECT_EQ(cursor_row(), 1);
  EXPECT_EQ(cursor_column(), 1);
  EXPECT_EQ(screen_row(1), std::string(80, ' '));
  EXPECT_EQ(screen_row(2), std::string(80, ' '));
}

TEST_F(key_pause_test, input_error_pause_keeps_its_message_in_row_2) {
  post_key('q');
  input_error_pause();
  EXPECT_EQ(runtime_errors().key_text, "q");
  const std::string message = "     A C H T U N G !  Eingabe-Fehler ,  Taste dr\x81uecken ...";
  // The \x81 escape is one character, as the "u" after it is no hex digit; 59 characters and 21
  // blanks fill the 80 columns.
  ASSERT_EQ(message.size(), 59u);
  EXPECT_EQ(screen_row(1), std::string(80, ' '));
  EXPECT_EQ(screen_row(2), message + std::string(21, ' '));
  EXPECT_EQ(cursor_row(), 3);
}

}  // namespace

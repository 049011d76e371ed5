#include "console_test_support.h"

using screen_printing = fresh_screen;

TEST_F(screen_printing, an_item_that_does_not_fit_starts_on_the_next_row) {
  print_item(std::string(70, 'x'));  // cursor in column 71
  print_item("0123456789");          // 71 + 10 - 1 = 80: still fits
  expect_cursor(1, 80);
  print_screen("", true);
  print_item(std::string(70, 'y'));
  print_item("0123456789A");  // 71 + 11 - 1 = 81 > 80: next row
  EXPECT_EQ(row_text(2), std::string(70, 'y'));
  EXPECT_EQ(row_text(3), "0123456789A");
  expect_cursor(3, 12);
}

TEST_F(screen_printing, an_item_longer_than_a_row_wraps_from_column_1) {
  print_item(std::string(100, 'w'));  // 80 on row 1, 20 on row 2
  EXPECT_EQ(row_text(1), std::string(80, 'w'));
  EXPECT_EQ(row_text(2), std::string(20, 'w'));
  expect_cursor(2, 21);
}

TEST_F(screen_printing, eighty_characters_with_line_end_leave_no_empty_row) {
  print_screen(std::string(80, 'a'), true);
  expect_cursor(2, 1);
  // The same as two prints: the full row waits, the bare line end ends it once.
  print_screen(std::string(80, 'b'), false);
  expect_cursor(2, 80);
  print_screen("", true);
  expect_cursor(3, 1);
  // After a full row the next text starts the next row.
  print_screen(std::string(80, 'c'), false);
  print_screen("d", true);
  EXPECT_EQ(row_text(3), std::string(80, 'c'));
  EXPECT_EQ(row_text(4), "d");
  expect_cursor(5, 1);
}

TEST_F(screen_printing, a_full_row_keeps_waiting_through_an_empty_print) {
  print_screen(std::string(80, 'a'), false);
  print_screen("", false);  // prints nothing
  print_screen("z", false);
  EXPECT_EQ(row_text(1), std::string(80, 'a'));  // column 80 not overwritten
  EXPECT_EQ(row_text(2), "z");
}

TEST_F(screen_printing, make_fit_does_nothing_while_a_row_is_full) {
  print_screen(std::string(80, 'a'), false);
  make_fit("long item");
  expect_cursor(1, 80);
  print_screen("long item", true);
  EXPECT_EQ(row_text(2), "long item");
  expect_cursor(3, 1);
}

TEST_F(screen_printing, carriage_return_and_line_feed_inside_a_text_end_the_row) {
  print_screen("ab\rcd\nef", true);
  EXPECT_EQ(row_text(1), "ab");
  EXPECT_EQ(row_text(2), "cd");
  EXPECT_EQ(row_text(3), "ef");
  expect_cursor(4, 1);
}

TEST_F(screen_printing, the_screen_scrolls_below_the_bottom_row) {
  print_screen("first", true);
  locate_cursor(25, 1);
  print_screen("bottom", true);  // ends row 25: everything moves up one row
  EXPECT_EQ(row_text(1), "");    // "first" has left the screen
  EXPECT_EQ(row_text(24), "bottom");
  EXPECT_EQ(row_text(25), "");
  expect_cursor(25, 1);
  // A wrap in the bottom row scrolls as well.
  print_screen(std::string(85, 'q'), false);
  EXPECT_EQ(row_text(23), "bottom");
  EXPECT_EQ(row_text(24), std::string(80, 'q'));
  EXPECT_EQ(row_text(25), "qqqqq");
  EXPECT_TRUE(console_errors().empty());
}

TEST_F(screen_printing, clear_screen_empties_the_grid_and_homes_the_cursor) {
  print_screen(std::string(80, 'a'), false);
  clear_screen();
  EXPECT_EQ(row_text(1), "");
  expect_cursor(1, 1);
  print_screen("x", false);  // the full-row mark is gone
  EXPECT_EQ(row_text(1), "x");
}

TEST_F(screen_printing, screen_line_and_number_items) {
  screen_line("Titel");
  print_item(number_item(2.5f));  // " 2.5" and one blank
  print_item(number_item(-1.0f));
  print_screen("", true);
  EXPECT_EQ(row_text(1), "Titel");
  EXPECT_EQ(row_text(2), " 2.5 -1");
  expect_cursor(3, 1);
}

// locate_cursor: rows from 1, columns 1 to 80; error 5 outside, the cursor stays.
struct locate_case {
  long double row;
  long double column;
  bool valid;
};

class locate_positions : public fresh_screen, public ::testing::WithParamInterface<locate_case> {};

TEST_P(locate_positions, error_5_outside_the_screen) {
  locate_cursor(3, 4);
  console_errors().clear();
  locate_cursor(GetParam().row, GetParam().column);
  if (GetParam().valid) {
    EXPECT_TRUE(console_errors().empty());
  } else {
    EXPECT_EQ(console_errors(), std::vector<int>{5});
    expect_cursor(3, 4);
  }
}

INSTANTIATE_TEST_SUITE_P(cases, locate_positions,
                         ::testing::Values(locate_case{1, 1, true}, locate_case{25, 80, true},
                                           locate_case{0, 1, false}, locate_case{1, 0, false},
                                           locate_case{1, 81, false}, locate_case{-3, 5, false},
                                           locate_case{1, 80.4L, true},  // rounds to 80
                                           locate_case{1, 80.5L, true},  // ties to even: 80
                                           locate_case{1, 0.5L, false},  // ties to even: 0
                                           locate_case{51, 1, false},
                                           locate_case{40000, 1, false}));

TEST_F(screen_printing, the_first_locate_below_row_25_makes_the_grid_50_rows_high) {
  print_screen("kept", true);
  locate_cursor(26, 3);
  EXPECT_TRUE(console_errors().empty());
  EXPECT_EQ(screen_rows(), 50);
  EXPECT_EQ(row_text(1), "kept");
  expect_cursor(26, 3);
  locate_cursor(50, 1);
  EXPECT_TRUE(console_errors().empty());
  print_screen("end", true);  // the bottom row is now row 50
  EXPECT_EQ(row_text(49), "end");
  locate_cursor(51, 1);
  EXPECT_EQ(console_errors(), std::vector<int>{5});
}

// tab_to_column with the cursor in column 10 (hand-worked from the rules:
// n <= 0 counts as 1; above 80 modulo 80, 0 counting as 1; left of the
// cursor a 13 and n - 1 blanks, else n - column blanks).
struct tab_case {
  long double n;
  std::string text;
  bool error_7;
};

class tab_positions : public fresh_screen, public ::testing::WithParamInterface<tab_case> {};

TEST_P(tab_positions, bring_the_print_position_to_column_n) {
  print_screen(std::string(9, 'x'), false);
  EXPECT_EQ(tab_to_column(GetParam().n), GetParam().text);
  EXPECT_EQ(console_errors(), GetParam().error_7 ? std::vector<int>{7} : std::vector<int>{});
}

INSTANTIATE_TEST_SUITE_P(
    cases, tab_positions,
    ::testing::Values(
        tab_case{20, std::string(10, ' '), false},  // 20 - 10 blanks
        tab_case{10, "", false},                    // already there
        // GCC 12: a character before a text, not a literal (cmake/gcc12_work_arounds.md).
        tab_case{5, '\r' + std::string(4, ' '), false},              // left: 13 and 4 blanks
        tab_case{0, "\r", false},                                    // 0 counts as 1
        tab_case{-200, "\r", false},                                 // negative counts as 1
        tab_case{90, "", false},                                     // 90 mod 80 = 10
        tab_case{160, "\r", false},                                  // 160 mod 80 = 0 -> 1
        tab_case{32767, std::string(37, ' '), false},                // 32767 mod 80 = 47
        tab_case{32768, "", true},                                   // outside: error 7
        tab_case{-32769, "", true}, tab_case{32767.5L, "", true}));  // rounds to 32768

TEST_F(screen_printing, a_tab_after_a_full_row_counts_from_column_1_of_the_next_row) {
  print_screen(std::string(80, 'a'), false);
  const std::string tab = tab_to_column(5);
  EXPECT_EQ(tab, std::string(4, ' '));
  print_screen(tab, false);
  print_screen("t", true);
  EXPECT_EQ(row_text(2), "    t");
}

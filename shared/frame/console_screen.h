// Operations of the console window: the text screen (80 x 25, light grey on
// black) and the sketch screen (640 x 480 pixels, 80 x 30 cells of 8 x 16,
// black on white). The in-memory screen model is the truth; the window and
// the headless terminal only show it.
#pragma once

#include <cstdint>
#include <string>

void clear_screen();
void locate_cursor(long double row, long double column);  // error 5 outside the screen
int cursor_row();
int screen_rows();  // 25 (50 after a locate below row 25) or 30 on the sketch screen
int cursor_column();
void print_screen(const std::string& text, bool line_end);
void make_fit(const std::string& item);

// Blanks (or a row end and blanks) that bring the screen's print position to
// column n; error 7 and an empty text outside -32768 to 32767.
std::string tab_to_column(long double column);

// Waits for one key; returns its first byte (0 for two-byte keys). Headless,
// one byte of standard input; end of input counts as a key.
std::string wait_for_key();

void set_sketch_screen();
void draw_line(long double x1, long double y1, long double x2, long double y2);
void draw_circle(long double x, long double y, long double radius);

// Pixel and palette access for the image export.
int read_pixel_index(int x, int y);                // -1 off the page
// Pixels 0..count-1 of row y under one lock, each as read_pixel_index gives
// it (-1, off the page, stored as 255).
void read_pixel_row(int y, int count, unsigned char* pixels);
std::uint32_t read_palette_colour(long double entry, int page_handle);  // error 5 outside 0..255
void select_read_page(int page_handle);
int current_read_page();

// One print statement on the screen: every item through make_fit and
// print_screen, then the row end.
void screen_line(const std::string& text);

// Saving the sketch: a fixed area at the top left of a screen page written
// as an 8-bit indexed BMP file (Windows bitmap, BITMAPINFOHEADER, no
// compression, rows bottom-up) with the page's 256-entry palette.
#pragma once

#include <string>

// The saved area: 620 pixels wide from column 0, H rows high from row 0.
constexpr int image_area_width = 620;
// H of each program that saves its sketch.
constexpr int building_image_rows = 460;
constexpr int beam_image_rows = 200;
constexpr int staircase_image_rows = 400;
constexpr int girder_image_rows = 400;
constexpr int retaining_wall_image_rows = 400;

// Writes the top-left 620 x `area_rows` pixels of page `image_handle`
// (0: the page the sketch is drawn on) to `file_name`, with ".bmp" appended
// unless the name ends in it (case ignored). Uses the lowest free file
// number and one block write; a failing file step is reported as a
// run-time error and the routine goes on with its next step.
void save_screen_image(int image_handle, const std::string& file_name, int area_rows);

// The file name rule alone: ".bmp" appended unless the last four characters,
// A to Z in lower case, are ".bmp".
std::string image_file_name(const std::string& file_name);

// The section plot of the building (step 14): a vertical section on the
// sketch screen with the column axes, the slab of every storey, the single
// footings, a dimension line with its value for the drawn length and one
// for the height, and the title; saved as "ergebnis.bmp" (620 x 460 pixels)
// before the key pause.
//
// Pixels from the top left of the page, x to the right, y downwards. The
// plot area is 520 x 360 pixels inside margins of 50: the section starts at
// x0 = 50 on the base line y0 = 360; one scale in pixels per cm for both
// directions, from the drawn length and height each with 1 m added.
#pragma once

#include <array>

#include "building_values.h"

// Entries of the span and storey tables (index 0 unused): every axis and
// storey of the largest building the input lets through.
inline constexpr int plot_table_size = static_cast<int>(building_count_limit) + 5;

struct section_plot_layout {
  float drawn_length = 0;  // m, L: the building length (direction 111) or width
  float scale = 0;         // pixels per cm
  float x0 = 0, x1 = 0;    // left and right end of the section
  float y0 = 0, y1 = 0;    // base line and top of the building
  int axes = 0;            // n, the number of axes
  int storeys = 0;         // m, the number of storeys
  std::array<float, plot_table_size> span_cm{};    // span k, k = 1 .. n - 1 (span n is 0)
  std::array<float, plot_table_size> storey_cm{};  // storey j, j = 1 .. m, bottom up
  std::array<float, plot_table_size> axis_x{};     // axis k, k = 1 .. n + 1 (n + 1 repeats n)
  std::array<float, plot_table_size> slab_y{};     // slab j + 1 on top of storey j; slab 1 = y0
  int length_column = 0;  // text column of the length value (printed one column left)
  int height_row = 0;     // text row of the height value (printed two rows lower)
  int height_column = 0;  // text column of the height value (printed one column right)
};

// The scale, the tables and positions, and the text cells of the two values
// with their clamps (length column 1 to 60; height row 1 to 22, column 1 to
// 65), all from the building's values.
section_plot_layout lay_out_section(const building_values& building);

// Draws the section on the cleared sketch screen, saves it and waits for a
// key (the prompt is not part of the picture). Footings only when the
// allowable soil pressure is above 0.
void section_plot(const building_values& building);

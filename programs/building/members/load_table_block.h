// The blocks of the building's load overviews: a heading and three rows,
// each with the value of an edge column, an inner column and a wall.
#pragma once

#include <array>
#include <string>

inline const std::string load_block_upper_heading =
    "1. Obergeschoss bis DG  Randstuetzen  Innenstuetzen  Wandscheiben";
inline const std::string load_block_ground_heading =
    "Im EG                   Randstuetzen  Innenstuetzen  Wandscheiben";

struct load_table_row {
  std::string label;
  float edge = 0;
  float inner = 0;
  float wall = 0;
};

// Writes the heading and the rows to the listing; the wall field carries
// `wall_unit` ("kN" or "kNm"). A closing rule of 66 "-" when asked.
void write_load_table_block(const std::string& heading, const std::array<load_table_row, 3>& rows,
                            const std::string& wall_unit, bool closing_rule);

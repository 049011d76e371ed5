// Rows of the price list by grade key: which number Pk of "preise.dat"
// belongs to which concrete class, reinforcing steel, structural steel
// and timber grade.
#pragma once

// A concrete class: its in-situ surcharge and its precast price per m3.
struct concrete_price_row {
  float class_key;
  int surcharge_number;
  int precast_price_number;
};

// A reinforcing steel: in-situ and precast surcharge. `and_above` makes the
// row hold for every key from `steel_key` upwards.
struct rebar_price_row {
  float steel_key;
  bool and_above;
  int surcharge_number;
  int precast_surcharge_number;
};

// A structural steel or timber grade and its surcharge.
struct grade_price_row {
  float grade_key;
  int surcharge_number;
};

// DIN 1045-88 concrete classes B 15 .. B 115; B 15 to B 35 share one
// precast price.
inline constexpr concrete_price_row concrete_price_rows_b[] = {
    {15, 5, 44},  {25, 6, 44},  {35, 7, 44},  {45, 8, 45},   {55, 9, 46},   {65, 10, 47},
    {75, 11, 48}, {85, 12, 49}, {95, 13, 50}, {105, 14, 51}, {115, 15, 52},
};

// DIN 1045-1 concrete classes, keyed by fck (C 12/15 .. C 100/115);
// C 12/15 to C 30/37 share one precast price.
inline constexpr concrete_price_row concrete_price_rows_c[] = {
    {12, 16, 57}, {16, 17, 57}, {20, 18, 57}, {25, 19, 57}, {30, 20, 57},
    {35, 21, 58}, {40, 22, 59}, {45, 23, 60}, {50, 24, 61}, {55, 25, 62},
    {60, 26, 63}, {70, 27, 64}, {80, 28, 65}, {90, 29, 66}, {100, 30, 67},
};

// DIN 1045-88 reinforcing steels BSt 220, 420, 500: one price for all.
inline constexpr rebar_price_row rebar_price_rows_b[] = {
    {220, false, 32, 69},
    {420, false, 32, 69},
    {500, false, 32, 69},
};

// DIN 1045-1 reinforcing steels, tested in list order: BSt 420 and the
// BSt 500 variants 501..503, the high-strength grades from 504 on (550,
// 600) and grade 450.
inline constexpr rebar_price_row rebar_price_rows_c[] = {
    {420, false, 33, 70}, {501, false, 33, 70}, {502, false, 34, 71},
    {503, false, 35, 72}, {504, true, 36, 73},  {450, false, 37, 74},
};

// Structural steel S 235 and S 355.
inline constexpr grade_price_row steel_price_rows[] = {
    {235, 78},
    {355, 79},
};

inline constexpr grade_price_row timber_price_rows[] = {
    // Softwood NH S7 C16, S10 C24, S13 C30, C35, C40.
    {107, 83},
    {110, 84},
    {113, 85},
    {114, 86},
    {115, 87},
    // Glued-laminated BS11 GL24, BS14 GL28, BS16 GL32, BS18 GL36.
    {311, 88},
    {314, 89},
    {316, 90},
    {318, 91},
    // Hardwood LH A D30, LH B D40, LH C D60.
    {501, 92},
    {502, 93},
    {503, 94},
};

// Timber grades without a row of their own (207, 210, 213, 217, 414, 416,
// 418 among them) are priced with the BS14 GL28 row.
inline constexpr int timber_default_number = 89;

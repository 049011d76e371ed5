// What each number P1..P94 of "preise.dat" is, for the checks of a price
// file that is there: a factor, a price of its own (a base price, the
// formwork price, a full precast concrete price), a piece price, a weight
// price, a grade surcharge added to a base price, or a number that no
// price uses.
#pragma once

enum class price_number_kind {
  factor,        // multiplies every price of the list or of its trade
  base_price,    // a price per m2, m3 or t of its own, or the base of its surcharges
  piece_price,   // a price per element or part
  weight_price,  // a price per t of element weight
  surcharge,     // added to `base_number`; may be negative while the sum is not
  not_used,      // stands in the list, belongs to no price
};

// The numbers `first` to `last` are of one kind; a surcharge row names the
// base price it is added to.
struct price_number_kind_row {
  int first;
  int last;
  price_number_kind kind;
  int base_number = 0;
};

// Every number of the list once, in list order (the formulas of
// unit_prices.cpp and the rows of grade_surcharge_tables.h).
inline constexpr price_number_kind_row price_number_kinds[] = {
    {1, 1, price_number_kind::factor},         // global factor
    {2, 2, price_number_kind::factor},         // in-situ concrete work
    {3, 3, price_number_kind::base_price},     // in-situ concrete per m3
    {4, 4, price_number_kind::base_price},     // formwork per m2
    {5, 30, price_number_kind::surcharge, 3},  // concrete classes B 15 .. B 115, C 12 .. C 100
    {31, 31, price_number_kind::base_price},   // in-situ reinforcement per t
    {32, 37, price_number_kind::surcharge, 31},
    {38, 38, price_number_kind::factor},        // precast elements
    {39, 39, price_number_kind::piece_price},   // first part of the price per element
    {40, 40, price_number_kind::weight_price},  // per t of element weight
    {41, 41, price_number_kind::piece_price},   // second part of the price per element
    {42, 43, price_number_kind::not_used},
    {44, 52, price_number_kind::base_price},  // precast concrete per m3, DIN 1045-88 classes
    {53, 56, price_number_kind::not_used},
    {57, 67, price_number_kind::base_price},  // precast concrete per m3, DIN 1045-1 classes
    {68, 68, price_number_kind::base_price},  // precast reinforcement per t
    {69, 74, price_number_kind::surcharge, 68},
    {75, 75, price_number_kind::factor},       // structural steel
    {76, 76, price_number_kind::base_price},   // structural steel per t
    {77, 77, price_number_kind::piece_price},  // per steel part
    {78, 79, price_number_kind::surcharge, 76},
    {80, 80, price_number_kind::factor},       // timber
    {81, 81, price_number_kind::base_price},   // timber per m3
    {82, 82, price_number_kind::piece_price},  // per timber part
    {83, 94, price_number_kind::surcharge, 81},
};

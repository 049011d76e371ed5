// The price parts of in-situ concrete work (slabs, members, footings) and
// the guide-price block that the member runs and the footings write:
// quantities, price parts and price, each divided by the number of member
// positions.
#pragma once

#include <string>

#include "flat_slab_values.h"
#include "unit_prices.h"

struct price_block_texts {
  const char* heading;         // the column heading after "Querschnitt ..."
  const char* quantity_label;  // before the quantities
  const char* price_label;     // before the price parts
};

// Sets the three price parts of the quantities (formwork, concrete, and the
// steel of steel_kg at its price per tonne) and returns their sum, the price.
float price_parts(price_work_values& work, const unit_prices& prices, float steel_kg);

void write_price_block(const std::string& price_db_title, const price_block_texts& texts,
                       const price_work_values& work, float steel_kg, float price,
                       float position_count);

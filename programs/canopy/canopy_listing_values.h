// Values of the canopy's listing that one listing block sets and a later one
// reads: the roof area (sheet block, cost estimate), the braced bays
// (bracing line, cost estimate) and the quantities and prices of the steel
// cost estimate, collected while the dimensioning results are written.
#pragma once

struct canopy_listing_values {
  float roof_area = 0;            // m2, plan area of the roof: (L - 0.2) x a x n
  float bracing_field_count = 0;  // -, bays with a horizontal bracing of two diagonals
  float steel_weight_total = 0;   // kg, steel members the estimate counts
  float steel_part_count = 0;     // -, purlins, canopy beams, rods and diagonals
  float steel_price_pieces = 0;   // currency, price per part x parts
  float steel_price_tonnage = 0;  // currency, price per t x tonnes
  float steel_price_total = 0;    // currency, both together
};

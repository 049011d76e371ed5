// Price of one square metre of ground slab from the in-situ unit prices.
#pragma once

#include "ground_slab_values.h"
#include "section_design_data.h"
#include "unit_prices.h"

// Quantities and prices of one square metre: formwork of the slab edge,
// concrete, and the reinforcing steel of the proposal (40 % more where the
// slab needs shear reinforcement, 10 % for laps and 10 % for waste).
void compute_slab_price(const ground_slab_values& slab, const slab_mesh_proposal& proposal,
                        const section_design_data& section, const unit_prices& prices,
                        slab_price& price);

// The price block of the listing on result_channel.
void write_slab_price(const unit_prices& prices, const slab_price& price);

// Both, in this order.
void slab_price_estimate(const ground_slab_values& slab, const slab_mesh_proposal& proposal,
                         const section_design_data& section, const unit_prices& prices,
                         slab_price& price);
